/*
 * Plays purchases against a test server and checks the replies, the player's goods and the limit
 * counts. The fixture builds and signs a receipt, sends it as text together with a shop row, and
 * the server judges it; a separate command asks beforehand whether a row may be bought. Conditions
 * that would take long to reach by play are written straight into the player's record on the
 * server. Time comes from the shared base clock, which the tests move forward by hand, so the
 * order of purchases, clock steps and daily resets decides what a test sees.
 */
#include "base/Clock.h"
#include "server/commands/Fleet.h"
#include "server/frame/Secrets.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using base::Clock;
using base::TimeSpan;

/// The shop's rules, paid with goods or with receipts of the clients' store.
class Shop : public ServerTest {
protected:
    // The signature is made from the product, the transaction and the time, so it no longer fits
    // once one of them is changed. Without a key argument the server's own store key signs;
    // passing another key gives a receipt that is well formed but wrongly signed.
    Json Receipt(const std::string& product, const std::string& transaction, const std::string& key = "") const {
        const std::string time = "2026-12-29 09:00:00";
        return Json::Map(
            {{"ProductID", product},
             {"TransactionID", transaction},
             {"PurchaseTime", time},
             {"Signature", ReceiptSignature(key.empty() ? options_.StoreKey : key, product, transaction, time)}});
    }
    // The receipt travels as JSON text inside the Payment key, not as a nested object.
    Json Buy(int shopIdx, const Json& receipt) {
        return marco_.Send("User/BuyShopIdx", {{"ShopIdx", shopIdx}, {"Payment", receipt.Dump()}});
    }
    // Leaves the Payment key out altogether, which suits rows paid with goods and must be refused
    // for rows that want a receipt.
    Json Buy(int shopIdx) { return marco_.Send("User/BuyShopIdx", {{"ShopIdx", shopIdx}}); }
    // Asks without buying. An empty result means that the row could be bought now, otherwise it
    // holds the reason why not.
    std::optional<Code> Check(int shopIdx) { return RefusalOf(marco_.Send("User/ChkShopIdx", {{"ShopIdx", shopIdx}})); }
    // Changes the server's own record of the player directly, past the rules that a command would
    // have to meet.
    void Edit(const std::function<void(Call&)>& change) { server_->WithPlayer(marco_.UserId, change); }
};

TEST_F(Shop, AReceiptIsGrantedOnceAndADuplicateSucceedsWithoutASecondGrant) {
    const std::int64_t diamonds = marco_.Goods(GoodsType::Dia);
    const Json receipt = Receipt("tessara.dia_300", "t-1");
    const Json first = Buy(10003, receipt);
    ASSERT_FALSE(RefusalOf(first));
    // The first purchase of a bundle of diamonds gives it twice.
    EXPECT_EQ(marco_.Goods(GoodsType::Dia), diamonds + 2 * 330);
    EXPECT_EQ(first["user_shop_limits"]["10003"]["LimitCnt"], Json(1));

    // A new command with the same receipt: the client lost the reply, or sent it again at the next start.
    const Json again = Buy(0, receipt);
    // Row 0 names no product, so the server has only the receipt to go by. It must answer with
    // success, or the client would go on sending the receipt.
    EXPECT_FALSE(RefusalOf(again));
    // Without goods in the reply the client has no new balance to show.
    EXPECT_FALSE(again.Has("user_goods"));
    EXPECT_EQ(marco_.Goods(GoodsType::Dia), diamonds + 2 * 330);
    // Nor does another account that brings it, as one who signs in with another account on that computer would, also
    // once the server has started again and knows the grant from its files alone.
    for (const bool restart : {false, true}) {
        if (restart)
            Restart();
        // A new account for each pass: Paolo meets the running server, Lucia the restarted one.
        // Both get a success, yet their diamonds stay as they were, so a transaction counts as
        // used for the whole server and not per player.
        TestClient other = NewPlayer(restart ? "Lucia" : "Paolo");
        const std::int64_t theirs = other.Goods(GoodsType::Dia);
        EXPECT_FALSE(RefusalOf(other.Send("User/BuyShopIdx", {{"ShopIdx", 10003}, {"Payment", receipt.Dump()}})));
        EXPECT_EQ(other.Goods(GoodsType::Dia), theirs);
    }

    // A new transaction for the same product is a real second purchase. It adds the plain 330, as
    // the doubling went with the first: 660 + 330 = 3 * 330.
    EXPECT_FALSE(RefusalOf(Buy(10003, Receipt("tessara.dia_300", "t-2"))));
    EXPECT_EQ(marco_.Goods(GoodsType::Dia), diamonds + 3 * 330);
    // A pending purchase that the client could not match to a row is found by its product.
    EXPECT_FALSE(RefusalOf(Buy(0, Receipt("tessara.dia_100", "t-3"))));
    // The doubling is counted per bundle: this is the first purchase of the smaller one, so it
    // gives 200 although the larger was bought before.
    EXPECT_EQ(marco_.Goods(GoodsType::Dia), diamonds + 3 * 330 + 200);
}

