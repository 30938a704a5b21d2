/*
 * Drives the interface as a player would, with taps, drags, typing and waiting through the play
 * driver, and reads back the labels and nodes on show. The fixture registers two screens, A and B,
 * from one template, whose SampleScreen component gives the tests buttons and three lists. Tests
 * open them through UIManager, put popups above them through PopupManager, and collect the popups'
 * answers in one list. The list tests count how often cells are filled, to hold the pools to their
 * size.
 */
#include "core/Main.h"
#include "core/ResourceManager.h"
#include "core/Settings.h"
#include "core/TextData.h"
#include "data/ItemData.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/host/Engine.h"
#include "engine/resources/TemplateLibrary.h"
#include "tests/support/Driver.h"
#include "tests/support/MainScene.h"
#include "ui/AllScriptEnableData.h"
#include "ui/LoadingManager.h"
#include "ui/ToastMsgManager.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"
#include "ui/lists/UIItemListItem.h"
#include "ui/lists/UIScroll.h"
#include "ui/popups/PopupInputField.h"
#include "ui/popups/PopupNormal.h"
#include "ui/popups/PopupTime.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using drive::Driver;
using drive::Label;
using testing::ElementsAre;

struct SampleScreen : UIBase {
    // The base opens first, then the buttons get their actions. The close button goes through
    // OnClickCloseUI, so a tap on it takes the screen off the stack as CloseUI does.
    void Open() override {
        UIBase::Open();
        BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
        BtnCount->AddOnPointClick([this] { ++Clicks; });
    }

    // The bound names have to match the names in the template that the fixture's constructor adds.
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnCount{this, "BtnCount"};
    Bound<RecycleScrollRect> List{this, "List"};
    Bound<UIScroll> Strip{this, "Strip"};
    Bound<RecycleScrollRect> Lines{this, "Lines"};
    int Clicks = 0;
};
// Lets the template's class="SampleScreen" find this component by its name.
REGISTER_COMPONENT(SampleScreen);

/// The main scene, with the title sequence held back.
struct InterfaceTest : MainSceneTest {
    InterfaceTest() {
        // Both screens share one layout, so a test that has them both open names the screen in the
        // path, as in "B/BtnClose".
        for (const char* name : {"A", "B"}) {
            Resources::Get().Templates().Add(Format("Prefabs/UI/{0}", name), R"(
                <Screen class="SampleScreen">
                  <Button name="BtnCount"/>
                  <RecycleList name="Strip" type="UIScroll" horizontal="true" bar="false" height="100" width="1000"/>
                  <RecycleList name="List" grow="1" cellSize="170 180" spacing="10" cellsPerLine="8"/>
                  <RecycleList name="Lines" anchor="top-left" width="400" height="300" cellSize="400 100" spacing="0 10"/>
                </Screen>)");
        }
    }

    SampleScreen& Open(const char* name) {
        UIManager::Instance().OpenUI(name, {});
        // The cast is to a reference, so it throws if the screen on top is not a SampleScreen, and
        // the test stops there.
        return dynamic_cast<SampleScreen&>(*UIManager::Instance().GetUIBaseNow());
    }

    PopupResultDel Record() {
        // Writes the result's name followed by the attached text, so "Ok" with the text abc is
        // stored as "Okabc". The callback holds the fixture's address and must not outlive the
        // test.
        return [this](PopupResult result, const std::any& param) {
            answers.push_back(EnumName(result) + Attached<std::string>(param));
        };
    }

    /// A timed notice of that many rewards of gold, of 701, 702 and on, and its list.
    static RecycleScrollRect& OpenGoldRewards(int count) {
        PopupData rewards("rewards");
        std::vector<ItemData> gold;
        for (int i = 1; i <= count; ++i)
            gold.emplace_back(GoodsType::Gold, 700 + i);
        rewards.PopupObject = gold;
        return *PopupManager::Instance()
                    .Open<PopupTime>(rewards)
                    ->GetNode()
                    .Find("ScrollRewards")
                    ->Get<RecycleScrollRect>();
    }

