/*
 * Plays short stories, given as steps in code, in the running main scene and watches what they
 * lock, show and wait for. Give stores the steps as a baked asset under a key, StartStory plays
 * that key, and SubIdx tells which step the story is on, while the driver supplies time, frames
 * and taps. Give therefore has to come before StartStory. Two further tests read baked assets
 * directly, without a scene.
 */
#include "base/Faults.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "core/Main.h"
#include "core/ResourceManager.h"
#include "core/Settings.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/host/Engine.h"
#include "engine/host/Input.h"
#include "engine/resources/TemplateLibrary.h"
#include "story/StoryAssetData.h"
#include "story/StoryDarkUI.h"
#include "story/StoryManager.h"
#include "story/TutoTouchAni.h"
#include "story/UIStoryTalk.h"
#include "tests/support/BakedStory.h"
#include "tests/support/Driver.h"
#include "tests/support/MainScene.h"
#include "ui/CustomButton.h"
#include "ui/PopupManager.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

using Step = StoryStep;

// Neither of these two steps waits, so a story made of them runs through within the call that
// starts it.
const Step Lock{STORYKIND::BTN_ALL_LOCK};
const Step Unlock{STORYKIND::BTN_ALL_UNLOCK};

// The screen that stories act on: BtnGo is the button they point at and counts its clicks,
// BtnOther shows whether the rest is locked.
struct SampleScreen : UIBase {
    void Open() override {
        UIBase::Open();
        BtnGo->AddOnPointClick([this] { ++Clicks; });
    }
    Bound<CustomButton> BtnGo{this, "BtnGo"};
    Bound<CustomButton> BtnOther{this, "BtnOther"};
    int Clicks = 0;
};
// Registered by name, so that class="SampleScreen" in the templates can create it.
REGISTER_COMPONENT(SampleScreen);

/// The main scene without its title sequence, where stories can be given by code.
struct StoryTest : MainSceneTest {
    // The template has to be known before OpenSample, where "Sample" is looked up under
    // Prefabs/UI.
    StoryTest() {
        Resources::Get().Templates().Add("Prefabs/UI/Sample", R"(
            <Screen class="SampleScreen"><Button name="BtnGo" text="Go"/><Button name="BtnOther" text="Other"/></Screen>)");
    }

    static void Give(std::string_view key, const std::vector<Step>& steps) {
        Resources::Get().AddText(StoryAssetData::AssetPath(key), BakedStory(steps));
    }

    static StoryManager& Story() { return StoryManager::instance(); }

    SampleScreen& OpenSample() {
        UIManager::Instance().OpenUI("Sample", {});
        // The cast to a reference throws if another screen is on top, so a test cannot go on with
        // the wrong one.
        return dynamic_cast<SampleScreen&>(*UIManager::Instance().GetUIBaseNow());
    }
};

