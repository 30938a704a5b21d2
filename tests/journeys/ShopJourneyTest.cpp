/*
 * Plays the market as a player would, by taps on named widgets and price labels, and checks what
 * the client, the local server and the platform's billing hold afterwards. The fixture enters the
 * town before each test; a test then opens a market page, notes a balance, buys, and compares the
 * new balance with the noted one. Real-money purchases pass through the store's sheet, the
 * User/BuyShopIdx command and a reward or message popup, while billing keeps the receipt pending
 * until it has been granted. Several tests break that chain by refusing or cutting the command,
 * then start again to see that the goods arrive exactly once. Balances are read after the popup or
 * a settle, because a purchase ends some time after its tap.
 */
#include "base/Clock.h"
#include "base/Log.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShopTableData.h"
#include "data/rows/StorageTableData.h"
#include "market/InAppManager.h"
#include "market/PopupBuyCnt.h"
#include "market/PopupPackageShop.h"
#include "market/UIMarket.h"
#include "platform/Billing.h"
#include "platform/desktop/PlaceholderAds.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "ships/ShipData.h"
#include "ships/ShipManager.h"
#include "tests/support/GameTest.h"
#include "town/BuildingManager.h"
#include "ui/UIManager.h"
#include "voyage/ExchangeItemData.h"

namespace game {
namespace {

/// Buying in the market's goods, store and package pages, and from the pop-up offer, with the mouse alone.
class ShopJourney : public GameTest {
protected:
    ShopJourney() {
        EnterTown();
        PassTutorials(PortTutorial);
    }

    // Reads the client's count, not the server's record. Tests compare it with a value noted
    // earlier, so they do not depend on what a player starts with.
    static std::int64_t Goods(GoodsType goods) { return UserDataManager::Instance().GetUserGoods(goods)->Cnt; }
    // Receipts that billing still holds: back to 0 once a purchase is granted, 1 while a paid one
    // waits for the server.
    static std::size_t Pending() { return platform::Billing::Get().Pending().size(); }

    // Changes the player on the server and enters the town again, so that the client plays with
    // the changed record. Read balances after this call, not before.
    void Grant(const std::function<void(server::Call&)>& change) {
        Server().WithPlayer(UserDataManager::Instance().UserID, change);
        EnterTown();
    }
    // The market's button may be hidden in the menu, so the menu is tapped only when the button is
    // not in sight. Without a subTab, the tab stays on the page it opens with.
    void OpenMarket(const char* tab, const char* subTab = nullptr) {
        Play().Until("BtnMenu");
        if (!Driver::Sees("BtnMarket"))
            Play().Tap("BtnMenu");
        Play().Tap("BtnMarket");
        Play().Tap(tab);
        if (subTab)
            Play().Tap(subTab);
    }
    /// Taps the row that shows that price, and pays on the store's sheet.
    void PayFor(const char* price) {
        Play().Tap(Label(price));
        Play().Tap("BtnPay");
    }
    void TakeRewards() { Play().Tap("PopupGetItem/BtnClose"); }
};

TEST_F(ShopJourney, DiamondsComeThroughTheStoresSheetOnceAndNotAtAllForACancel) {
    OpenMarket("TabGoods");
    const std::int64_t diamonds = Goods(GoodsType::Dia);
    // Counting starts before the cancelled payment, so the final count of 2 covers the cancel and
    // both purchases.
    WatchCommands();
    Play().Tap(Label("US$0.99"));
    EXPECT_TRUE(Driver::Reads("No money changes hands"));
    Play().Tap("BtnCancel");
    Play().Until("PopupNormal/BtnOk");
    EXPECT_TRUE(Driver::Reads("did not go through"));
    Play().Tap("PopupNormal/BtnOk");
    // A cancel ends at the store's sheet: the server is not asked, and the first-purchase bonus is
    // still on offer below.
    EXPECT_EQ(Sent("User/BuyShopIdx"), 0);

    EXPECT_TRUE(Driver::Reads("First purchase\n+100"));
    PayFor("US$0.99");
    TakeRewards();
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 200) << "The first purchase counts twice";
    EXPECT_FALSE(Driver::Reads("First purchase\n+100"));
    PayFor("US$0.99");
    TakeRewards();
    // The first purchase brought 100 and a bonus of 100, the second only 100: 200 + 100 = 300.
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 300);
    EXPECT_EQ(Sent("User/BuyShopIdx"), 2);
    // Both receipts must be finished and the wait flag lowered. A receipt left here would be sent
    // again at a later start.
    EXPECT_EQ(Pending(), 0u);
    EXPECT_FALSE(InAppManager::Instance().IsPaymentWait);
}