    std::vector<std::string> answers;
};

TEST_F(InterfaceTest, AScreenThatIsStackedTwiceLivesUntilItsLastClose) {
    UIManager& screens = UIManager::Instance();
    // Handles, not references, because both screens are destroyed during the test and a handle
    // then reads as false.
    const Handle<SampleScreen> a = &Open("A"), b = &Open("B");
    EXPECT_FALSE(a->IsActive());
    Open("A");
    // The stack is now A, B, A with a single A in it. Opening it again brings the same screen up
    // and leaves B active below.
    EXPECT_TRUE(a->IsActive() && b->IsActive());

    screens.CloseUI();
    // Closing the upper entry just hides A, as the lower one still needs it. It goes when that one
    // is closed too.
    EXPECT_FALSE(a->IsActive());
    play.Tap("B/BtnClose");
    EXPECT_FALSE(b);
    play.Tap("A/BtnClose");
    EXPECT_FALSE(a);

    screens.OpenUI("Nowhere", {});
    EXPECT_EQ(screens.get_UIStackCount(), 0);
    EXPECT_EQ(PopupManager::Instance().Open("Nowhere", {}), nullptr);
    // One fault for the unknown screen and one for the unknown popup, and neither leaves anything
    // on a stack.
    EXPECT_EQ(Faults::Take().size(), 2u);

    Resources::Get().Templates().Add("Prefabs/UI/Odd/NoScreen", R"(<Column><Button name="BtnStray"/></Column>)");
    screens.OpenUI("NoScreen", UIManager::Hash("path", "Odd"));
    EXPECT_EQ(screens.get_UIStackCount(), 0);
    // The template has a button but no screen component, so what was made from it has to be
    // cleared away again.
    EXPECT_FALSE(Driver::Sees("BtnStray"));
    EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("Prefabs/UI/Odd/NoScreen")));
}

TEST_F(InterfaceTest, PopupsStackAboveOneDimAndAnswerOnce) {
    PopupManager& popups = PopupManager::Instance();
    Open("A");
    PopupNormal::Tell("bottom", Record());
    // The text holds a backslash and an n, not a line break; the popup turns them into one, as the
    // label awaited below shows. The answer opens the second question from inside the first one's
    // callback.
    PopupNormal::Ask("first\\nquestion", [&](PopupResult, const std::any&) { PopupNormal::Ask("second", Record()); });
    // The screen's button lies under the dim, and the button of the bottom popup lies under the
    // question, so neither tap can reach its target.
    EXPECT_THROW(play.Tap("BtnCount"), drive::DriverError);
    EXPECT_THROW(play.Tap("BtnOk"), drive::DriverError);
    play.Until(Label{"first\nquestion"});
    play.Tap(Label{"Yes"});
    play.Until(Label{"second"});
    EXPECT_EQ(popups.GetPopupCnt(), 2);

    // The back key answers the upper question with No. The bottom notice can then be tapped, and
    // after it the screen, as the dim has gone.
    popups.CheckDeviceBackKey();
    play.Tap("BtnOk");
    EXPECT_THAT(answers, ElementsAre("No", "Ok"));
    play.Tap("BtnCount");

    PopupData unanswered("closed", Record());
    unanswered.OnUnanswered = [&] { answers.emplace_back("none"); };
    popups.Open<PopupNormal>(unanswered);
    popups.Open<PopupInputField>(PopupData("middle", Record()));
    PopupNormal::Tell("top", Record());
    // Closes the top popup and the named one below it, and stops there. Neither of them gives an
    // answer.
    popups.CloseAll("PopupInputField");
    // The popup that is left has its own handler for closing without an answer, so "none" is
    // recorded once and its Record callback stays silent.
    play.Tap("PopupNormal/BtnClose");
    EXPECT_THAT(answers, ElementsAre("No", "Ok", "none"));
}

