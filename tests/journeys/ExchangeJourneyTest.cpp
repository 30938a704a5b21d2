/*
 * Lists, takes back and buys goods at the exchange, and upgrades the building itself. EnterWith
 * prepares the player on the server before the town opens, and the tests then work through the
 * popups as a player would. Results are read on both sides: labels and client data for what the
 * player sees, and the server's listings and goods for what was really kept. The upgrade test also
 * counts the cells built on, which must follow the building's footprint through success and
 * refusal alike.
 */
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserData.h"
#include "data/rows/ExchangeTableData.h"
#include "server/town/Layout.h"
#include "server/town/Levels.h"
#include "tests/journeys/TownWithHut.h"
#include "voyage/ExchangeItemData.h"

namespace game {
namespace {

constexpr auto ExchangeName = "etc_6002";

struct ExchangeJourney : TownWithHut {
    // Looks the building up anew at each call, so a level or width read after an upgrade is the
    // current one. The result is not checked for null, so the town must have been entered first.
    static BuildingData& Exchange() {
        return *BuildingManager::Instance().GetBuilding(ItemType::Etc_Builds, 2)->BuildingData;
    }
    static std::string Storage(int idx) { return TextData::GetText(TextCategory::Storage, idx); }
    // Returns copies, so a list taken before a purchase still holds the old counts when it is
    // compared with a later one.
    std::vector<server::Listing> Listings(int userId) {
        std::vector<server::Listing> listings;
        Server().WithPlayer(userId, [&](server::Call& call) {
            for (const server::Listing& listing : call.Player.Listings.All())
                listings.push_back(listing);
        });
        return listings;
    }
    std::int64_t ServerGoods(int userId, server::GoodsType goods) {
        std::int64_t count = 0;
        Server().WithPlayer(userId, [&](server::Call& call) { count = call.Player.Goods[goods]; });
        return count;
    }
    void OpenExchange() {
        Play().Tap(ExchangeName);
        Play().Until("ScrollBottom");
    }
    void Upgrade() {
        Play().Tap("BtnUpgrade");
        Play().Tap("PopupStorageUpgrade/BtnYes");
        Play().Tap("BtnOk");
    }
};

TEST_F(ExchangeJourney, GoodsAreListedOnceEachAndTakenBack) {
    EnterWith([](server::Call& call) { call.Player.Products.Set(Fish, 30); });
    OpenExchange();
    Play().Tap("ScrollTop/UIStorageListItem");
    EXPECT_EQ(Driver::TextOf("TxtSalesCnt"), "1");
    // Starting from 1, the taps ask for 1 + 10 + 20 + 20 = 51, which is more than the 30 fish in
    // stock.
    for (const char* add : {"BtnSalesCnt10", "BtnSalesCnt20", "BtnSalesCnt20"})
        Play().Tap(add);
    // No more than the warehouse holds.
    EXPECT_EQ(Driver::TextOf("TxtSalesCnt"), "30");
    EXPECT_EQ(Driver::TextOf("TxtCnt"), "0");
    // The fish's own price is 100, as the second listing below shows, so this choice asks 200 for
    // each.
    Play().Tap("ToggleSalesPricePer2");
    Play().Tap("PopupExchangeItemRegistration/BtnYes");
    Play().Until("ScrollBottom/UIStorageListItem");

    const auto listed = Listings(UserDataManager::Instance().UserID);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].ItemIdx, Fish);
    EXPECT_EQ(listed[0].Cnt, 30);
    EXPECT_EQ(listed[0].SellPricePer, 200);
    EXPECT_TRUE(Driver::Sees("TxtTopState"));

    Play().Tap("ScrollBottom/UIStorageListItem");
    Play().Tap("BtnYes");
    Play().Until("ScrollTop/UIStorageListItem");
    EXPECT_TRUE(Listings(UserDataManager::Instance().UserID).empty());
    // All 30 are back in the warehouse, so taking a listing back costs no goods.
    EXPECT_EQ(UserDataManager::Instance().GetUserItemCnt(), 30);

    // A product already listed is refused before the popup opens. Untouched, the price is the product's own.
    Play().Tap("ScrollTop/UIStorageListItem");
    Play().Tap("PopupExchangeItemRegistration/BtnYes");
    Play().Until("ScrollBottom/UIStorageListItem");
    EXPECT_EQ(Listings(UserDataManager::Instance().UserID).at(0).SellPricePer, 100);
    EXPECT_EQ(Listings(UserDataManager::Instance().UserID).at(0).Cnt, 1);
    // One fish was listed, so 29 are left and the row is still there to tap. The refusal is for
    // the product, not for want of stock.
    Play().Tap("ScrollTop/UIStorageListItem");
    EXPECT_EQ(Driver::TextOf("TxtMsg"), Format("{0} {1}", Storage(17), Storage(18)));
}

TEST_F(ExchangeJourney, AnExchangeOverItsLevelListsNothingMoreAndSendsNothing) {
    // More listed than the level allows, as after a level that the tables have since lowered.
    EnterWith([](server::Call& call) {
        call.Player.Products.Set(Fish, 10);
        // The listing is put straight into the server's record, past the checks of the popup. Its
        // 60 pieces leave no room, so the count starts at 0 instead of the usual 1, and adding 20
        // leaves it there.
        server::Listing& listing = call.Player.Listings.Put(1);
        listing.ItemIdx = Bait;
        listing.Cnt = 60;
    });
    OpenExchange();
    Play().Tap("ScrollTop/UIStorageListItem");
    EXPECT_EQ(Driver::TextOf("TxtSalesCnt"), "0");
    Play().Tap("BtnSalesCnt20");
    EXPECT_EQ(Driver::TextOf("TxtSalesCnt"), "0");
    // Watching starts just before the confirmation, so a count of 0 means that the client turned
    // it down by itself, without asking the server.
    WatchCommands();
    Play().Tap("PopupExchangeItemRegistration/BtnYes");
    EXPECT_EQ(Driver::TextOf("TxtMsg"), Storage(38));
    EXPECT_EQ(Sent("Social/SetExchangeItem"), 0);
}

