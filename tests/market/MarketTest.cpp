/*
 * Checks the market screen against a scripted server: which tab opens, which rows are listed and
 * in what order, what each card reads, and why a purchase or a research step is refused. Most
 * tests put amounts and levels directly into the client's user data, open a tab with GoTo, act on
 * a card or node, and read the popup or label that results. Whatever is changed after the market
 * was opened needs Reopen or a fresh GoTo before the page is read. Replies are given by hand, so a
 * test decides when they arrive.
 */
#include "data/rows/AdInfoData.h"
#include "data/rows/BuildTreeTableData.h"
#include "data/rows/BuildingBaseData.h"
#include "data/rows/LandTableData.h"
#include "engine/canvas/Layout.h"
#include "market/UIGoodstListItem.h"
#include "market/UIMarket.h"
#include "tests/support/ScriptedTown.h"
#include "tests/support/TableRows.h"
#include "town/market/BuildTreeRules.h"
#include "town/market/UIBuildTreeListItem.h"
#include "town/market/UIMarketListPage.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Levels = std::map<int, int>;

// Nine points in all, one short of the ten that open the next group; the set below adds the tenth.
const Levels NineBasicPoints{{1001, 3}, {1002, 3}, {1003, 3}};
const Levels TenBasicPoints{{1001, 3}, {1002, 3}, {1003, 3}, {1004, 1}};

class MarketTest : public ScriptedTown {
protected:
    static UIMarket& Market() { return *Handle<UIMarket>(UIMarket::Instance()); }
    static MarketTab ShownTab() { return static_cast<MarketTab>(Market().SelectMaretTab); }
    // The page of the shown tab, taken from the content list by the same number that selects the
    // tab.
    static Node& Page() { return Market().marketContentList.at(Market().SelectMaretTab)->GetNode(); }
    static UIMarketListPage& List() { return *Page().Get<UIMarketListPage>(); }
    static std::string TextOf(Node& owner, std::string_view name) { return owner.Find(name)->Get<Text>()->GetText(); }
    // The text is read before the popups close, since it goes away with them.
    static std::string Dismiss() {
        std::string text = PopupText();
        PopupManager::Instance().CloseAll();
        return text;
    }

    // Frames run before closing so that a scroll just made has taken effect, and after opening so
    // that the new page is filled before it is read.
    void Reopen() {
        Frames(2);
        UIManager::Instance().CloseAll(false);
        UIManager::Instance().OpenUI<UIMarket>(UIManager::Hash("path", "Market"));
        Frames(2);
    }
    /// Scrolls to the row at that place of the shown list.
    UIMarketListItem& Card(int place) {
        // After the scroll a frame passes for the rows to be filled. The card is then chosen by
        // the data it shows, not by its index among the row objects, and a missing one throws
        // because a reference has to be returned.
        List().ScrollRectMarket->set_SelectListScrollValue(place);
        Frames(1);
        for (auto* card : List().ScrollRectMarket->Rows<UIMarketListItem>()) {
            if (card->IsView() && card->BuildingBaseData == List().marketDataList.at(place))
                return *card;
        }
        throw std::runtime_error("No card shows that row");
    }
    // A row that is not listed gives the size of the list, one past its last place; the sale
    // window test uses this to show absence.
    static int PlaceOfRow(int idx) {
        const auto& rows = List().marketDataList;
        return static_cast<int>(std::ranges::find_if(rows, [&](const auto& row) { return row->Idx == idx; }) -
                                rows.begin());
    }

    // Replaces the whole tree: a building that the map leaves out is set to level 0, so nothing
    // carries over from an earlier case. Only the client's data changes, and no command is sent.
    static void SetTree(const Levels& levels) {
        for (const auto& row : TableDataManager::Instance().GetBuildingBaseDataList(ItemType::Builds))
            User().GetUserBuildTree(ProductTypeOf(row->Idx), row->Idx)->Cnt = ValueOr(levels, row->Idx, 0);
    }
    static RowPtr<BuildTreeTableData> TreeNode(int idx) {
        return TableDataManager::Instance().GetBuildTreeTableData(ProductTypeOf(idx), idx);
    }
};

TEST_F(MarketTest, ReopensWhereAListWasLeftScrolledAndOtherwiseOnTheBuildings) {
    Enter({});
    UIMarket::GoTo(MarketTab::Decos);
    Card(5);
    Reopen();
    EXPECT_EQ(ShownTab(), MarketTab::Decos);
    // Five cards along at 300 each puts the content at -1500.
    EXPECT_FLOAT_EQ(List().ScrollRectMarket->Content().AnchoredPosition().x, -1500);

    UIMarket::GoTo(MarketTab::BuildTree);
    Reopen();
    EXPECT_EQ(ShownTab(), MarketTab::Buildings);

    UIMarket::GoTo(MarketTab::Lands);
    // Scrolled away and back to the start, a list no longer counts as left scrolled, so the
    // buildings are shown.
    Card(3);
    Card(0);
    Reopen();
    EXPECT_EQ(ShownTab(), MarketTab::Buildings);
}