TEST(StoryAssetTest, TheBakedFormGivesEveryStepItsColumnsTextAndKey) {
    const std::filesystem::path folder = TESSARA_TEST_DIR "/story/fixtures/StoryData";
    // The steps and the texts of a language are two separate files; where both have a text, that
    // of the language file wins.
    const auto group = StoryAssetData::Read(*ReadFile(folder / "StoryData/SAMPLE_TALK.json"),
                                            *ReadFile(folder / "StoryTextData/en/SAMPLE_TALK.json"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->startPoint, 1);
    EXPECT_EQ(group->StrStartPoint, "FIRST_MEMBER_JOIN");
    EXPECT_THAT(group->StartSubDataLst, ElementsAre(0, 2));
    ASSERT_EQ(group->StoryLst.size(), 3u);
    const auto& steps = group->StoryLst;
    // The third step has no stored key, and takes the first free one above 5; its text was looked up with key 0.
    EXPECT_EQ(steps[0].ItemKey, 4u);
    EXPECT_EQ(steps[1].ItemKey, 6u);
    EXPECT_EQ(steps[2].ItemKey, 7u);
    // Key 6 is taken by the second step, so the third gets 7. The counter stays on the key given
    // last, not on the one to come.
    EXPECT_EQ(group->ItemNextKey, 7u);
    EXPECT_EQ(steps[0].Text, "Nina: Welcome to the lagoon!");
    EXPECT_EQ(steps[1].Text, "Tomas: Look there.");
    EXPECT_EQ(steps[2].Text, "pause");
    EXPECT_EQ(steps[1].kind(), STORYKIND::UNIT_TALK_BOX);
    EXPECT_EQ(steps[1].MonIdx(), 3);
    EXPECT_EQ(steps[1].MonCussor(), 1);
    EXPECT_EQ(steps[2].IntLst[5], 7);
    EXPECT_EQ(steps[1].pos(), Vec3(10, 20, 0));
    EXPECT_EQ(steps[2].angle(), Vec3(0, 0, 90));
    EXPECT_FLOAT_EQ(steps[2].delayTtime(), 1.5f);
    EXPECT_EQ(steps[2].floatLst[1], 0);
    // Short or missing columns leave their defaults.
    EXPECT_FLOAT_EQ(steps[0].NextDelayTimer, 0.5f);
    EXPECT_EQ(steps[1].NextDelayTimer, 0);
    EXPECT_EQ(steps[0].color.R, 1);
    EXPECT_EQ(steps[1].color.R, 0);
    EXPECT_EQ(steps[1].color.A, 1);

    const auto noTexts = StoryAssetData::Read(*ReadFile(folder / "StoryData/SAMPLE_TALK.json"), "");
    ASSERT_TRUE(noTexts);
    // With no language text to be found, the wording stored in the asset itself is used.
    EXPECT_EQ(noTexts->StoryLst[0].Text, "Nina: Welcome!");
}

TEST(StoryAssetTest, ADamagedAssetIsNoStory) {
    std::string asset = BakedStory({Lock, Unlock});
    // Two steps need two numbers in this column. One too few makes the whole asset unusable,
    // unlike the shorter columns in the test above that fall back to defaults.
    asset = ReplaceAll(asset, R"("IntLst_3":[0,0])", R"("IntLst_3":[0])");
    EXPECT_FALSE(StoryAssetData::Read(asset, ""));
    EXPECT_FALSE(StoryAssetData::Read("[1, 2]", ""));
    // One fault for each of the two refusals: the damaged column, and a list where an object is
    // expected.
    EXPECT_EQ(Faults::Take().size(), 2u);
    EXPECT_EQ(StoryAssetData::TextPath("FIRST_MEMBER_JOIN_15", LanguageCode::en),
              "StoryData/StoryTextData/en/FIRST_MEMBER_JOIN_15.json");
}

TEST_F(StoryTest, AStoryThatNeverWaitsPlaysThroughAndThenBlocksTouchesForAMoment) {
    SampleScreen& screen = OpenSample();
    // The story ends on a lock that no step takes back, so it is the end of the story that has to
    // free the buttons.
    Give("QUICK", {Lock, Unlock, Lock});
    Story().StartStory(STORY_START_POINT::NONE, "QUICK");
    EXPECT_FALSE(Story().isPlay());
    EXPECT_TRUE(screen.BtnGo->Enabled());
    // The blocker appears when the story ends and has gone 0.4 seconds later, after which a tap
    // reaches the button again.
    ASSERT_TRUE(Story().InputLock());
    EXPECT_TRUE(Story().InputLock()->ActiveSelf());
    play.Wait(0.4);
    EXPECT_FALSE(Story().InputLock()->ActiveSelf());
    play.Tap("BtnGo");
    EXPECT_EQ(screen.Clicks, 1);
}

TEST_F(StoryTest, AStepsDelayHoldsTheStoryAndIgnoresFurtherCalls) {
    // The sixth value is the pause after a step, the seventh the length of the step itself. The
    // lock thus holds for 2 seconds and the delay for 1, and the story is over after 3.
    Give("DELAYED", {{STORYKIND::BTN_ALL_LOCK, 0, 0, 0, "", 2.0f}, {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 1}, Unlock});
    Story().StartStory(STORY_START_POINT::NONE, "DELAYED");
    EXPECT_EQ(Story().SubIdx, 0);
    play.Wait(1);
    // Called in the middle of the pause, this must neither skip ahead nor count later on.
    Story().Next();
    EXPECT_EQ(Story().SubIdx, 0);
    play.Wait(1.1);
    EXPECT_EQ(Story().SubIdx, 1);
    play.Wait(1.1);
    EXPECT_FALSE(Story().isPlay());
}

TEST_F(StoryTest, QueuedStoriesFollowAndAMissingOneStillCleansUp) {
    SampleScreen& screen = OpenSample();
    // Neither call waits; they queue SECOND and then NOWHERE. FIRST is over at once, SECOND runs
    // for a second, and NOWHERE is tried after it.
    Give("FIRST", {Lock,
                   {STORYKIND::FUNCTION_CALL, static_cast<int>(STORY_FUNC::TUTO_START_IDX), 0, 0, "SECOND"},
                   {STORYKIND::FUNCTION_CALL, static_cast<int>(STORY_FUNC::TUTO_START_IDX), 0, 0, "NOWHERE"}});
    Give("SECOND", {{STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 1}});
    Story().StartStory(STORY_START_POINT::NONE, "FIRST");
    // The first story's locks carry over into the second, and no blocker comes between them.
    EXPECT_TRUE(Story().isPlay());
    EXPECT_FALSE(Story().InputLock()->ActiveSelf());
    EXPECT_FALSE(screen.BtnGo->Enabled());
    play.Wait(1.1);
    // The second names a story that does not exist; its end must still give the buttons back.
    EXPECT_FALSE(Story().isPlay());
    EXPECT_TRUE(screen.BtnGo->Enabled());

    Story().StartStory(STORY_START_POINT::NONE, "FIRST");
    // Started while SECOND is still running. A missing story given directly ends the running one
    // too, along with its locks.
    Story().StartStory(STORY_START_POINT::NONE, "NOWHERE");
    EXPECT_FALSE(Story().isPlay());
    EXPECT_TRUE(screen.BtnGo->Enabled());
}

TEST_F(StoryTest, StoppingFromOutsideForgetsTheQueueAndGivesTouchesBack) {
    // The story queues itself. If stopping kept the queue, it would be playing again right away.
    Give("WAITS", {{STORYKIND::FUNCTION_CALL, static_cast<int>(STORY_FUNC::TUTO_START_IDX), 0, 0, "WAITS"},
                   {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 5}});
    Story().StartStory(STORY_START_POINT::NONE, "WAITS");
    // During a delay step the event system itself is off, so stopping has to switch it back on, or
    // no touch would work afterwards.
    EXPECT_FALSE(EventSystem::Current()->Enabled());
    Story().StopStory();
    EXPECT_FALSE(Story().isPlay());
    EXPECT_TRUE(EventSystem::Current()->Enabled());
    // Late calls find nothing to move on.
    Story().Next();
    Story().next_BUILDING_TOUCH();
    EXPECT_FALSE(Story().isPlay());
    EXPECT_FALSE(Story().chk_SelectBUilding("Port"));
}

TEST_F(StoryTest, ATutorialButtonActsOnceAndOnlyItCanBeUsed) {
    SampleScreen& screen = OpenSample();
    // The delay at the end keeps the story alive after the tap, so that the move to step 1 can be
    // seen.
    Give("BUTTON", {{STORYKIND::TUTO_BTN, 0, 0, 0, "BtnGo"}, {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 1}});
    Story().StartStory(STORY_START_POINT::NONE, "BUTTON");
    EXPECT_FALSE(screen.BtnOther->Enabled());
    EXPECT_TRUE(screen.BtnGo->Enabled());
    // One tap does two things: the button's own action runs once, and the story moves on.
    play.Tap("BtnGo");
    EXPECT_EQ(screen.Clicks, 1);
    EXPECT_EQ(Story().SubIdx, 1);
    play.Wait(1.1);
    EXPECT_FALSE(Story().isPlay());
    EXPECT_TRUE(screen.BtnGo->Enabled() && screen.BtnOther->Enabled());
}

TEST_F(StoryTest, APopupOverATutorialButtonCanStillBeAnswered) {
    SampleScreen& screen = OpenSample();
    bool answered = false;
    // The popup is opened before the story, so it lies over the button that the story will point
    // at.
    PopupNormal::Tell("The tide has turned.", [&](PopupResult, const std::any&) { answered = true; });
    Give("COVERED", {{STORYKIND::BTN_ALL_LOCK}, {STORYKIND::TUTO_BTN, 0, 0, 0, "BtnGo"}});
    Story().StartStory(STORY_START_POINT::NONE, "COVERED");
    play.Frames(2);
    // The lock does not wait, so the story already stands at the button while the popup is still
    // unanswered.
    ASSERT_EQ(Story().SubIdx, 1);
    EXPECT_FALSE(screen.BtnOther->Enabled());

    // The lock must not reach the popup's button; if it did, the player could neither close the
    // popup nor get to BtnGo.
    play.Tap("PopupNormal/BtnOk");
    EXPECT_TRUE(answered);
    play.Tap("BtnGo");
    EXPECT_EQ(screen.Clicks, 1);
}

TEST_F(StoryTest, AButtonThatComesAMomentAfterItsStepIsWaitedForInPlaceOfTheStepBefores) {
    SampleScreen& screen = OpenSample();
    // No BtnOk exists when the second step begins; it comes with the popup. The long delay at the
    // end holds the story at index 2 for the checks.
    Give("LATE", {{STORYKIND::TUTO_BTN, 0, 0, 0, "BtnGo"},
                  {STORYKIND::TUTO_BTN, 0, 0, 0, "BtnOk"},
                  {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 30}});
    Story().StartStory(STORY_START_POINT::NONE, "LATE");
    play.Tap("BtnGo");
    ASSERT_EQ(Story().SubIdx, 1);
    // The popup whose button the step points at opens a few frames later, as one that a reply brings does.
    play.Frames(3);
    bool answered = false;
    PopupNormal::Tell("The tide has turned.", [&](PopupResult, const std::any&) { answered = true; });
    play.Frames(2);
    // The earlier target has to be released as soon as its step is done, even while the new one is
    // still missing.
    EXPECT_FALSE(screen.BtnGo->Enabled()) << "the hand waits on the button before";

    play.Tap("PopupNormal/BtnOk");
    EXPECT_TRUE(answered);
    EXPECT_EQ(Story().SubIdx, 2);
    // Still the one click from the first step, so the second tap went to the popup and not to the
    // button below.
    EXPECT_EQ(screen.Clicks, 1);
}

TEST_F(StoryTest, ATargetThatNeverShowsOrGoesAwayEndsTheStoryAfterFiveSeconds) {
    SampleScreen& screen = OpenSample();
    // Two ways to lose a target: a name that nothing has, and a button that is there at first and
    // is hidden two frames later.
    for (const bool goesAway : {false, true}) {
        SCOPED_TRACE(goesAway ? "goes away" : "never shows");
        Give("MISSING", {{STORYKIND::TUTO_BTN, 0, 0, 0, goesAway ? "BtnOther" : "BtnNowhere"}});
        Story().StartStory(STORY_START_POINT::NONE, "MISSING");
        play.Frames(2);
        screen.BtnOther->GetNode().SetActive(!goesAway);
        // Still inside the five seconds, so the story must go on waiting; the further second takes
        // it past them.
        play.Wait(4.5);
        EXPECT_TRUE(Story().isPlay());
        play.Wait(1);
        EXPECT_FALSE(Story().isPlay());
        // Giving up counts as an ordinary end, so the locks are lifted as well.
        EXPECT_TRUE(screen.BtnGo->Enabled());
    }
}

TEST_F(StoryTest, ATargetScrolledOutOfItsListsViewIsBroughtBackForTheHand) {
    // The rows are 100 high and the view 400, so most of the twenty lie outside it. The screen
    // class is the same as before and needs its two buttons.
    Resources::Get().Templates().Add("Prefabs/UI/SampleList", R"(
        <Screen class="SampleScreen"><Button name="BtnGo" text="Go"/><Button name="BtnOther" text="Other"/>
          <ScrollView name="List" size="400" padding="0" gap="0" inset="0">
            <Repeat count="20"><Button name="Row$i" height="100"/></Repeat>
          </ScrollView></Screen>)");
    UIManager::Instance().OpenUI("SampleList", {});
    play.Frames(2);
    ScrollView& list = *Scene::Get().Root().GetInChildren<ScrollView>();
    // A player has scrolled the list before the story, so that only the foot of its first row shows.
    list.Content().SetAnchoredPosition(list.Content().AnchoredPosition() + Vec2(0, 80));
    play.Frames(1);
    const auto inView = [&] {
        const Rect view = list.Viewport().WorldRect(), row = Scene::Get().Root().Find("Row0")->WorldRect();
        // In view means that the overlap is as high as the row, give or take half a unit for
        // rounding.
        return view.Intersection(row).Height > row.Height - 0.5f;
    };
    // Makes sure the row starts out of view; otherwise the check after the story starts would
    // prove nothing.
    ASSERT_FALSE(inView());

    Give("LISTED", {{STORYKIND::TUTO_BTN, 0, 0, 0, "Row0"}, {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 30}});
    Story().StartStory(STORY_START_POINT::NONE, "LISTED");
    play.Wait(0.5);
    EXPECT_TRUE(inView());
    // Tapped by the hand's position and not by the row's name, so the step moves on only if the
    // hand really points at the row.
    play.Tap(Vec2(Story().Hand()->ScaleObject->Position()));
    EXPECT_EQ(Story().SubIdx, 1) << "the hand points at the row";
}

TEST_F(StoryTest, TheTalkBoxHidesTheSpeakerTypesTheLineAndMovesOnAtTheSecondTap) {
    // The colons split the line: the speaker before the first is hidden, and what follows the
    // second is not shown. The space after the first colon stays, as the expected text shows.
    Give("TALK", {{STORYKIND::UNIT_TALK_BOX, 2, 0, 0, "Nina: Welcome to <color=#C8553D>Tessara</color>!: unsaid"},
                  {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 1}});
    Story().StartStory(STORY_START_POINT::NONE, "TALK");
    UIStoryTalk* talk = Story().TalkBox();
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->TextInfo(), " Welcome to <color=#C8553D>Tessara</color>!");
    play.Frames(3);
    EXPECT_FALSE(talk->IsComplete());
    // Space counts as a tap. The first one, while the line is still being typed, completes it and
    // leaves the story on the same step.
    Input::Get().PressSpace();
    play.Frames(2);
    EXPECT_TRUE(talk->IsComplete());
    EXPECT_EQ(Story().SubIdx, 0);
    // With the line complete, the next tap moves the story on and hides the box.
    play.Tap("TapCatcher");
    EXPECT_EQ(Story().SubIdx, 1);
    EXPECT_FALSE(talk->GetNode().ActiveSelf());
    EXPECT_EQ(UIStoryTalk::StringCnt("aaaaaaaaaa", "a"), 7);
}