TEST_F(InterfaceTest, TheInputPopupRefusesWideTextUnlessItIsACoupon) {
    const std::tuple<std::string, bool, bool> cases[] = {
        {"가나다라마바사아자차", false, true},
        {"가나다라마바사아자차a", false, false},
        {"12345678901234567😀", false, false},
        {"123456789012345678901234", true, true},
    };
    for (const auto& [text, coupon, accepted] : cases) {
        answers.clear();
        PopupData data("", Record());
        data.PopupObject = coupon;
        PopupManager::Instance().Open<PopupInputField>(data);
        play.Type(text);
        play.Tap("BtnOk");
        // A refused text records no answer at all. Ten Korean syllables pass and one more letter
        // is too much, while a coupon may have 24 digits.
        EXPECT_EQ(answers, accepted ? std::vector{"Ok" + text} : std::vector<std::string>()) << text;
        PopupManager::Instance().CloseAll();
    }
}

TEST_F(InterfaceTest, NoticesAndTheIndicatorKeepTheirTimes) {
    PopupData rewards("rewards");
    rewards.PopupObject = std::vector<ItemData>{{GoodsType::Gold, 1234567}, {GoodsType::Dia, 0}};
    PopupManager::Instance().Open<PopupTime>(rewards);
    ToastMsgManager::Instance().AddMsg("early");
    LoadingManager::Instance().SetLoading(true, NetProtocol::MakeBuild);
    // One second in, "late" takes the place of "early". At 1.3 seconds the notice still stands and
    // the indicator is not yet shown; at 1.8 the notice has gone and the indicator is up; at 2.8
    // no label is left. The reward of 0 is never listed.
    play.Wait(1);
    ToastMsgManager::Instance().AddMsg("late");
    play.Wait(0.3);
    EXPECT_THAT(Driver::Labels(), ElementsAre("rewards", "1,234,567", "late"));
    EXPECT_FALSE(LoadingManager::Instance().IsShown());
    play.Wait(0.5);
    EXPECT_THAT(Driver::Labels(), ElementsAre("late"));
    EXPECT_TRUE(LoadingManager::Instance().IsShown());
    play.Wait(1);
    EXPECT_THAT(Driver::Labels(), ElementsAre());
}

TEST_F(InterfaceTest, AShortCentredListStandsInTheMiddleOfItsView) {
    PopupData rewards("rewards");
    rewards.PopupObject = std::vector<ItemData>{{GoodsType::Gold, 5}, {GoodsType::Dia, 1}};
    RecycleScrollRect& list =
        *PopupManager::Instance().Open<PopupTime>(rewards)->GetNode().Find("ScrollRewards")->Get<RecycleScrollRect>();
    play.Frames(2);
    const auto rows = list.Rows<UIItemListItem>();
    // Halfway between the left edge of the first cell and the right edge of the second, which is
    // the middle of the row.
    const float middle = (rows.at(0)->GetNode().WorldRect().Min().x + rows.at(1)->GetNode().WorldRect().Max().x) / 2;
    EXPECT_NEAR(middle, list.Viewport().WorldRect().Center().x, 0.01);

    // The first cell starts at the left padding less the right one.
    list.padding = {.Left = 20, .Right = 20};
    list.SetStartPos();
    EXPECT_EQ(list.GetListItemPos(0), Vec2(0));
}

TEST_F(InterfaceTest, ANoticeWidensUntilEveryRewardShowsWhole) {
    RecycleScrollRect& list = OpenGoldRewards(6);
    play.Frames(2);
    const Rect view = list.Viewport().WorldRect();
    int shown = 0;
    for (const UIItemListItem* row : list.Rows<UIItemListItem>()) {
        // The pool may hold spare rows that are switched off, and those must not be counted or
        // measured.
        if (!row->GetNode().ActiveSelf())
            continue;
        ++shown;
        const Rect cell = row->GetNode().WorldRect();
        EXPECT_GE(cell.Min().x, view.Min().x - 0.01f);
        EXPECT_LE(cell.Max().x, view.Max().x + 0.01f);
    }
    EXPECT_EQ(shown, 6);
}