TEST_F(MarketTest, AVisitorCanTouchOnlyTheGoodsTab) {
    Enter({});
    User().UserMode = false;
    Reopen();
    std::vector<bool> live;
    for (const auto& tab : Market().ToggleMarketList)
        live.push_back(tab->Interactable());
    EXPECT_THAT(live, ElementsAre(false, false, false, false, false, true, false));
}

TEST_F(MarketTest, ANodeSaysWhatItGivesOrWhatItLacks) {
    struct Case {
        Levels Tree;
        int Node;
        std::string Reads;
        // The group whose points or levels are lacking; the default stands for a node that lacks
        // nothing.
        ProductType Blinks = ProductType::None;
    };
    // Pairs of cases sit on either side of a limit: node 1004 asks for 5 points, so 2 + 2 = 4 is
    // refused and 3 + 2 = 5 is ready; node 2001 asks for 10, so 9 is refused and 10 is ready.
    const Case cases[] = {
        {{}, 1001, "[Fisherman's Hut] Ready to research\n- Benefit 1 : Lets you build the Fisherman's Hut"},
        {{}, 1001, "Bait on sale in the Store"},
        {{{1001, 2}}, 1001, "[Lv.2] Building limit : 2, production 10% quicker</color>\n[Lv.3]"},
        {{{1001, 2}}, 1001, "Building limit : 3, production 15% quicker"},
        {{{1001, 1}}, 1002, "Fisherman's Hut at Lv.<color=#FF0000FF>2</color>", ProductType::Basic},
        {{{1001, 2}, {1002, 2}}, 1004, "Put <color=#FF0000FF>5</color> points into Basics", ProductType::Basic},
        {{{1001, 3}, {1002, 2}}, 1004, "Ready to research"},
        {{{1001, 3}, {1002, 3}, {1003, 2}, {1004, 2}, {1005, 2}}, 1006, "Benefit 2 : None"},
        {NineBasicPoints, 2001, "<color=#FF0000FF>10</color> points into Basics\n- Requirement 2 : None",
         ProductType::Basic},
        {TenBasicPoints, 2001, "Ready to research"},
        {TenBasicPoints, 2002, "points into Food", ProductType::Food},
    };
    Enter({});
    for (const Case& c : cases) {
        SetTree(c.Tree);
        const auto description = build_tree::Describe(*TreeNode(c.Node));
        EXPECT_THAT(description.Text, HasSubstr(c.Reads));
        EXPECT_EQ(description.Lacking, c.Blinks) << c.Reads;
    }
}

TEST_F(MarketTest, MissingRowsLeaveOutOnlyTheClausesThatNeedThem) {
    Enter({});
    TableDataManager::Instance().Init();
    Load(ReferenceDBType::Build_Trees, "[[1001,1,1,0,0]]");
    // There are rows for levels 1 and 3 but none for level 2, and the expected text goes straight
    // on to Lv.3.
    Load(ReferenceDBType::Build_Trees_Level, "[[1,1,0,0],[3,3,25,0]]");
    UIMarket::GoTo(MarketTab::BuildTree);
    Click(Page(), "tree_1001");
    EXPECT_THAT(TextOf(Page(), "TxtBuildTreeDesc"),
                HasSubstr("(max. 1)</color>\n\n<color=#FFF466>[Lv.3] Building limit : 3</color>"));
}

TEST_F(MarketTest, ARaiseThatCannotBeMadeSaysWhyAndSendsNothing) {
    struct Case {
        Levels Tree;
        int Points;
        int Node;
        std::string Says;
    };
    // The order of the reasons shows here: a mastered node says so even with no points left, and
    // the cases about requirements hold a point so that its lack is not what gets reported.
    const Case cases[] = {
        {{}, 1, 0, "First pick"},
        {{{1001, 3}}, 0, 1001, "already mastered"},
        {{}, 0, 1001, "no Craft Points left"},
        {{{1001, 1}}, 1, 1002, "must reach Lv.2"},
        {{{1001, 2}, {1002, 2}}, 1, 1004, "more points into Basics"},
        {NineBasicPoints, 1, 3001, "Crafts opens once you have put 10 points into Basics"},
    };
    Enter({});
    for (const Case& c : cases) {
        SetTree(c.Tree);
        Give("user_goods", GoodsType::BuildTreePoint, c.Points);
        // A fresh market drops the node chosen in the case before, which the case with node 0
        // needs.
        Reopen();
        UIMarket::GoTo(MarketTab::BuildTree);
        if (c.Node != 0) {
            // The thousands of a node's number give its group, counted from zero: 3001 / 1000 - 1
            // = 2. The page is brought there before the node is clicked.
            Market().set_MoveScroll(c.Node / 1000 - 1);
            Click(Page(), Format("tree_{0}", c.Node));
        }
        Click(Page(), "BtnUpgrade");
        EXPECT_THAT(Dismiss(), HasSubstr(c.Says));
        EXPECT_TRUE(SentNothing()) << c.Says;
    }
}

