#pragma once

#include "core/Singleton.h"
#include "story/StoryGroupData.h"
#include "ui/AllScriptEnableData.h"

#include <deque>
#include <map>

namespace engine {
class Button;
class ScrollView;
class Scrollbar;
class Slider;
class Toggle;
} // namespace engine

namespace game {

class StoryDarkUI;
class TutoTouchAni;
class UIStoryTalk;

/// A story waiting to start when the running one ends.
struct TutoNextQue {
    STORY_START_POINT startpnt = STORY_START_POINT::NONE;
    std::string Key;
};

/// One target of the steps that point at something.
struct TutoBtnData {
    TutoBtnData() = default;
    explicit TutoBtnData(Node* obj) : BtnObj(obj) {}

    /// The target object has gone.
    bool check_error() const { return !BtnObj; }
    Node* get_obj() const { return BtnObj.Get(); }

    Handle<Node> BtnObj;
};

/// Plays the scripted stories over the running game: one step after another, each starting an effect and moving on
/// when its condition is met. While a story plays, the rest of the game asks it before it lets a touch through.
class StoryManager : public Singleton<StoryManager> {
public:
    /// Made, and readied, on first use.
    static StoryManager& instance();
    void Init() override;

    // Story control.
    void StartStory(STORY_START_POINT startType, std::string_view key);
    /// Asks for the next step; ignored while the step's own delay runs down, or when no story plays.
    void Next();
    void EndStory();
    /// Ends a story from outside (a restart, a lost connection): the queued stories are forgotten and touches come
    /// back, so that nothing of the story stays over the title or the retry question.
    void StopStory();
    void Save_TutoQue(STORY_START_POINT start, std::string key);

    // Questions and hooks of the rest of the game.
    bool isPlay() const { return mainGroup.has_value(); }
    /// The current step; null while no story plays.
    const StorySubData* subData() const;
    /// Buildings may be pressed and dragged: no story plays, or its step waits for a decoration to be moved.
    bool IsMoveTutoPlay() const;
    /// Taps on the town leave the building panel open.
    bool BuildStateLock() const { return isPlay() && m_BuildStateLock; }
    /// True drops the tap on that building.
    bool chk_SelectBUilding(const Node& building);
    /// True drops the tap on a collider with that tag.
    bool chk_SelectBUilding(std::string_view tag);
    void next_BUILDING_TOUCH();
    /// The building that the current step waits for.
    Handle<Node> SelectBuilding;

    // The tutorial's progress and its gates.
    /// The tutorial that leads to the first ship. Until it is done, or a ship is owned, `Chk_QuestClear` keeps the
    /// harbour, the packages, the mailbox and the coupons closed.
    static constexpr int HarbourTutorial = 6;
    bool Chk_BoolTutoBit(int n) const;
    /// Starts that tutorial's story, unless it was passed.
    void Chk_TutoBit(int n);
    /// Whether the features behind that tutorial are open; if not, a popup says so.
    bool Chk_QuestClear(int idx);
    /// Whether a tutorial story waits to be played.
    bool check_StoryWaiting() const;

    /// Switches off every button and toggle of the interface, or back on those that were switched off.
    void set_AllBtnEnable(bool enable);
    /// The same for scroll views, their bars and sliders.
    void set_AllScrEnable(bool enable);
    /// Logs a fault of the current step's data.
    void Func_Error(std::string_view msg) const;

    /// The key of the story started last.
    const std::string& StoryKey() const { return m_sTutoKey; }
    /// The story's own widgets, for those who look at them.
    UIStoryTalk* TalkBox() const { return uiStoryTalk.Get(); }
    TutoTouchAni* Hand() const { return touchAni.Get(); }
    StoryDarkUI* DarkOverlay() const { return darkUi.Get(); }
    const std::vector<Handle<Node>>& Arrows() const { return ArrowQue; }
    /// The blocker that the end of a story holds over the screen for a moment.
    Node* InputLock() const { return m_pInputLock.Get(); }

    int SubIdx = 0;

private:
    using Handler = void (StoryManager::*)();

    void Update() override;

    void StoryProcess();
    void NextProcess();
    void NextCheck();
    void check_NextDelayCheck();
    /// What `EndStory` does once no queued story takes over.
    void CleanUp();
    Routine touchLock(float seconds);
    Node* MakeInputLock();