TEST_F(ShopJourney, FreeDiamondsComeForVideosUntilTheDailyCountStopsThem) {
    OpenMarket("TabGoods");
    const std::int64_t diamonds = Goods(GoodsType::Dia);
    EXPECT_TRUE(Driver::Reads("Today(3/3)"));
    for (int view = 0; view < 3; ++view) {
        Play().Tap(Label("Free"));
        Play().Until("BtnAdSkip");
        Play().Wait(platform::PlaceholderAds::VideoSeconds);
        Play().Tap("BtnAdDone");
        TakeRewards();
        EXPECT_FALSE(Driver::Sees(Label("Free"))) << "It cools down";
        // Moves the game's clock past the cooldown without waiting for it. The short wait after it
        // gives the page time to bring the button back for the next round.
        Clock::Advance(TimeSpan::FromMinutes(31));
        Play().Wait(1);
    }
    // Three views at 3 diamonds each make 9.
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 9);
    EXPECT_TRUE(Driver::Reads("Today(0/3)"));
    WatchCommands();
    // With the count at 0/3 the button can still be tapped and the video still plays, but it ends
    // in a message instead of a reward, and the balance stays at 9 over the start.
    Play().Tap(Label("Free"));
    Play().Until("BtnAdSkip");
    Play().Wait(platform::PlaceholderAds::VideoSeconds);
    Play().Tap("BtnAdDone");
    Play().Tap("PopupNormal/BtnOk");
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 9);
}

TEST_F(ShopJourney, TheHudsLuckyCoinsComeForVideosUntilTheDailyCountStopsThem) {
    const std::int64_t coins = Goods(GoodsType::LuckyCoin);
    // The button is awaited before its tap, since from the second round on it has to come back
    // after the cooldown.
    const auto watch = [this] {
        Play().Until("BtnReward");
        Play().Tap("BtnReward");
        Play().Until("BtnAdSkip");
        Play().Wait(platform::PlaceholderAds::VideoSeconds);
        Play().Tap("BtnAdDone");
    };
    for (int view = 0; view < 5; ++view) {
        watch();
        TakeRewards();
        Clock::Advance(TimeSpan::FromMinutes(11));
        Play().Wait(1);
    }
    // Five views at 3 coins each make 15.
    EXPECT_EQ(Goods(GoodsType::LuckyCoin), coins + 15);
    EXPECT_FALSE(Driver::Sees("BtnReward")) << "The day's views are used up";
}

TEST_F(ShopJourney, TheQuantityPopupBuysFromAnExchangeNoMoreThanTheListingHolds) {
    std::vector<int> bought;
    // The callback writes to a local by reference, so the popup must be answered before the test
    // ends. Only a Yes fills the list, which holds the listing's number, the item and the count.
    PopupData data(PopupType::Two, "", [&](PopupResult result, const std::any& choice) {
        if (result == PopupResult::Yes)
            bought = Attached<std::vector<int>>(choice);
    });
    data.AddHash("BuyCntKind", BuyCntKind::Exchange);
    data.AddHash("ExchangeItemData", std::make_shared<ExchangeItemData>(Json::Map(
                                         {{"ExchNum", 7}, {"ItIdx", 1202}, {"ItNum", 5}, {"SellPricePer", 200}})));
    PopupManager::Instance().Open<PopupBuyCnt>(std::move(data));
    Play().Tap("BtnNumpad9");
    // The 9 is cut to the 5 pieces listed, which leaves 0 to buy. Key 11 then takes that amount
    // away, and a 3 leaves 5 - 3 = 2.
    EXPECT_EQ(Driver::TextOf("TxtBuyCnt"), "5");
    EXPECT_EQ(Driver::TextOf("TxtPurchasebleCnt"), "0");
    Play().Tap("BtnNumpad11");
    Play().Tap("BtnNumpad3");
    EXPECT_EQ(Driver::TextOf("TxtPurchasebleCnt"), "2");
    // SellPricePer is a percentage of the item's price: item 1202 costs 7 in the store, so 200
    // percent is 14, and three pieces cost 42.
    EXPECT_EQ(Driver::TextOf("TxtTotalPrice"), "42");
    Play().Tap("PopupBuyCnt/BtnYes");
    EXPECT_THAT(bought, testing::ElementsAre(7, 1202, 3));
}