TEST_F(Shop, RefusesReceiptsThatAreForgedOrForAnotherProduct) {
    const std::int64_t diamonds = marco_.Goods(GoodsType::Dia);
    Json forged = Receipt("tessara.dia_3000", "t-1");
    // Changed after signing, so the signature still belongs to the dearer product.
    forged.Set("ProductID", "tessara.dia_100");
    // In order: a wrong key, a product swapped after signing, a genuine receipt for a product that
    // is not the row's, a receipt without its other fields, and text that is no receipt at all.
    // The last two make sure that missing fields or a wrong type end in a refusal and not in a
    // failure of the server.
    const std::pair<int, Json> refused[] = {
        {10006, Receipt("tessara.dia_3000", "t-2", "another key")},
        {10002, forged},
        {10005, Receipt("tessara.dia_100", "t-3")},
        {10002, Json::Map({{"ProductID", "tessara.dia_100"}})},
        {10002, Json("not a receipt")},
    };
    for (const auto& [shopIdx, receipt] : refused)
        EXPECT_EQ(RefusalOf(Buy(shopIdx, receipt)), Code::BadReceipt) << receipt.Dump();
    EXPECT_EQ(marco_.Goods(GoodsType::Dia), diamonds);
}

TEST_F(Shop, GoodsRowsChargeTheirPriceAndStoreRowsWantAReceipt) {
    // Sixty diamonds pay for the first row, which costs 50, and the 10 left over are too few for
    // the next.
    Edit([](Call& call) { call.Player.Goods.Set(GoodsType::Dia, 60); });
    const std::int64_t gold = marco_.Goods(GoodsType::Gold);
    ASSERT_FALSE(RefusalOf(Buy(20002)));
    EXPECT_EQ(marco_.Goods(GoodsType::Dia), 10);
    EXPECT_EQ(marco_.Goods(GoodsType::Gold), gold + 11000);
    EXPECT_EQ(RefusalOf(Buy(30002)), Code::NotEnoughDia);
    EXPECT_EQ(RefusalOf(Buy(10002)), Code::NotAllowed);
    // The free diamonds come with a video.
    EXPECT_EQ(RefusalOf(Buy(10001)), Code::NotAllowed);
    // An empty Payment counts as none: it must not pass for a receipt.
    EXPECT_EQ(RefusalOf(marco_.Send("User/BuyShopIdx", {{"ShopIdx", 10002}, {"Payment", ""}})), Code::NotAllowed);
}

TEST_F(Shop, PackagesKeepTheirLimitWindowLevelAndTerm) {
    EXPECT_EQ(Check(60001), Code::Locked) << "The daily gift waits for the trade tutorial";
    // Bit 5 of the tutorial's bits opens the daily gift. The edit replaces the whole value, here
    // with 32.
    Edit([](Call& call) { call.Player.Goods.Set(GoodsType::TutoBit, 1 << 5); });
    EXPECT_FALSE(Check(60001));
    // The gift needs no receipt, so the same empty Payment that a store row refuses is accepted
    // here.
    EXPECT_FALSE(RefusalOf(marco_.Send("User/BuyShopIdx", {{"ShopIdx", 60001}, {"Payment", ""}})));
    EXPECT_EQ(Check(60001), Code::LimitReached);
    EXPECT_EQ(RefusalOf(marco_.Send("User/BuyShopIdx", {{"ShopIdx", 60001}, {"Payment", ""}})), Code::LimitReached);
    Clock::Advance(TimeSpan::FromDays(1));
    const Json nextDay = marco_.Send("User/CheckDailyReset");
    // The reset sends the count back as an explicit zero, so the client learns that the gift is
    // open again.
    EXPECT_EQ(nextDay["user_shop_limits"]["60001"]["LimitCnt"], Json(0));
    EXPECT_FALSE(Check(60001));

    EXPECT_EQ(Check(60005), std::nullopt);
    EXPECT_FALSE(RefusalOf(Buy(60005, Receipt("tessara.ad_skip", "t-1"))));
    EXPECT_EQ(Check(60005), Code::LimitReached);
    // This row asks for a higher level than a new player has; the test of the ships below raises
    // the level to 20 and gets past this refusal.
    EXPECT_EQ(Check(60006), Code::Locked);

    const Json term = Buy(60003, Receipt("tessara.monthly_dia", "t-2"));
    ASSERT_FALSE(RefusalOf(term));
    EXPECT_GT(Number(term["user_term_rewards"]["60003"]["TermYmd"]), 20200101);
    EXPECT_EQ(Check(60003), Code::TermRunning);
    // Even a valid, unused receipt cannot extend a term that is still running.
    EXPECT_EQ(RefusalOf(Buy(60003, Receipt("tessara.monthly_dia", "t-3"))), Code::TermRunning);
    // Thirty days, today the first of them.
    Clock::Advance(TimeSpan::FromDays(29));
    // Bought on day 1, so 29 days later it is day 30, the last of the term. One more day makes it
    // day 31, and the package can be bought again.
    EXPECT_EQ(Check(60003), Code::TermRunning);
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(Check(60003));
}

