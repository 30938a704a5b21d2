/*
 * Plays building production through the real buttons and checks the stock, the goods and the
 * building's record afterwards. A test first calls EnterWith, whose callback edits the player on
 * the server before play begins. Taps then drive the panel, while waits and clock advances let
 * runs, skills and videos come to their end. Prices are read from the screen before the tap that
 * pays them, so what is shown and what is charged are compared with each other.
 */
#include "base/Clock.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/ItemTableData.h"
#include "platform/desktop/PlaceholderAds.h"
#include "shell/hud/UIHud.h"
#include "tests/journeys/TownWithHut.h"
#include "town/overlays/UIGetItem.h"
#include "ui/PopupManager.h"

namespace game {
namespace {

// The digit also names the price text: TxtCommandPrice1 belongs to StartRun, TxtCommandPrice2 to
// FinishNow, TxtCommandPrice3 to Double and TxtCommandPrice5 to PayToExtend.
constexpr auto CannotStart = "BtnCommand0", StartRun = "BtnCommand1", FinishNow = "BtnCommand2", Double = "BtnCommand3",
               WatchAd = "BtnCommand4", PayToExtend = "BtnCommand5", UseSkill = "BtnCommand6";

struct ProductionJourney : TownWithHut {
    static std::int64_t Stock(int product) { return UserDataManager::Instance().GetUserItem(product)->Cnt; }
    // Two baits are the input of exactly one run: the start brings the stock from 2 to 0.
    static void GiveBait(server::Call& call) { call.Player.Products.Set(Bait, 2); }
    static std::vector<UIGetItem*> FlyingIcons() {
        auto icons = UIManager::Instance().UiRectTr->GetAllInChildren<UIGetItem>();
        // Landed icons stay in the tree but inactive, so without this filter the wait for an empty
        // list would not end.
        std::erase_if(icons, [](const UIGetItem* icon) { return !icon->IsActiveAndEnabled(); });
        return icons;
    }