TEST_F(ShopJourney, TheQuantityPopupNeitherWrapsItsAmountNorItsTotal) {
    // Opens the popup on a listing of that size and price, and returns the price of one piece
    // widened to 64 bits, so that the test's own multiplication cannot overflow.
    const auto open = [](std::int64_t listed, float pricePercent) {
        auto listing = std::make_shared<ExchangeItemData>(
            Json::Map({{"ExchNum", 7}, {"ItIdx", 1202}, {"ItNum", listed}, {"SellPricePer", pricePercent}}));
        PopupData data(PopupType::Two, "");
        data.AddHash("BuyCntKind", BuyCntKind::Exchange);
        data.AddHash("ExchangeItemData", listing);
        PopupManager::Instance().Open<PopupBuyCnt>(std::move(data));
        return std::int64_t{listing->GetSellPrice()};
    };
    // Three pieces at over a billion each cost more than 32 bits hold.
    const std::int64_t price = open(5, 2e10f);
    // Guards the test itself: 2e10 percent of 7 is about 1.4 billion, and three times that, about
    // 4.2 billion, is past the int limit of 2,147,483,647. With a smaller price the check below
    // would prove nothing.
    ASSERT_GT(3 * price, std::numeric_limits<int>::max());
    Play().Tap("BtnNumpad3");
    EXPECT_THAT(Driver::TextOf("TxtTotalPrice"), testing::HasSubstr(std::to_string(3 * price)));
    Play().Tap("PopupBuyCnt/BtnNo");

    // A warehouse with room for more than a billion pieces: the tenth digit would pass 32 bits.
    const auto storage = TableDataManager::Instance().GetStorageTableData(BuildingManager::Instance().UserStorageLevel);
    // The row is shared table data, changed in place through a cast, so whoever holds the same row
    // sees the new capacity.
    std::const_pointer_cast<StorageTableData>(storage)->StorageValue = std::numeric_limits<int>::max();
    // The listing holds far more than an int can count, which leaves the warehouse's room as the
    // limit that decides.
    open(1'000'000'000'000, 100);
    for (int digit = 0; digit < 10; ++digit)
        Play().Tap("BtnNumpad9");
    // Ten nines would be 9,999,999,999. The amount must stop at the room left, which is the
    // capacity less the items already held.
    EXPECT_EQ(
        Driver::TextOf("TxtBuyCnt"),
        Format(TextData::CommaFormat, std::numeric_limits<int>::max() - UserDataManager::Instance().GetUserItemCnt()));
}

TEST_F(ShopJourney, GoldAndLuckyCoinsAreBoughtWithDiamondsAfterAQuestion) {
    OpenMarket("TabGoods", "TabGold");
    const std::int64_t diamonds = Goods(GoodsType::Dia), gold = Goods(GoodsType::Gold);
    // The question shows a bundle and its bonus as one cell.
    Play().Tap(Label("+Bonus 1,000"));
    // The bundle's 10,000 and its bonus of 1,000 are added up. The question is answered with No,
    // so none of this gold appears in the later sum.
    EXPECT_TRUE(Driver::Reads("11,000"));
    Play().Tap("PopupCheckItems/BtnNo");
    Play().Tap(Label("10"));
    EXPECT_TRUE(Driver::Reads("2,000"));
    Play().Tap("PopupCheckItems/BtnYes");
    TakeRewards();
    EXPECT_EQ(Goods(GoodsType::Gold), gold + 2000);
    Play().Tap("TabLuckyCoin");
    Play().Tap(Label("10"));
    Play().Tap("PopupCheckItems/BtnNo");
    // Only the gold was paid for. The coins cost 10 as well, but that question was declined.
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds - 10);
    Play().Tap(Label("50"));
    // Short of diamonds: the shortage popup, and no question.
    EXPECT_FALSE(Driver::Sees("PopupCheckItems/BtnYes"));
    Play().Tap("BtnNo");
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds - 10);
}