TEST_F(MarketTest, PointsThatAReplyMadeHugeAreSummedForTheResetWithoutOverflowing) {
    Enter({});
    SetTree({{1001, 2'000'000'000}, {2001, 2'000'000'000}});
    UIMarket::GoTo(MarketTab::BuildTree);
    EXPECT_EQ(TextOf(Page(), "TxtTreePoint1"), "Lv.2000000000");
    // The sum of 4,000,000,000 lies above 2,147,483,647, the largest 32-bit signed integer, so it
    // has to be added up in a wider type.
    EXPECT_EQ(TextOf(Page(), "TxtRestPrice"), "4000000000");
}

/// A count of watched ads that a reply damaged leaves between none and the day's views to watch.
TEST_F(MarketTest, TheFreeDiamondsCountTheirViewsLeftWhateverTheCountWatched) {
    Enter({});
    const auto ad = TableDataManager::Instance().GetAdInfoData(ADKind::ShopDia);
    ASSERT_TRUE(ad);
    const int daily = ad->DailyCnt;
    // One view watched leaves one fewer than the day's number. A hugely negative count is treated
    // as none watched, and a huge one as all of them, so the figure stays between 0 and the daily
    // number.
    for (const auto& [watched, left] :
         {std::pair{1, daily - 1}, {std::numeric_limits<int>::min(), daily}, {std::numeric_limits<int>::max(), 0}}) {
        SCOPED_TRACE(watched);
        const Json record = Json::Map({{"AdKnd", ADKind::ShopDia}, {"ShowCnt", watched}});
        User().RecvServerData(Json::Map({{"user_ads", Json::Map({{"1", record}})}}));
        Reopen();
        UIMarket::GoTo(MarketTab::Goods);
        std::vector<std::string> shown;
        for (UIGoodstListItem* card : Page().GetAllInChildren<UIGoodstListItem>()) {
            if (card->IsVideo())
                shown.push_back(TextOf(card->GetNode(), "TxtRemainAdCnt"));
        }
        ASSERT_FALSE(shown.empty());
        EXPECT_THAT(shown.front(), HasSubstr(Format("{0}/{1}", left, daily)));
    }
}

TEST_F(MarketTest, ARaiseIsAppliedEvenIfTheMarketHasClosed) {
    Enter({});
    SetTree({});
    Give("user_goods", GoodsType::BuildTreePoint, 1);
    UIMarket::GoTo(MarketTab::BuildTree);
    Click(Page(), "tree_1001");
    Click(Page(), "BtnUpgrade");
    // The screen is gone before the reply arrives, so handling the reply must not depend on it.
    UIManager::Instance().CloseAll(false);
    Answer("BdTreeUp", Count("user_build_trees", Hut, 1));
    EXPECT_EQ(build_tree::LevelOf(*TreeNode(Hut)), 1);
}

TEST_F(MarketTest, BuildingsThatCanBeBuiltComeFirstAndCountTheStoredOnes) {
    Enter({Workshop(1, Hut, 0, 0), Workshop(2, Hut, 4, 0), Stored(1, ItemType::Builds, Hut, 1),
           Workshop(3, Cooperage, 8, 0)});
    SetTree({{Hut, 3}, {Cooperage, 1}});
    UIMarket::GoTo(MarketTab::Buildings);
    EXPECT_EQ(PlaceOfRow(Cooperage), 1);
    // Two huts in the town and one in storage make 3, the limit at level 3.
    EXPECT_EQ(TextOf(Card(0).GetNode(), "TxtBuildingCnt"), "3/3");
    Card(0).OnClickItem();
    EXPECT_EQ(Dismiss(), "You have already placed as many of these as you may.");

    // Answering yes leads to the research tab, so the buildings are opened again for each card.
    // The first card is not in this loop: its hut is at the top level, and more research would not
    // help.
    for (const auto& [place, says] : {std::pair{1, "More research raises the limit"}, {2, "researched the Sawmill"}}) {
        UIMarket::GoTo(MarketTab::Buildings);
        Card(place).OnClickItem();
        EXPECT_THAT(PopupText(), HasSubstr(says));
        TopPopup()->OnClickYes();
        EXPECT_EQ(ShownTab(), MarketTab::BuildTree);
    }
}