    void TapAndSettle(const drive::Target& target) {
        Play().Tap(target);
        Play().Settle();
    }
    // The refusal is set before the tap so that it meets the command the tap sends. The popup is
    // put away and ServeAll called before returning, so that later taps are answered normally.
    void TapRefused(const drive::Target& target) {
        Refuse("");
        Play().Tap(target);
        Play().Tap("PopupNormal/BtnOk");
        ServeAll();
        Play().Frames(2);
    }
};

TEST_F(ProductionJourney, OneTapStartsARunAndItsHarvestFliesToTheHud) {
    EnterWith(GiveBait);
    EXPECT_TRUE(Driver::Sees("BtnNotice"));
    // A tap on the building itself starts the run here; StartRun is not pressed.
    TapAndSettle(HutName);
    EXPECT_EQ(Stock(Bait), 0);
    EXPECT_FALSE(Driver::Sees("BtnNotice"));
    EXPECT_TRUE(Driver::Sees(FinishNow));

    // Long enough for the run to end, so that BtnProduct is there to tap.
    Play().Wait(32);
    EXPECT_FALSE(Panel().IsActive());
    TapAndSettle("BtnProduct");
    EXPECT_EQ(Stock(Fish), 5);
    EXPECT_FALSE(Panel().IsActive()) << "the tap must not also reach what was under the notice";

    const std::vector<UIGetItem*> icons = FlyingIcons();
    // The order matters below: the fish come first and the experience second.
    ASSERT_EQ(icons.size(), 2);
    EXPECT_EQ(icons[0]->itemData, ItemData(ItemType::Products, Fish, 5));
    EXPECT_EQ(icons[1]->itemData, ItemData(GoodsType::UserExp, 5));
    // The pointers in icons were taken before the landing and are read after it for the final
    // positions. FlyingIcons would no longer return them.
    Play().Until([] { return FlyingIcons().empty(); }, "the landing");
    const Node& hud = UIManager::Instance().Hud->GetNode();
    EXPECT_TRUE(hud.Find("ObjStorageInfo")->WorldRect().Contains(icons[0]->GetNode().Position()));
    EXPECT_TRUE(hud.Find("TxtNickname")->Parent()->WorldRect().Contains(icons[1]->GetNode().Position()));
    // The hut waits again, so the notice is back although the bait is spent.
    EXPECT_TRUE(Driver::Sees("BtnNotice"));
}

TEST_F(ProductionJourney, ARunIsDoubledAndFinishedAtOnceForThePricesShown) {
    EnterWith(GiveBait);
    TapAndSettle("BtnNotice");
    const std::int64_t coins = Goods(GoodsType::LuckyCoin);
    // Both prices are read before either is paid, because the Double button disappears once it is
    // used.
    const int price = std::stoi(Driver::TextOf("TxtCommandPrice2")) + std::stoi(Driver::TextOf("TxtCommandPrice3"));
    TapAndSettle(Double);
    EXPECT_FALSE(Driver::Sees(Double));
    EXPECT_EQ(Driver::TextOf("TxtProduction"), "x10");
    TapAndSettle(FinishNow);
    EXPECT_EQ(Goods(GoodsType::LuckyCoin), coins - price);

    // Finishing at once only ends the run. The harvest, 5 fish doubled to 10, still has to be
    // collected.
    Play().Until("BtnProduct");
    TapAndSettle("BtnProduct");
    EXPECT_EQ(Stock(Fish), 10);
}

TEST_F(ProductionJourney, ARefusedStartDoublingOrFinishIsUndone) {
    EnterWith(GiveBait);
    // The tap on the hut is itself the start that is refused, so the record must go back to
    // waiting.
    TapRefused(HutName);
    EXPECT_EQ(HutRecord().TimeKind, TimeKind::Wait);
    EXPECT_TRUE(Driver::Sees("BtnNotice"));
    TapAndSettle(StartRun);
    // Kept so that the refused finish can be shown to leave the end time as it was.
    const DateTime end = HutRecord().KindEndTime;

    TapRefused(Double);
    EXPECT_EQ(Driver::TextOf("TxtProduction"), "x5");
    EXPECT_TRUE(Driver::Sees(Double));

    TapRefused(FinishNow);
    EXPECT_EQ(HutRecord().KindEndTime, end);
    EXPECT_FALSE(Driver::Sees("BtnProduct"));
}

TEST_F(ProductionJourney, MissingInputsAreBoughtUnlessSomethingBarsTheRun) {
    // Flour is milled from bought wheat. A bakery needs flour, which nobody sells.
    static constexpr int Mill = 2001, Bakery = 2002, Wheat = 2201;
    EnterWith([](server::Call& call) {
        // The second number gives both coordinates: the mill stands at 0, 0 and the bakery at 12,
        // 6, clear of each other.
        for (const auto& [row, x] : {std::pair(Mill, 0), {Bakery, 12}}) {
            server::Place(call, server::ItemType::Builds, row, server::LandKind::Tessara, {x, x / 2});
            call.Player.BuildTree.Set(row, 1);
        }
        // Missing bait alone does not bar a run, as the next test shows. The zero in the build
        // tree is what bars the hut.
        call.Player.BuildTree.Set(HutRow, 0);
        call.Player.Products.Set(Wheat, 1);
        call.Player.Products.Set(Bait, 0);
    });
    // The bakery's reason is expected to name the mill, where its flour comes from.
    const std::string mill = TextData::GetItemTypeText(ItemType::Builds, Mill);
    for (const auto& [building, reason] :
         {std::pair(HutName, TextData::GetText(TextCategory::Market, 89)), {"build_2003", mill}}) {
        Play().Tap(building);
        EXPECT_FALSE(Driver::Sees(StartRun));
        Play().Tap(CannotStart);
        EXPECT_TRUE(Driver::Reads(reason)) << reason;
        Play().Wait(2);
        Play().Back();
    }

    const std::int64_t gold = Goods(GoodsType::Gold);
    // Two wheat are bought on top of the one in stock.
    const std::int64_t price = 2 * TableDataManager::Instance().GetItemTableData(Wheat)->BuyItem.Cnt;
    Play().Tap("build_2002");
    EXPECT_EQ(Driver::TextOf("TxtCommandPrice1"), std::to_string(price));
    TapAndSettle(StartRun);
    EXPECT_EQ(Goods(GoodsType::Gold), gold - price);
    EXPECT_TRUE(Driver::Sees(FinishNow));
}

TEST_F(ProductionJourney, ANewPlayersMissingBaitIsPricedAndChargedAsShown) {
    EnterWith([](server::Call& call) { call.Player.Products.Set(Bait, 0); });
    const std::int64_t price = TableDataManager::Instance().GetItemTableData(Bait)->BuyItem.Cnt;
    // With a price of 0 the comparisons below would hold even if nothing were charged.
    ASSERT_GT(price, 0);
    const std::int64_t gold = Goods(GoodsType::Gold);
    Play().Tap(HutName);
    EXPECT_EQ(Driver::TextOf("TxtCommandPrice1"), std::to_string(2 * price));
    TapAndSettle(StartRun);
    EXPECT_EQ(Goods(GoodsType::Gold), gold - 2 * price);
    // The bought bait goes straight into the run and none is left over.
    EXPECT_EQ(Stock(Bait), 0);
    EXPECT_EQ(HutRecord().TimeKind, TimeKind::InProgress);
}

TEST_F(ProductionJourney, ASkillRunsUntilItsTimeIsOverAndIsThenExtended) {
    constexpr int Starter = 401;
    constexpr auto StarterName = "deco_3011";
    EnterWith([](server::Call& call) {
        server::Place(call, server::ItemType::Decos, Starter, server::LandKind::Tessara, {1, 1});
    });
    Play().Tap(StarterName);
    TapAndSettle(UseSkill);
    // The skill is used on the decoration, but it is the hut that starts to work.
    EXPECT_EQ(HutRecord().TimeKind, TimeKind::InProgress);

    Clock::Advance(TimeSpan::FromHours(25));
    Play().Tap(StarterName);
    EXPECT_TRUE(Driver::Sees(WatchAd));
    // Read before the refused attempt, so the single price subtracted at the end also shows that
    // the refusal cost nothing.
    const std::int64_t diamonds = Goods(GoodsType::Dia);
    const int price = std::stoi(Driver::TextOf("TxtCommandPrice5"));
    TapRefused(PayToExtend);
    TapAndSettle(PayToExtend);
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds - price);
    EXPECT_TRUE(Driver::Sees(UseSkill));
}

TEST_F(ProductionJourney, AVideoWatchedToItsEndExtendsEitherSkillForFree) {
    EnterWith([](server::Call& call) {
        // Integer division puts the first decoration at 1, 0 and the second at 12, 6.
        for (const auto& [row, x] : {std::pair(401, 1), {402, 12}})
            server::Place(call, server::ItemType::Decos, row, server::LandKind::Tessara, {x, x / 2});
    });
    // One advance runs out the time of both skills, so the loop finds each of them ready to be
    // extended.
    Clock::Advance(TimeSpan::FromHours(25));
    const std::int64_t diamonds = Goods(GoodsType::Dia);
    for (const auto decoration : {"deco_3011", "deco_3012"}) {
        Play().Tap(decoration);
        Play().Tap(WatchAd);
        Play().Until("BtnAdSkip");
        Play().Wait(platform::PlaceholderAds::VideoSeconds);
        Play().Tap("BtnAdDone");
        Play().Until(UseSkill);
        EXPECT_FALSE(Driver::Sees(WatchAd)) << decoration;
        // Closes this decoration's panel before the next one is tapped.
        Play().Back();
    }
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds);
}

} // namespace
} // namespace game