TEST_F(ShopJourney, ProductsAreCountedOnThePadAndALockedOneLeadsToResearch) {
    Grant([](server::Call& call) { call.Player.BuildTree.Set(1002, 1); });
    OpenMarket("TabStore");
    const std::int64_t gold = Goods(GoodsType::Gold);
    // 100 is the capacity of the warehouse at this point, so the room is what the player's items
    // leave of it.
    const int room = 100 - UserDataManager::Instance().GetUserItemCnt();
    Play().Tap(Label("Logs"));
    // Presses the keys one after another and returns the amount shown after the last. The pad is
    // not cleared between calls, so each call goes on from the amount the one before left.
    const auto type = [this](std::initializer_list<int> keys) {
        for (const int key : keys)
            Play().Tap(Format("BtnNumpad{0}", key));
        return Driver::TextOf("TxtBuyCnt");
    };
    EXPECT_EQ(type({9, 9, 9, 9}), std::to_string(room)) << "The warehouse's room is the most";
    // Clearing comes first, or the digits would join the full amount. The leading 0 is dropped, so
    // 0 and 5 read as 5.
    EXPECT_EQ(type({PopupBuyCnt::ClearKey, 0, 5}), "5");
    EXPECT_EQ(type({PopupBuyCnt::BackKey}), "0");
    // Confirming an amount of 0 brings a message and buys nothing. The pad stays open behind it,
    // ready for the next digit.
    Play().Tap("PopupBuyCnt/BtnYes");
    Play().Tap("PopupNormal/BtnOk");
    EXPECT_EQ(type({3}), "3");
    // Three logs at 7 gold each.
    EXPECT_EQ(Driver::TextOf("TxtTotalPrice"), "21");
    Play().Tap("PopupBuyCnt/BtnYes");
    Play().Settle();
    EXPECT_EQ(UserDataManager::Instance().GetUserItem(1202)->Cnt, 3);
    EXPECT_EQ(Goods(GoodsType::Gold), gold - 21);

    // This product is not yet researched, so its tap brings a question instead of the pad, and Yes
    // leads to the research tab.
    Play().Tap(Label("Brine"));
    Play().Tap("PopupNormal/BtnYes");
    EXPECT_EQ(UIMarket::Instance()->SelectMaretTab, static_cast<int>(MarketTab::BuildTree));
}

TEST_F(ShopJourney, APackageShowsItsLimitAndWindowAndATermPackageItsDaysLeft) {
    // The shipped windows are years long, and a window of more than 100 days is not shown.
    const auto adSkip = TableDataManager::Instance().GetShopTableData(6, 60005);
    // Whole days are shown, so 5.5 reads as 5d. The spare half day keeps the time the test takes
    // from turning it into 4d.
    std::const_pointer_cast<ShopTableData>(adSkip)->BuyEndTime = TimeManager::Now().AddDays(5.5);
    OpenMarket("TabPackage");
    EXPECT_TRUE(Driver::Reads("5d left"));
    EXPECT_TRUE(Driver::Reads("Once(0/1)"));
    Play().Tap(Label("No More Ads"));
    Play().Tap("PopupAdSkip/BtnOk");
    Play().Tap("BtnPay");
    Play().Until("PopupNormal/BtnOk");
    EXPECT_TRUE(Driver::Reads("No more ads"));
    Play().Tap("PopupNormal/BtnOk");
    EXPECT_EQ(Goods(GoodsType::AdSkip), 1);
    EXPECT_TRUE(Driver::Reads("Once(1/1)"));
    // The limit is used up at 1/1, so the tap is answered with a message and no payment begins.
    Play().Tap(Label("No More Ads"));
    EXPECT_TRUE(Driver::Reads("cannot buy this again"));
    Play().Tap("PopupNormal/BtnOk");

    const std::int64_t diamonds = Goods(GoodsType::Dia);
    Play().Tap(Label("Month of Diamonds"));
    Play().Tap("PopupDailyPackage/BtnOk");
    Play().Tap("BtnPay");
    Play().Settle();
    // The package pays 100 at once. Its daily share is separate and comes by mail.
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 100);
    EXPECT_TRUE(Driver::Reads("28d left"));
    Play().Tap(Label("Month of Diamonds"));
    EXPECT_TRUE(Driver::Reads("cannot buy this again"));
}