TEST_F(StoryTest, TheVeilFadesInOverItsTimeOrAtOnce) {
    // The seventh value is the fading time: 2 seconds for the first step, while the negative one
    // makes the change at once.
    Give("DARK", {{STORYKIND::DARK_IMG_SHOW, 0, 0, 0, "", 0, 2},
                  {STORYKIND::DARK_IMG_HIDE, 0, 0, 0, "", 0, -1},
                  {STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 1}});
    Story().StartStory(STORY_START_POINT::NONE, "DARK");
    ASSERT_TRUE(Story().DarkOverlay());
    play.Wait(1);
    // Half of the 2 seconds gives about half the alpha.
    EXPECT_NEAR(Story().DarkOverlay()->backImg->Color.A, 0.5f, 0.1f);
    play.Wait(1.1);
    // Showing is over after 2 seconds, and hiding takes no time, so the story already stands on
    // the delay with the veil at 0.
    EXPECT_EQ(Story().SubIdx, 2);
    EXPECT_EQ(Story().DarkOverlay()->backImg->Color.A, 0);
}

TEST_F(StoryTest, TutorialBitsOpenTheirGates) {
    // 32 is 1 shifted left by 5, so number n is kept in bit n - 1: number 6 is set, and number 5,
    // which would be 16, is not.
    UserDataManager::Instance().GetUserGoods(GoodsType::TutoBit)->Cnt = 32;
    EXPECT_TRUE(Story().Chk_BoolTutoBit(6));
    EXPECT_FALSE(Story().Chk_BoolTutoBit(5));
    EXPECT_TRUE(Story().Chk_QuestClear(6));
    EXPECT_FALSE(Story().Chk_QuestClear(5));
    // The closed gate of number 5 tells the player so in a popup; the open one of number 6 adds
    // none, hence exactly one.
    EXPECT_EQ(PopupManager::Instance().GetPopupCnt(), 1);
    Give("FIRST_MEMBER_JOIN_5", {{STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 1}});
    Give("FIRST_MEMBER_JOIN_6", {{STORYKIND::DELAY_TIME, 0, 0, 0, "", 0, 1}});
    // Number 6 is already set, so its story is not played although it exists. Number 5 is not, and
    // its story starts.
    Story().Chk_TutoBit(6);
    EXPECT_FALSE(Story().isPlay());
    Story().Chk_TutoBit(5);
    EXPECT_TRUE(Story().isPlay());
    // Closed a moment ago, this gate is open now that the story of number 5 has been started.
    EXPECT_TRUE(Story().Chk_QuestClear(5));
}