TEST_F(InterfaceTest, ANoticeWithMoreRewardsThanItsWidthScrollsThemInsideItsMargins) {
    RecycleScrollRect& list = OpenGoldRewards(12);
    EXPECT_EQ(list.contentAnchor, ContentAnchor::Left);
    EXPECT_TRUE(list.Elastic);
    EXPECT_EQ(list.Content().Pivot(), Vec2(0, 1));
    play.Frames(2);
    // The view sits 50 in from the left and 20 down from the top. With the same margins on the
    // other sides it is 100 narrower and 40 lower than the list.
    EXPECT_EQ(list.Viewport().AnchoredPosition(), Vec2(50, -20));
    EXPECT_EQ(list.GetNode().Size() - list.Viewport().Size(), Vec2(100, 40));

    EXPECT_TRUE(Driver::Reads("701"));
    EXPECT_FALSE(Driver::Reads("712"));
    // In this horizontal list 1 is the far end. The vertical lists below reach their end at 0.
    list.SetValue(1);
    play.Frames(2);
    EXPECT_TRUE(Driver::Reads("712"));
}

TEST_F(InterfaceTest, OneTapActsOnce) {
    SampleScreen& screen = Open("A");
    play.Press("BtnCount");
    // A second finger goes down elsewhere before the first is lifted. The press must not count as
    // a click, yet the button has to return to its full size.
    play.Press(Vec2(5, 5), 1);
    play.Release();
    play.Release(1);
    play.Wait(0.2);
    EXPECT_EQ(screen.BtnCount->GetNode().LocalScale(), Vec3(1));

    AllScriptEnableData<Button> buttons;
    // Switched off before the others are, so that switching them back on must leave this one as it
    // was.
    screen.BtnClose->SetEnabled(false);
    buttons.set_AllBtnEnable(false);
    play.Tap("BtnCount");
    buttons.set_AllBtnEnable(true);
    EXPECT_FALSE(screen.BtnClose->Enabled());
    // Covers both the press with two fingers and the tap while the buttons were off. The missing
    // sound shows that the tap did not reach the button.
    EXPECT_EQ(screen.Clicks, 0);
    EXPECT_EQ(Audio::Get().Effect(0), "");
    play.Tap("BtnCount");
    EXPECT_EQ(Audio::Get().Effect(0), "Sounds/btn_tab");
    EXPECT_EQ(screen.Clicks, 1);

    // As a story does: it acts on the press, and takes the rest of the touch away.
    screen.BtnCount->OnPress.Add(&screen, [&] {
        screen.BtnCount->EventTriggerAction(EventTriggerType::PointerClick);
        screen.BtnCount->SetEnabled(false);
    });
    play.Press("BtnCount");
    // Switched on again before the finger lifts, so the release meets a working button. It must
    // not click a second time: the count goes from 1 to 2, not 3.
    screen.BtnCount->SetEnabled(true);
    play.Release();
    EXPECT_EQ(screen.Clicks, 2);
}

TEST_F(InterfaceTest, TenThousandEntriesScrollOnAFixedPoolThatGrowsWithTheWindow) {
    RecycleScrollRect& list = *Open("A").List;
    int fills = 0;
    list.Show<UIItemListItem>(10'003, [&](UIItemListItem& cell, int index) {
        ++fills;
        cell.Init({GoodsType::Gold, index + 1});
    });
    const int pool = list.objListCnt();
    // 48 cells are six lines of eight.
    EXPECT_LE(pool, 48);
    play.Frames(3);
    EXPECT_EQ(fills, pool);

    // Entry 17 begins the third line, so the drag scrolls two lines. Entry 1 leaves, 41 begins the
    // sixth line and appears, and at most two lines of eight, 16 cells, are filled again.
    play.Drag(Label{"17"}, Label{"1"});
    EXPECT_FALSE(Driver::Sees(Label{"1"}));
    EXPECT_TRUE(Driver::Sees(Label{"41"}));
    EXPECT_LE(fills, pool + 16);

    list.SetValue(0);
    play.Until(Label{"10,003"});
    EXPECT_FALSE(Driver::Sees(Label{"10,004"}));
    EXPECT_EQ(list.objListCnt(), pool);

    list.SetValue(1);
    play.Resize(900, 1200);
    // Entry 81 begins the eleventh line, which needs the taller window and more cells than the
    // first pool had.
    play.Until(Label{"81"});
}