TEST_F(ExchangeJourney, AnUpgradeKeepsTheFootprintBuiltAndGrowsIt) {
    EnterWith([](server::Call& call) {
        server::Earn(call, server::GoodsType::Dia, 10'000);
        call.Player.Lands.Set(server::LandKind::Tessara, 28);
        // Where the next footprint fits without a move.
        server::MoveTo(call.Player.EtcBuilds.Edit(server::EtcBuildingType::Exchange), {18, 18});
    });
    // Both numbers are copied now, because the upgrades below change what Exchange and BuiltCells
    // return.
    const int width = Exchange().BaseData->Width;
    const int cells = BuiltCells();
    OpenExchange();
    Upgrade();
    EXPECT_EQ(Exchange().Level, 2);
    // Level 2 keeps the width, so the cells freed and built again must come to the same number.
    EXPECT_EQ(BuiltCells(), cells);

    // The next level is wider: a refusal leaves every cell as it was.
    ASSERT_GT(TableDataManager::Instance().GetExchangeTableData(3)->Width, width);
    // The server turns this command down until ServeAll, so the same upgrade can be tried again
    // afterwards and succeed.
    Refuse("Build/BuildLvUp");
    Play().Tap("BtnUpgrade");
    Play().Tap("PopupStorageUpgrade/BtnYes");
    Play().Tap("BtnOk");
    EXPECT_EQ(Exchange().Level, 2);
    EXPECT_EQ(BuiltCells(), cells);

    ServeAll();
    Upgrade();
    EXPECT_EQ(Exchange().Level, 3);
    const int wider = Exchange().BaseData->Width;
    // The footprint is square, so the growth is the difference of the squares: from a width of 3
    // to 4 it would be 16 - 9 = 7 more cells.
    EXPECT_EQ(BuiltCells(), cells + wider * wider - width * width);
    EXPECT_TRUE(Driver::Sees("ScrollBottom"));
}

TEST_F(ExchangeJourney, AVisitedFriendSellsWithTheQuantityPopup) {
    EnterWith([](server::Call& call) { call.Player.Products.Set(Fish, 10); });
    const std::int64_t gold = Goods(GoodsType::Gold);
    // The game's own account is everyone's friend, and comes first in the list.
    Play().Tap("BtnMenu");
    Play().Tap("BtnFriend");
    Play().Tap("BtnVisit");
    Play().Until([] { return !UserDataManager::Instance().UserMode; }, "the visit");
    Play().Settle();
    // The host is known only once the visit has begun, and the gold is noted before anything is
    // bought.
    const int host = UserDataManager::Instance().OtherUserData->UserID;
    const std::int64_t hostGold = ServerGoods(host, server::GoodsType::Gold);
    OpenExchange();
    EXPECT_FALSE(Driver::Sees("BtnUpgrade"));
    // Stock does nothing in a town visited.
    Play().Tap("ScrollTop/UIStorageListItem");
    EXPECT_FALSE(Driver::Sees("PopupExchangeItemRegistration"));

    const auto offered = Listings(host);
    ASSERT_FALSE(offered.empty());
    // The expected price comes from the client's own GetSellPrice on the listed product and price,
    // so the test does not take the listed price for the one charged.
    const auto listing = std::make_shared<ExchangeItemData>(
        Json::Map({{"ItIdx", offered[0].ItemIdx}, {"SellPricePer", offered[0].SellPricePer}}));
    Play().Tap("ScrollBottom/UIStorageListItem");
    // Two nines ask for 99, which the popup cuts down to the number offered.
    for (const char* key : {"BtnNumpad9", "BtnNumpad9"})
        Play().Tap(key);
    // No more than is offered.
    EXPECT_EQ(Driver::TextOf("TxtBuyCnt"), std::to_string(offered[0].Cnt));
    // This key clears the count, so that the 3 after it stands alone as the quantity.
    Play().Tap("BtnNumpad11");
    Play().Tap("BtnNumpad3");
    Play().Tap("PopupBuyCnt/BtnYes");
    Play().Until("PopupGetItem");
    Play().Back();
    Play().Settle();

    const std::int64_t price = 3 * listing->GetSellPrice();
    EXPECT_EQ(Goods(GoodsType::Gold), gold - price);
    // What the visitor pays reaches the host in full: at a price of 100, three pieces would move
    // 300 from one to the other.
    EXPECT_EQ(ServerGoods(host, server::GoodsType::Gold), hostGold + price);
    EXPECT_EQ(Listings(host)[0].Cnt, offered[0].Cnt - 3);
    EXPECT_EQ(Driver::TextOf("TxtAvailablePurchaseCnt"), Format("{0} : {1}", Storage(29), 9));
    EXPECT_EQ(Driver::TextOf("TxtBottomTitle"), Format("{0} {1}", UserDataManager::Instance().OtherUserData->Nickname,
                                                       TextData::GetText(TextCategory::Ship, 0)));
}

} // namespace
} // namespace game