TEST_F(StoryTest, TheHandPulsesFromRestAndShowsADragOverAndOver) {
    Node* made = Resources::Get().Instantiate("Prefabs/UI/Story/TutoTouchAni", *UIManager::Instance().m_TutoUiRectTr);
    ASSERT_TRUE(made);
    TutoTouchAni& hand = *made->Get<TutoTouchAni>();
    hand.TouchFlow();
    // The hand grows from 1 to 1.2 in about 0.3 seconds.
    play.Wait(0.3);
    EXPECT_NEAR(hand.ScaleObject->LocalScale().x, 1.2f, 0.05f);
    // A second start begins again from rest, with no second loop beside it.
    hand.TouchFlow();
    // Read without a frame in between: the restart itself sets the scale back to 1.
    EXPECT_EQ(hand.ScaleObject->LocalScale().x, 1);
    play.Wait(0.3);
    EXPECT_NEAR(hand.ScaleObject->LocalScale().x, 1.2f, 0.05f);
    // A long press swells at once too, and then rests a second before it shrinks.
    Node* pressing = Resources::Get().Instantiate("Prefabs/UI/Story/TutoTouchAni", *made->Parent());
    ASSERT_TRUE(pressing);
    const Node& swell = *pressing->Get<TutoTouchAni>()->ScaleObject;
    pressing->Get<TutoTouchAni>()->LongTouchFlow();
    play.Wait(0.35);
    EXPECT_NEAR(swell.LocalScale().x, 1.2f, 0.05f);
    // 1.2 seconds after the start the hand is still large, being in its rest; 0.45 seconds later
    // it has shrunk to 1.
    play.Wait(0.85);
    EXPECT_NEAR(swell.LocalScale().x, 1.2f, 0.05f);
    play.Wait(0.45);
    EXPECT_NEAR(swell.LocalScale().x, 1, 0.05f);

    // Still for 0.7 s, travelling for 1.2 s, hidden for 0.5 s on the way back.
    hand.SetDragBetween(Vec3(100, 100, 0), Vec3(100, 100, 0));
    // The waits add up. One round takes 2.4 seconds, so the looks fall at 1.0 (travelling), 2.1
    // (hidden), 2.6, which is 0.2 into the second round, and 4.6, which is 2.2 into it and hidden
    // again. The loop has to keep running while its own node is inactive, or the hand would not
    // come back.
    const auto shownAt = [&](double seconds) {
        play.Wait(seconds);
        return made->ActiveSelf();
    };
    EXPECT_TRUE(shownAt(1.0));
    EXPECT_FALSE(shownAt(1.1));
    EXPECT_TRUE(shownAt(0.5));
    EXPECT_FALSE(shownAt(2.0));
}

} // namespace
} // namespace game