TEST_F(InterfaceTest, LinesOfTwoHeightsFollowEachOtherAndFillTheirView) {
    RecycleScrollRect& list = *Open("A").Lines;
    // One high line and two low ones, over and over: 190 units for every three lines with their spacing.
    list.LineHeight = [](int d) { return d % 3 == 0 ? 100.0f : 30.0f; };
    std::map<const UIItemListItem*, int> shown;
    list.Show<UIItemListItem>(300, [&](UIItemListItem& cell, int index) {
        // A cell that is used again overwrites its old index, so the map tells what each cell was
        // last filled with.
        shown[&cell] = index;
        cell.Init({GoodsType::Gold, index + 1});
    });
    // A hundred groups of 190, less the 10 of spacing that does not follow the last line.
    EXPECT_EQ(list.Content().Size().y, 100 * 190 - 10);
    EXPECT_EQ(list.GetListItemPos(3).y, -190);
    EXPECT_EQ(list.GetListItemPos(4).y, -300);
    const auto rowShowing = [&](int index) -> const Node* {
        for (const auto& [row, shownIndex] : shown)
            if (shownIndex == index && row->GetNode().ActiveSelf())
                return &row->GetNode();
        return nullptr;
    };
    // At the end the view begins inside line 294 and holds all those after it.
    list.SetValue(0);
    play.Frames(3);
    for (int index = 294; index < 300; ++index)
        ASSERT_NE(rowShowing(index), nullptr) << index;
    EXPECT_EQ(rowShowing(299)->Size().y, 30);
    EXPECT_EQ(rowShowing(297)->Size().y, 100);
    EXPECT_LE(list.objListCnt(), 12);
}

/// A list made as tall as its lines shows them whole inside its frame, with no scroll bar, and one line when empty.
TEST_F(InterfaceTest, AListFittedToItsLinesHoldsThemWithoutAScrollBar) {
    RecycleScrollRect& list = *Open("A").Lines;
    // Two lines of 100 with 10 between them make 210. An empty list keeps the height of one line.
    for (const auto& [lines, height] : {std::pair{2, 210}, {0, 100}}) {
        list.FitLines(lines);
        list.Show<UIItemListItem>(lines, [](UIItemListItem& cell, int index) { cell.Init({GoodsType::Gold, index}); });
        play.Frames(2);
        EXPECT_EQ(list.Viewport().Size().y, height) << lines;
        EXPECT_FALSE(list.GetNode().GetInChildren<Scrollbar>()->GetNode().ActiveSelf()) << lines;
    }
}

TEST_F(InterfaceTest, TheOlderListCentresAShortListAndBringsAnItemIntoView) {
    UIScroll& strip = *Open("A").Strip;
    std::map<int, int> shown;
    const auto init = [&](int count) {
        strip.init(
            count, [](int) {}, [&](int row, int index) { shown[row] = index; });
    };
    init(3);
    // With three entries the middle one stands at zero, so the row is centred.
    EXPECT_EQ(strip.get_ListItemPos(1), Vec2(0));

    init(100);
    strip.set_SelectListScrollValue(40);
    // Entries are 100 wide, so bringing entry 40 to the front moves the content by 40 * 100. The
    // first of the 100 entries lies at -5000 + 50 = -4950 from the middle of the content.
    EXPECT_NEAR(strip.Content().AnchoredPosition().x, -4000, 0.01);
    EXPECT_EQ(strip.get_ListItemPos(0).x, -4950);
    EXPECT_NEAR(shown.at(0), 40, 1);
    // Ten entries fill the width of 1000, and one more covers the edge while scrolling.
    EXPECT_EQ(shown.size(), 11u);
}

} // namespace
} // namespace game
