/*
 * Spends points, gold and diamonds in the market's tabs: the building tree, buildings, decorations
 * and land. Grant puts goods into the player's account on the server, OpenMarket leads to a tab,
 * and the tests then tap cards by the text on them. Entering the town again loads the saved state,
 * which shows that a purchase was kept and not just drawn.
 */
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "server/LocalServer.h"
#include "server/town/Levels.h"
#include "tests/support/GameTest.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"

namespace game {
namespace {

constexpr int Hut = 1001, Sawmill = 1002, GeraniumPot = 101;

class MarketJourney : public GameTest {
protected:
    // The town is entered before a test's body runs, because the balances read there need a loaded
    // player.
    MarketJourney() { EnterTown(); }

    // Credits the goods directly on the server. The game does not learn of it by itself, so the
    // town is entered again to load the new balances.
    void Grant(std::initializer_list<std::pair<server::GoodsType, int>> goods) {
        Server().WithPlayer(UserDataManager::Instance().UserID, [&](server::Call& call) {
            for (const auto& [kind, amount] : goods)
                server::Earn(call, kind, amount);
        });
        EnterTown();
    }
    void OpenMarket(const char* tab) {
        // BtnMenu doubles as the sign that the town is ready for input, also after a purchase or a
        // placement.
        Play().Until("BtnMenu");
        if (!Driver::Sees("BtnMarket"))
            Play().Tap("BtnMenu");
        Play().Tap("BtnMarket");
        Play().Tap(tab);
    }
    // Raises a node by one level. At a node's first level PopupNewBuild follows, which the caller
    // must close. Later levels bring no such window.
    void Research(int node) {
        Play().Tap(Format("tree_{0}", node));
        Play().Tap("BtnUpgrade");
        Play().Settle();
    }
    // Buys with gold and expects the announcement of the new size, so it suits purchases that
    // succeed.
    void BuyLand(const drive::Target& card, std::string_view announcement) {
        Play().Tap(card);
        Play().Tap("BtnBuyGold");
        Play().Until("BtnOk");
        EXPECT_TRUE(Driver::Reads(announcement));
        Play().Tap("BtnOk");
    }