TEST_F(Shop, APackageDocksItsShipsAtTheGradeOfItsRowAndWaitsForRoom) {
    const Json starter = Buy(60002, Receipt("tessara.starter", "t-1"));
    ASSERT_FALSE(RefusalOf(starter));
    // The size must be certain before the first member is taken, since an empty map has none to
    // refer to.
    ASSERT_EQ(starter["user_ships"].Members().size(), 1u);
    const Json& ship = starter["user_ships"].Members().begin()->second;
    EXPECT_EQ(ship["SpTbIdx"], Json(62));
    EXPECT_EQ(ship["TmSec"], Json(0));
    // The tens of SpLukIdx carry the grade: below 10 is a normal ship, and 30 to 39 are the unique
    // ones checked further down.
    EXPECT_GE(Number(ship["SpLukIdx"]), 10) << "the row's luck gives no normal grade";

    // With every berth and every place in the ship storage taken, nothing is sold.
    Edit([](Call& call) {
        // The level is raised first, so that the refusal below comes from the lack of room and not
        // from the level.
        call.Player.Goods.Set(GoodsType::UserLevel, 20);
        while (RoomForShips(call) > 0)
            GiveShip(call, 1, {10000, 0, 0, 0});
    });
    const std::int64_t diamonds = marco_.Goods(GoodsType::Dia);
    EXPECT_EQ(Check(60006), Code::LimitReached);
    // The check and the purchase refuse alike. The refused receipt is not used up: the same
    // transaction t-2 succeeds below once there is room.
    EXPECT_EQ(RefusalOf(Buy(60006, Receipt("tessara.admiral", "t-2"))), Code::LimitReached);
    EXPECT_EQ(marco_.Goods(GoodsType::Dia), diamonds);

    // Frees one place in the storage while the berths stay full, so the new ship has to arrive in
    // user_ship_storages.
    Edit([](Call& call) { call.Player.StoredShips.Remove(call.Player.StoredShips.All().front().Idx); });
    const Json admiral = Buy(60006, Receipt("tessara.admiral", "t-2"));
    ASSERT_FALSE(RefusalOf(admiral));
    ASSERT_EQ(admiral["user_ship_storages"].Members().size(), 1u);
    const Json& stored = admiral["user_ship_storages"].Members().begin()->second;
    EXPECT_EQ(stored["SpTbIdx"], Json(65));
    EXPECT_EQ(Number(stored["SpLukIdx"]) / 10, 3) << "a unique ship";
}

TEST_F(Shop, ATermPackagePaysEachDayOfItsTermByMail) {
    // Receives the package's mails, and tells how many days they paid.
    const auto collect = [this] {
        Json list = Json::List();
        const Json mails = marco_.Send("User/PostGetList")["user_posts"];
        for (const Json& mail : mails.Items()) {
            if (mail["PstPasIdx"] == Json(0) && mail["IconIdx"] == Json(60003)) {
                // The month is taken from the mail's creation time, whose text has it at the sixth
                // and seventh characters: "2026-12-29" gives 12. PostRecv wants it beside the
                // mail's index.
                const int month = std::stoi(mail["ctime"].IfText()->substr(5, 2));
                list.Append(Json::Map({{"Month", month}, {"PostIdx", mail["PostIdx"]}}));
            }
        }
        const std::int64_t diamonds = marco_.Goods(GoodsType::Dia);
        if (!list.Items().empty()) {
            EXPECT_FALSE(RefusalOf(marco_.Send("User/PostRecv", {{"PostList", list}})));
        }
        // The days are worked out from the diamonds received, 20 for each, so 540 diamonds mean 27
        // days. A remainder would show that something else was paid as well.
        EXPECT_EQ((marco_.Goods(GoodsType::Dia) - diamonds) % 20, 0);
        return (marco_.Goods(GoodsType::Dia) - diamonds) / 20;
    };
    ASSERT_FALSE(RefusalOf(Buy(60003, Receipt("tessara.monthly_dia", "t-1"))));
    EXPECT_EQ(collect(), 1) << "the first day is paid at once";

    Clock::Advance(TimeSpan::FromDays(2));
    marco_.Send("User/CheckDailyReset");
    EXPECT_EQ(collect(), 2);
    // Days away are paid when the player comes back, and the term's end stops the mail.
    Clock::Advance(TimeSpan::FromDays(40));
    marco_.Send("User/CheckDailyReset");
    // One day was paid at the purchase and two after the first wait, which leaves 27 of the
    // thirty, however long the player stays away.
    EXPECT_EQ(collect(), 27);
    Clock::Advance(TimeSpan::FromDays(1));
    marco_.Send("User/CheckDailyReset");
    EXPECT_EQ(collect(), 0);
}