    StorySubData* step();
    void StartStep();
    void UpdateStep();
    Node& StoryRoot();
    void set_ObjectUITrans(Node& node);
    bool find_TUTO_BTN();
    /// Counts the game time for which the step's target has been missing; true, and counting anew, once it is too long.
    bool MissedTooLong(int key);
    /// Whether the step waits for a touch of the town, or of a button beside the screen on top, which hides both.
    bool IsStepUnderScreen() const;
    /// Switches back on the buttons and toggles of the popups that the story switched off, for a step whose target
    /// lies elsewhere.
    void KeepPopupsAnswerable();
    void make_touchAni();
    void hide_touchAni();
    Node* TargetOf(int key) const;
    /// The object of that name that is active in the scene; of several, the one on top.
    static Node* FindActive(Node& node, std::string_view name);

    // The step kinds.
    void set_UNIT_TALK_BOX();
    void set_TUTO_BTN();
    void update_TUTO_BTN();
    void set_TutoBtnEnable();
    void set_TutoBtn();
    void BtnTutoNext();
    void TutoToggleListener(bool isOn, Toggle& toggle);
    void RemoveAllBtnListeners();
    void set_DelayTime();
    void update_DELAY_TIME();
    void set_BTN_ALL_LOCK();
    void set_BTN_ALL_UNLOCK();
    void set_ARROW_POINT();
    void set_DARK_IMG();
    void make_DarkUi();
    void update_DARK_IMG();
    void set_MAIN_CAMERA_MOVE();
    void update_MAIN_CAMERA_MOVE();
    void set_TRADE_MAP_MOVE();
    void update_TRADE_MAP_MOVE();
    void set_ARROW_MAKE();
    void set_ARROW_DELETE();
    void set_POPUP_ON_OFF();
    void update_UI_OPEN_WAIT();
    float SecondsInStep() const;
    std::string ScreenSize() const;

    // The functions of `FUNCTION_CALL` steps.
    void Func_Init();
    void Call_FuncLstData(const std::map<STORY_FUNC, Handler>& handlers);
    void start_NET_WAIT();
    void update_NET_WAIT();
    void start_BUILDING_TOUCH();
    void start_TUTO_START_IDX();
    void start_FRD_VIST();
    void start_SHOP_MENU_OEPN();
    void start_CHK_MENU_LIST_OPEN();
    void start_TOUCH_SHIPYARD();
    void start_MAP_ZOOM();
    void start_TOUCH_PORT();
    void Touch_BUilding(Node* obj);
    /// The town object whose tap the step waits for: its building, the shipyard or the dock; null for other steps.
    Node* TouchTarget() const;
    void update_TOUCH_HAND();
    void start_DECO_SHOP_SCROLL();
    void start_CHECK_QUEST();
    void start_SHIP_ITEM_CNT_DRAG();
    void update_SHIP_ITEM_CNT_DRAG();
    void update_POPUP_ALL_CLOSE_CHK();
    void start_BUILD_STATE_LOCK();
    void update_CHK_MYCITY();
    void start_SCROLL_ENABLE();
    void start_SHIP_ITEM_DRAG();
    void update_SHIP_ITEM_DRAG();
    void start_RANK_UI_SCROLL();
    void start_DECO_MOVE();
    void update_DECO_MOVE();
    void start_SET_TUTO_BIT();

    bool FindBtn = false;
    int m_nErrorBtnIdx = 0;
    float m_nBtnErrorTime = 0;
    std::string ScreenSizeSum;
    AllScriptEnableData<Button> EnableBtnQue;
    AllScriptEnableData<Toggle> EnableToggleQue;
    AllScriptEnableData<ScrollView> EnableScrQue;
    AllScriptEnableData<Slider> EnableSlider;
    /// A list's bar, which would scroll it while the list itself is switched off.
    AllScriptEnableData<Scrollbar> EnableBarQue;
    float deleyTime = 0;
    Handle<StoryDarkUI> darkUi;
    Handle<UIStoryTalk> uiStoryTalk;
    Handle<TutoTouchAni> touchAni;
    std::vector<Handle<Node>> ArrowQue;
    std::map<STORY_FUNC, Handler> FuncStartLst;
    std::map<STORY_FUNC, Handler> FuncUpdateLst;
    Vec3 BuildSaveTilePos{0};
    /// Where on the interface the hand was last sent for the town object that the step waits for.
    Vec3 handAim_{0};
    bool m_BuildStateLock = false;
    std::string m_sTutoKey;
    std::optional<StoryGroupData> mainGroup;
    std::map<int, TutoBtnData> BtnLst;
    Handle<Node> m_UIparent;
    float NextDelayTImer = 0;
    DateTime subStartTm;
    Handle<Node> m_pInputLock;
    std::deque<TutoNextQue> NextTutoQue;
    /// The step that the hand's move belongs to, so that a late end of the move does nothing to a later step.
    int tutoBtnStep_ = -1;
    /// Counts the steps started, so that callbacks of an earlier one can tell that it is over.
    int stepSerial_ = 0;
};

} // namespace game