TEST_F(ShopJourney, APackageShowsItsShipAndBringsIt) {
    // Counts on the server, both the ships in use and the stored ones, so the result does not
    // depend on where the new ship is put.
    const auto ships = [this] {
        std::size_t count = 0;
        Server().WithPlayer(UserDataManager::Instance().UserID, [&](server::Call& call) {
            count = call.Player.Ships.All().size() + call.Player.StoredShips.All().size();
        });
        return count;
    };
    const std::size_t before = ships();
    OpenMarket("TabPackage");
    Play().Tap("ProductItemInfoBtn");
    Play().Until("PopupPackageShopShipInfo");
    EXPECT_EQ(Driver::TextOf("TxtShipName"), TextData::GetItemTypeText(ItemType::Ships, 62));
    Play().Tap("PopupPackageShopShipInfo/BtnClose");

    Play().Tap(Label("Founder's Pack"));
    Play().Tap("BtnPay");
    Play().Tap("PopupNormal/BtnOk");
    EXPECT_EQ(ships(), before + 1);
    // The client's fleet is gathered from both places for the same reason, then searched for the
    // ship the info popup named, row 62.
    std::vector<ShipDataPtr> fleet = ShipManager::Instance().GetStorageShipDataList();
    for (const auto& [idx, ship] : ShipManager::Instance().ShipDataDic)
        fleet.push_back(ship);
    EXPECT_TRUE(std::ranges::any_of(fleet, [](const ShipDataPtr& ship) { return ship->TableIdx == 62; }));
}

TEST_F(ShopJourney, ATermPackagesDaysComeByMail) {
    OpenMarket("TabPackage");
    Play().Tap(Label("Month of Diamonds"));
    Play().Tap("PopupDailyPackage/BtnOk");
    Play().Tap("BtnPay");
    Play().Settle();
    UIManager::Instance().CloseAll(true);
    // Its first day, and the next one after a night.
    for (int day = 0; day < 2; ++day) {
        Play().Tap("BtnPost");
        Play().Until("ScrollPost");
        EXPECT_TRUE(Driver::Reads("Month of Diamonds"));
        // Noted anew each day, after the purchase's own 100 has arrived, so the difference is that
        // day's mail alone: 20.
        const std::int64_t diamonds = Goods(GoodsType::Dia);
        Play().Tap("BtnReceiveAll");
        Play().Tap("BtnYes");
        Play().Settle();
        EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 20);
        EXPECT_FALSE(Driver::Reads("Month of Diamonds"));
        // The next day's mail is looked for after a new start, so the clock moves first, then the
        // game is left and entered again.
        Clock::Advance(TimeSpan::FromDays(1));
        Quit();
        EnterTown();
    }
}

TEST_F(ShopJourney, ThePopUpOfferOpensByItselfAndClosesOnceBought) {
    Quit();
    EnterTown("Marco", true);
    // Once the news are put away, with no screen left open.
    Play().Back();
    Play().Until("PopupPackageShop/BtnBuy");
    EXPECT_TRUE(Driver::Reads("Builder's Bargain"));
    EXPECT_TRUE(Driver::Reads("5.98"));
    const std::int64_t gold = Goods(GoodsType::Gold);
    Play().Tap("PopupPackageShop/BtnBuy");
    Play().Tap("BtnPay");
    Play().Tap("PopupNormal/BtnOk");
    EXPECT_EQ(Goods(GoodsType::Gold), gold + 50000);
    EXPECT_FALSE(Driver::Sees("PopupPackageShop/BtnBuy"));
    // The purchase clears the offer's index, and 0 names no offer.
    EXPECT_EQ(UserDataManager::Instance().PopupPackageShopIdx, 0);
}

TEST_F(ShopJourney, AnOfferThatNamesNoRowClosesRatherThanBeingRead) {
    // 0 is the value for no offer, 123 an index without a row. In both cases the popup must close
    // itself, leaving none open.
    for (const int idx : {0, 123}) {
        UserDataManager::Instance().PopupPackageShopIdx = idx;
        PopupManager::Instance().Open<PopupPackageShop>();
        Play().Settle();
        EXPECT_EQ(PopupManager::Instance().GetPopupCnt(), 0);
    }
}

TEST_F(ShopJourney, ARefusedReceiptEndsTheWaitAndIsGrantedOnceAtTheNextStart) {
    OpenMarket("TabGoods");
    const std::int64_t diamonds = Goods(GoodsType::Dia);
    // Only one command is refused, so the purchase after it is served normally.
    Refuse("User/BuyShopIdx", 1);
    PayFor("US$2.99");
    Play().Tap("BtnOk");
    EXPECT_FALSE(InAppManager::Instance().IsPaymentWait);
    EXPECT_EQ(Pending(), 1u);

    // Later purchases work.
    PayFor("US$0.99");
    TakeRewards();
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 200);
    // The new purchase finishes its own receipt and leaves the refused one waiting.
    EXPECT_EQ(Pending(), 1u);

    Quit();
    EnterTown("Marco", true);
    Play().Until("PopupGetItem/BtnClose");
    // The start sends the waiting receipt again: 200 from the later purchase and 660 from the
    // refused one. The second start below must add nothing.
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 200 + 660);
    EXPECT_EQ(Pending(), 0u);
    Quit();
    EnterTown();
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 200 + 660);
}