TEST_F(Shop, TheLoginNamesOnePopUpOfferWhichEndsWithItsLimitOrItsTime) {
    const Json login = marco_.Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}});
    EXPECT_EQ(login["user_popup_shops"]["ShopIdx"], Json(70001));
    EXPECT_EQ(login["user_ads"]["5"]["ShowCnt"], Json(0));
    // The next offer cannot be bought ahead of its turn, even though its row exists.
    EXPECT_EQ(Check(70002), Code::NotOnSale);
    ASSERT_FALSE(RefusalOf(Buy(70001, Receipt("tessara.offer_builder", "t-1"))));
    // Buying the offer uses up its limit, which takes it off sale at once; the login then names
    // row 0, no offer, for the rest of the day.
    EXPECT_EQ(Check(70001), Code::NotOnSale);
    EXPECT_EQ(marco_.Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}})["user_popup_shops"]["ShopIdx"], Json(0));

    // The next day brings the next offer, which ends after a day.
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(marco_.Send("User/CheckDailyReset")["user_popup_shops"]["ShopIdx"], Json(70002));
    Clock::Advance(TimeSpan::FromHours(25));
    EXPECT_EQ(Check(70002), Code::NotOnSale);
    // An offer that ran out unbought can be named again, unlike the one that was bought.
    EXPECT_EQ(marco_.Send("User/NextPopShop")["user_popup_shops"]["ShopIdx"], Json(70002));
}

TEST_F(Shop, AnOfferPaidForAsItEndedIsGrantedOnceAtTheNextStart) {
    marco_.State();
    // The offer must still be on at this moment, as the player begins to pay before it ends.
    EXPECT_FALSE(Check(70001)) << "the store's sheet opens";
    Clock::Advance(TimeSpan::FromHours(25));
    const Json start = marco_.Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}});
    EXPECT_EQ(start["user_popup_shops"]["ShopIdx"], Json(70002)) << "the offer is over, and the next day's is on";
    EXPECT_EQ(Check(70001), Code::NotOnSale);

    const std::int64_t gold = marco_.Goods(GoodsType::Gold);
    const Json receipt = Receipt("tessara.offer_builder", "t-1");
    // The check refuses the row by now, yet the purchase goes through: a receipt that is already
    // paid for counts for more than the end of the offer.
    const Json paid = Buy(70001, receipt);
    ASSERT_FALSE(RefusalOf(paid)) << paid.Dump();
    EXPECT_EQ(marco_.Goods(GoodsType::Gold), gold + 50'000);
    EXPECT_EQ(paid["user_shop_limits"]["70001"]["LimitCnt"], Json(1));
    EXPECT_FALSE(RefusalOf(Buy(70001, receipt)));
    EXPECT_EQ(marco_.Goods(GoodsType::Gold), gold + 50'000) << "granted once";
    EXPECT_EQ(Check(70001), Code::NotOnSale) << "nor does it open the offer again";
    // The limit still holds after the offer's end, so a second, different receipt is refused.
    EXPECT_EQ(RefusalOf(Buy(70001, Receipt("tessara.offer_builder", "t-2"))), Code::LimitReached);
}

TEST_F(Shop, ProductsAreSoldForGoldOnceResearchedAndAsFarAsTheWarehouseHolds) {
    const auto buy = [this](int count) {
        return RefusalOf(marco_.Send("Inven/BuyNdItem", {{"ItIdx", 1202}, {"ItNum", count}}));
    };
    EXPECT_EQ(buy(1), Code::Locked);
    // One point in node 1002 unlocks product 1202.
    Edit([](Call& call) { call.Player.BuildTree.Set(1002, 1); });
    const std::int64_t gold = marco_.Goods(GoodsType::Gold);
    EXPECT_FALSE(buy(10));
    // Ten pieces at 7 gold each. The two refused orders that follow must leave this sum as it is.
    EXPECT_EQ(marco_.Goods(GoodsType::Gold), gold - 70);
    EXPECT_EQ(buy(100), Code::WarehouseFull);
    EXPECT_EQ(buy(0), Code::BadRequest);
    EXPECT_EQ(marco_.Goods(GoodsType::Gold), gold - 70);
}

} // namespace
} // namespace server