TEST_F(MarketTest, AFullLandLeadsToTheExpansions) {
    Enter({Workshop(1, Hut, 0, 0)}, 4);
    UIMarket::GoTo(MarketTab::Decos);
    Card(PlaceOfRow(Shrub)).OnClickItem();
    EXPECT_THAT(PopupText(), HasSubstr("no room"));
    TopPopup()->OnClickYes();
    EXPECT_EQ(ShownTab(), MarketTab::Lands);
    // The town never went into build mode for an item that has no place to stand.
    EXPECT_EQ(Main::Instance().State, MainState::Town);
}

TEST_F(MarketTest, OnlyDecorationsInsideTheirSaleWindowAreListed) {
    Enter({});
    Load(ReferenceDBType::BuildBuyTm,
         Format(R"([[3,101,"{0}","{1}"],[3,102,"{1}","{2}"]])", In(-60), In(11000), In(99000)));
    UIMarket::GoTo(MarketTab::Decos);
    EXPECT_EQ(PlaceOfRow(102), std::ssize(List().marketDataList));
    EXPECT_EQ(TextOf(Card(PlaceOfRow(Shrub)).GetNode(), "BuyTimeLeftTxt"), "3h");
}

TEST_F(MarketTest, ASkillDecorationIsFreeUntilItsKindHasRun) {
    Enter({Deco(1, Starter, 0, 0)});
    Town().RecvServerDataSpecialDecoTimes(Json::Map({{"3", Json::Map({{"DcKnd", 3}, {"ChkETm", In(600)}})}}));
    // With the decoration itself gone, only the record that its kind has run can be what makes it
    // cost Diamonds.
    Town().RemoveBuilding(BuildingManager::GetBuildingKey(ItemType::Decos, 1));
    UIMarket::GoTo(MarketTab::Decos);
    Card(PlaceOfRow(Starter)).OnClickItem();
    EXPECT_THAT(Dismiss(), HasSubstr("Not enough Diamonds"));

    // This kind has no such record, so it is still free and a click goes straight to building.
    EXPECT_EQ(TextOf(Card(PlaceOfRow(Harvester)).GetNode(), "TxtPrice"), "Free");
    Card(PlaceOfRow(Harvester)).OnClickItem();
    EXPECT_EQ(Main::Instance().State, MainState::Build);
}

TEST_F(MarketTest, ALandThatCannotBeBoughtSaysWhy) {
    struct Case {
        int Rank;
        int Gold;
        int Place;
        std::string Says;
    };
    // Gold is plentiful in the first three cases, so each refusal has its own cause; in the last
    // the rank suffices and only the Gold falls short.
    const Case cases[] = {
        {1, 9999, 0, "already reached this size"},
        {1, 9999, 1, "Town Rank is too low"},
        {3, 9999, 2, "the size before first"},
        {3, 499, 1, "Not enough Gold"},
    };
    Enter({});
    for (const Case& c : cases) {
        User().GetUserGoods(GoodsType::DevLevel)->Cnt = c.Rank;
        User().GetUserGoods(GoodsType::Gold)->Cnt = c.Gold;
        Reopen();
        UIMarket::GoTo(MarketTab::Lands);
        Card(c.Place).OnClickItem();
        EXPECT_THAT(Dismiss(), HasSubstr(c.Says));
    }
    // Each card names the rank at which its size opens.
    const auto& row = *List().marketDataList.at(1).As<LandTableData>();
    EXPECT_EQ(TextOf(Card(1).GetNode(), "TxtDevName"), TextData::GetItemTypeText(ItemType::DevLvNm, row.OpenDevLevel));
}

TEST_F(MarketTest, EveryCardFitsItsTextsInEveryLanguage) {
    Enter({});
    for (const auto language :
         {LanguageCode::ko, LanguageCode::en, LanguageCode::ja, LanguageCode::zh_cn, LanguageCode::zh_tw}) {
        Main::Instance().LanguageCode = language;
        // The texts are loaded again for the new language, and the market is then reopened so that
        // its cards are made with them.
        TextData::Init();
        Reopen();
        for (const MarketTab tab : {MarketTab::Buildings, MarketTab::Decos, MarketTab::Lands}) {
            UIMarket::GoTo(tab);
            for (int place = 0; place < std::ssize(List().marketDataList); ++place) {
                Node& card = Card(place).GetNode();
                // The layout is brought up to date first, so that each label is measured at its
                // final size. Labels that are switched off are not held to fit.
                Layout::Rebuild(card);
                for (Text* label : card.GetAllInChildren<Text>())
                    EXPECT_TRUE(!label->IsActiveAndEnabled() || label->Fits()) << label->GetText();
            }
        }
    }
}

} // namespace
} // namespace game