TEST_F(ShopJourney, APurchaseCutOffAfterPayingIsGrantedOnceAtTheNextStart) {
    // The game is killed while it asks to try again: before the server heard of the receipt, or after it granted it.
    const struct {
        server::Fate Fate;
        const char* Price;
        std::int64_t Gain;
    } cases[] = {{server::Fate::CutBefore, "US$2.99", 660}, {server::Fate::CutAfter, "US$4.99", 1150}};
    for (const auto& cut : cases) {
        SCOPED_TRACE(cut.Price);
        OpenMarket("TabGoods");
        // Noted within the loop, because the second case starts with what the first one gained.
        const std::int64_t diamonds = Goods(GoodsType::Dia);
        // Only the purchase command meets the chosen fate; the others are served, so the game runs
        // on up to the payment.
        Server().Intercept([fate = cut.Fate](const std::string& command, const Json&) {
            return command == "User/BuyShopIdx" ? fate : server::Fate::Serve;
        });
        PayFor(cut.Price);
        Play().Until("PopupNormal/BtnYes");
        EXPECT_EQ(Pending(), 1u);
        Quit();

        EnterTown("Marco", true);
        Play().Settle();
        // For CutAfter the server had already granted the goods, so sending the receipt again must
        // not double them: 1150, not 2300.
        EXPECT_EQ(Goods(GoodsType::Dia), diamonds + cut.Gain);
        EXPECT_EQ(Pending(), 0u);
        Quit();
        EnterTown();
        EXPECT_EQ(Goods(GoodsType::Dia), diamonds + cut.Gain);
    }
}

TEST_F(ShopJourney, ARefusedReceiptIsSentAgainAtTheNextMarketOpeningAndNeverShownInTheLog) {
    // Guards the text, since log lines may come from another thread than the test's. Both are
    // declared before the subscription and so outlive it.
    std::mutex logMutex;
    std::string log;
    const auto subscription = base::Log::Subscribe([&](base::LogLevel, std::string_view line) {
        const std::scoped_lock lock(logMutex);
        log += line;
    });
    MyDebug::debugging = true;
    OpenMarket("TabGoods");
    const std::int64_t diamonds = Goods(GoodsType::Dia);
    Refuse("User/BuyShopIdx", 1);
    PayFor("US$2.99");
    Play().Tap("BtnOk");
    // The signature has to be taken while the receipt is pending, for the next market opening
    // finishes it.
    const auto receipt = Json::Parse(platform::Billing::Get().Pending().at(0).Receipt);
    const std::string signature = *(*receipt)["Signature"].IfText();
    Play().Back();
    Play().Tap("BtnMarket");
    TakeRewards();
    // The flag is static and would carry over into later tests, so it is lowered before the
    // checks.
    MyDebug::debugging = false;
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 660);
    EXPECT_EQ(Pending(), 0u);

    const std::scoped_lock lock(logMutex);
    // Shows that the purchase was logged at all. Without this, the missing signature below could
    // simply mean an empty log.
    EXPECT_THAT(log, testing::HasSubstr("nShopIDX:10003"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(signature)));
}

TEST_F(ShopJourney, AStoreReportOfAnotherProductNeverAnswersThePayment) {
    OpenMarket("TabGoods");
    const std::int64_t diamonds = Goods(GoodsType::Dia);
    WatchCommands();
    Play().Tap(Label("US$0.99"));
    // Reports a purchase of another product while the sheet for this one is still open. It must
    // neither send a command nor end the wait.
    platform::Billing::Get().OnPurchased.Invoke({"tessara.dia_3000", "elsewhere", "{}"});
    Play().Wait(1);
    EXPECT_EQ(Sent("User/BuyShopIdx"), 0);
    EXPECT_TRUE(InAppManager::Instance().IsPaymentWait);
    Play().Tap("BtnPay");
    TakeRewards();
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds + 200);
    // One command for the payment really made, and the first-purchase amount of 200 with it.
    EXPECT_EQ(Sent("User/BuyShopIdx"), 1);
}

} // namespace
} // namespace game