    static std::int64_t Goods(GoodsType goods) { return UserDataManager::Instance().GetUserGoods(goods)->Cnt; }
    static std::int64_t NodeLevel(int node) {
        return UserDataManager::Instance().GetUserBuildTree(ProductTypeOf(node), node)->Cnt;
    }
    static int Copies(ItemType type, int row) { return BuildingManager::Instance().GetBuildCntAll(type, row); }
};

TEST_F(MarketJourney, RaisesTheTreeAndResetsItForDiamonds) {
    Grant({{server::GoodsType::BuildTreePoint, 1}});
    OpenMarket("TabBuildTree");
    Research(Hut);
    Play().Tap("PopupNewBuild/BtnOk");
    Research(Hut);
    Research(Sawmill);
    Play().Tap("PopupNewBuild/BtnOk");
    // Two levels of the hut and one of the sawmill add up to 3. They use up the granted point and
    // the two that the player already had.
    EXPECT_EQ(Driver::TextOf("TxtTreePoint0"), "Lv.3");
    EXPECT_EQ(Driver::TextOf("TxtOwnBuildTreePoint"), "0");

    EnterTown();
    EXPECT_EQ(NodeLevel(Hut), 2);
    const auto diamonds = Goods(GoodsType::Dia);
    OpenMarket("TabBuildTree");
    Play().Tap("BtnReset");
    Play().Tap("BtnYes");
    Play().Settle();
    // The reset takes the hut from level 2 to 0 and gives back all three points, for three
    // diamonds.
    EXPECT_EQ(Driver::TextOf("tree_1001/TxtPointCnt"), "Lv.0");
    EXPECT_EQ(Driver::TextOf("TxtOwnBuildTreePoint"), "3");
    EXPECT_EQ(Goods(GoodsType::Dia), diamonds - 3);

    // With no points spent a second reset is turned down with a message.
    Play().Tap("BtnReset");
    Play().Until("BtnOk");
    EXPECT_TRUE(Driver::Reads("not spent any"));
}

TEST_F(MarketJourney, ALockedBuildingIsResearchedBoughtAndPlaced) {
    const auto gold = Goods(GoodsType::Gold);
    OpenMarket("TabBuildings");
    Play().Tap(Label{"Fisherman's Hut"});
    // Saying yes at the locked hut leads to the tree, where it can be researched at once.
    Play().Tap("BtnYes");
    Research(Hut);
    Play().Tap("PopupNewBuild/BtnOk");
    Play().Tap("TabBuildings");
    Play().Tap("UIMarketBuildingListItem0");
    Play().Tap(Label{"110"});
    Play().Tap("BtnBuild");
    // The first hut is also the first errand, which pays 100 gold.
    Play().Tap("PopupQuestResult/BtnOk");
    Play().Settle();

    EnterTown();
    EXPECT_EQ(Copies(ItemType::Builds, Hut), 1);
    // The price of 110 and the errand's 100 leave the player 10 gold poorer.
    EXPECT_EQ(Goods(GoodsType::Gold), gold - 110 + 100);
}

TEST_F(MarketJourney, ADecorationGoesStraightToPlacement) {
    const auto gold = Goods(GoodsType::Gold);
    const int pots = Copies(ItemType::Decos, GeraniumPot);
    OpenMarket("TabDecos");
    Play().Tap(Label{"Box Hedge"});
    Play().Until("BtnOk");
    EXPECT_TRUE(Driver::Reads("level is not high enough"));
    Play().Tap("BtnOk");

    Play().Tap(Label{"Geranium Pot"});
    Play().Tap("BtnBuild");
    // The second pot is the errand of the colour for the houses, which pays 180 gold.
    Play().Tap("PopupQuestResult/BtnOk");
    // Cancelling ends the placement but does not take back the pot already built: it still counts
    // and its 30 gold stay spent.
    Play().Tap("BtnCancel");
    Play().Until("BtnMenu");
    EXPECT_EQ(Copies(ItemType::Decos, GeraniumPot), pots + 1);
    EXPECT_EQ(Goods(GoodsType::Gold), gold - 30 + 180);
}

TEST_F(MarketJourney, ExpandsTheLandAfterARefusalThatChangedNothing) {
    Grant({{server::GoodsType::DevExp, 40}});
    const auto gold = Goods(GoodsType::Gold);
    Refuse("Build/BuyLand", 1);
    OpenMarket("TabLands");
    Play().Tap(Label{"500"});
    Play().Tap("BtnBuyGold");
    Play().Tap("BtnOk");
    // The refused purchase leaves the land at 16 cells. That it cost nothing shows at the end,
    // where two attempts have taken 500 gold once.
    EXPECT_EQ(GridManager::Instance().CellWidth, 16);

    BuyLand(Label{"500"}, "Tessara now measures 20x20!");
    Play().Until("BtnMenu");
    EXPECT_EQ(GridManager::Instance().CellWidth, 20);
    EXPECT_EQ(Goods(GoodsType::Gold), gold - 500);
}

TEST_F(MarketJourney, BuysTheSecondLandAndBuildsOnIt) {
    Grant({{server::GoodsType::DevExp, 1830}, {server::GoodsType::Gold, 5000}});
    OpenMarket("TabLands");
    // The second land's card lies further down, so the list is scrolled before the tap.
    Play().Wheel(-3);
    BuyLand(Label{"5,000"}, "Lido now measures 20x20!");
    Play().Tap("BtnLandSwitch");
    // An assertion that stops the test, because on the wrong land the steps below would prove
    // nothing.
    ASSERT_EQ(GridManager::Instance().SelectLandKind, LandKind::Lido);
    EXPECT_EQ(GridManager::Instance().CellWidth, 20);

    OpenMarket("TabDecos");
    Play().Tap(Label{"Geranium Pot"});
    Play().Tap("BtnBuild");
    Play().Settle();
    EnterTown();
    // Counts on the second land alone, after a reload, so a pot saved to the first land would not
    // pass.
    EXPECT_EQ(BuildingManager::Instance().GetBuildCnt(ItemType::Decos, GeraniumPot, LandKind::Lido), 1);
}

} // namespace
} // namespace game
