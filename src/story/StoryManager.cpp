#include "story/StoryManager.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/host/Screen.h"
#include "engine/resources/Resources.h"
#include "shell/ThirdPartyManager.h"
#include "shell/hud/UIHud.h"
#include "story/StoryAssetData.h"
#include "story/StoryDarkUI.h"
#include "story/TutoTouchAni.h"
#include "story/UIStoryTalk.h"
#include "town/Building.h"
#include "town/InputManager.h"
#include "ui/PopupManager.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"

namespace game {
namespace {

constexpr float EndLockSeconds = 0.3f;
constexpr float MissingTargetSeconds = 5.0f;

} // namespace

StoryManager& StoryManager::instance() {
    StoryManager& story = Instance();
    if (!story.IsInit)
        story.Init();
    return story;
}

void StoryManager::Init() {
    Singleton::Init();
    Func_Init();
    MakeInputLock();
    GetNode().KeepAcrossScenes = true;
}

Node* StoryManager::MakeInputLock() {
    if (m_pInputLock)
        return m_pInputLock;
    // Catches every touch on the interface, and so on the town below it, for the moment after a story ends. It is
    // made again with the interface, should that be made anew.
    Node* widgets = UIManager::Instance().m_TutoUiRectTr.Get();
    if (!widgets)
        return nullptr;
    Node& blocker = widgets->Parent()->CreateChild("StoryInputLock", false);
    blocker.SetAnchors(Vec2(0), Vec2(1));
    blocker.SetSizeDelta(Vec2(0));
    Image& catcher = blocker.Add<Image>();
    catcher.Color = Color::Clear();
    catcher.RaycastTarget = true;
    m_pInputLock = &blocker;
    return m_pInputLock;
}

const StorySubData* StoryManager::subData() const {
    if (!mainGroup || SubIdx < 0 || SubIdx >= static_cast<int>(mainGroup->StoryLst.size()))
        return nullptr;
    return &mainGroup->StoryLst[SubIdx];
}

StorySubData* StoryManager::step() {
    return const_cast<StorySubData*>(subData());
}

void StoryManager::StartStory(STORY_START_POINT /*startType*/, std::string_view key) {
    m_sTutoKey = key;
    InputManager::Instance().OnFingerUp();
    if (UIHud* hud = UIManager::Instance().Hud.Get())
        hud->m_PreQuestGuidObj->SetActive(false);
    const bool wasPlaying = isPlay();
    mainGroup = StoryAssetData::LoadData(key, Main::Instance().LanguageCode);
    if (!mainGroup) {
        // What the story that played has locked and shown must not stay behind without it.
        if (wasPlaying)
            CleanUp();
        return;
    }
    SubIdx = 0;
    StoryProcess();
}

void StoryManager::StoryProcess() {
    if (!mainGroup)
        return;
    if (SubIdx >= static_cast<int>(mainGroup->StoryLst.size())) {
        EndStory();
        return;
    }
    NextDelayTImer = 0;
    subStartTm = Clock::UtcNow();
    ++stepSerial_;
    MyDebug::Log(Format("StoryProcess[kind] => {0}", step()->kind()));
    StartStep();
}

void StoryManager::Next() {
    // A reply or a tap that comes late, or once too often, finds nothing to move on.
    if (!isPlay() || NextDelayTImer > 0)
        return;
    if (const StorySubData* current = subData(); current && current->NextDelayTimer > 0) {
        NextDelayTImer = current->NextDelayTimer;
        return;
    }
    NextProcess();
}

void StoryManager::NextProcess() {
    if (NextDelayTImer > 0 || !isPlay())
        return;
    NextCheck();
    ++SubIdx;
    StoryProcess();
}

void StoryManager::check_NextDelayCheck() {
    if (NextDelayTImer <= 0)
        return;
    NextDelayTImer -= Time::Delta;
    if (NextDelayTImer <= 0) {
        NextDelayTImer = 0;
        NextProcess();
    }
}

void StoryManager::Update() {
    if (!isPlay())
        return;
    check_NextDelayCheck();
    if (!isPlay() || !subData())
        return;
    // A screen that opened over a step of the town or of the HUD, such as the market that a popup's answer opened
    // before the story's lock, hides what the step waits for, and its own buttons are locked: the step is waited for
    // as one whose target never showed, and the story ends after a while and gives the player the buttons back.
    if (IsStepUnderScreen() && MissedTooLong(subData()->IntBtnIdx()))
        return EndStory();
    UpdateStep();
}

void StoryManager::NextCheck() {
    const StorySubData* leaving = subData();
    if (!leaving)
        return;
    const STORYKIND kind = leaving->kind();
    const auto& steps = mainGroup->StoryLst;
    const STORYKIND nextKind = SubIdx + 1 < static_cast<int>(steps.size()) ? steps[SubIdx + 1].kind() : STORYKIND::NONE;
    if (kind == STORYKIND::TUTO_BTN)
        RemoveAllBtnListeners();
    if (kind == STORYKIND::DELAY_TIME || leaving->IsFunction(STORY_FUNC::NET_WAIT))
        Main::Instance().set_EventSystemEnable(true);
    if (kind == STORYKIND::UNIT_TALK_BOX && nextKind != STORYKIND::UNIT_TALK_BOX && uiStoryTalk)
        uiStoryTalk->GetNode().SetActive(false);
    hide_touchAni();
}

void StoryManager::hide_touchAni() {
    if (!touchAni)
        return;
    TransManager::instance().Delete(touchAni->GetNode());
    touchAni->GetNode().SetActive(false);
}

void StoryManager::EndStory() {
    ThirdPartyManager::Instance().send_FirebaseEventLog(FirebaseEventType::TutoEnd, m_sTutoKey, 1);
    while (!NextTutoQue.empty()) {
        const TutoNextQue entry = NextTutoQue.front();
        NextTutoQue.pop_front();
        mainGroup.reset();
        StartStory(STORY_START_POINT::NONE, entry.Key);
        if (isPlay())
            return;
        // A queued key without an asset is passed over; the clean-up follows when no other takes over.
    }
    CleanUp();
}

void StoryManager::CleanUp() {
    StartRoutine(touchLock(EndLockSeconds));
    mainGroup.reset();
    if (m_UIparent)
        m_UIparent->Destroy();
    m_UIparent = nullptr;
    uiStoryTalk = nullptr;
    darkUi = nullptr;
    touchAni = nullptr;
    PopupManager::Instance().GetNode().SetActive(true);
    NextDelayTImer = 0;
    set_AllBtnEnable(true);
    set_AllScrEnable(true);
    set_ARROW_DELETE();
    MyDebug::Log("Func_EndCheck()");
}

void StoryManager::StopStory() {
    NextTutoQue.clear();
    if (isPlay())
        EndStory();
    Main::Instance().set_EventSystemEnable(true);
}

Routine StoryManager::touchLock(float seconds) {
    Node* blocker = MakeInputLock();
    if (!blocker)
        co_return;
    blocker->SetActive(true);
    blocker->SetAsLastSibling();
    co_await WaitSeconds(seconds);
    if (m_pInputLock)
        m_pInputLock->SetActive(false);
}

void StoryManager::Save_TutoQue(STORY_START_POINT start, std::string key) {
    NextTutoQue.push_back({start, std::move(key)});
}

bool StoryManager::IsMoveTutoPlay() const {
    const StorySubData* current = subData();
    return !isPlay() || (current && current->IsFunction(STORY_FUNC::DECO_MOVE));
}

bool StoryManager::chk_SelectBUilding(const Node& building) {
    if (!isPlay())
        return false;
    const StorySubData* current = subData();
    if (current && current->IsFunction(STORY_FUNC::BUILDING_TOUCH) && SelectBuilding &&
        SelectBuilding.Get() == &building) {
        InputManager::Instance().pressBuilding = building.Get<Building>();
        return false;
    }
    return true;
}

bool StoryManager::chk_SelectBUilding(std::string_view tag) {
    if (!isPlay())
        return false;
    const StorySubData* current = subData();
    if (current && ((current->IsFunction(STORY_FUNC::TOUCH_SHIPYARD) && tag == "Shipyard") ||
                    (current->IsFunction(STORY_FUNC::TOUCH_PORT) && tag == "Port"))) {
        Next();
        return false;
    }
    return true;
}

void StoryManager::next_BUILDING_TOUCH() {
    // Cleared first: the step that follows may point at a building of its own.
    SelectBuilding = nullptr;
    Next();
}

void StoryManager::set_AllBtnEnable(bool enable) {
    EnableBtnQue.set_AllBtnEnable(enable);
    EnableToggleQue.set_AllBtnEnable(enable);
}

void StoryManager::KeepPopupsAnswerable() {
    // A popup over the target, such as the question after a lost reply or the reward of an errand, would leave the
    // player nothing to touch: it keeps its buttons, the player answers it, and then reaches the target.
    if (const Node* popups = PopupManager::Instance().popupRectTr) {
        EnableBtnQue.SwitchOnWithin(*popups);
        EnableToggleQue.SwitchOnWithin(*popups);
    }
}

void StoryManager::set_AllScrEnable(bool enable) {
    EnableScrQue.set_AllBtnEnable(enable);
    EnableBarQue.set_AllBtnEnable(enable);
    EnableSlider.set_AllBtnEnable(enable);
}

void StoryManager::Func_Error(std::string_view msg) const {
    const StorySubData* current = subData();
    MyDebug::LogError(
        Format("[ STORY DATA ERROR ] {0} : {1}", current ? EnumName(current->kind()) : std::string("NONE"), msg));
}

Node& StoryManager::StoryRoot() {
    if (!m_UIparent) {
        Node& root = UIManager::Instance().m_TutoUiRectTr->CreateChild("STORY_OBJECT_LIST");
        root.SetLocalPosition(Vec3(0));
        root.SetLocalScale(1);
        root.SetAnchors(Vec2(0), Vec2(1));
        root.SetSizeDelta(Vec2(0));
        root.SetAnchoredPosition(Vec2(0));
        m_UIparent = &root;
    }
    return *m_UIparent;
}

void StoryManager::set_ObjectUITrans(Node& node) {
    node.SetParent(StoryRoot());
    node.SetLocalPosition(Vec3(0, 0, -1000));
    node.SetLocalScale(1);
}

Node* StoryManager::FindActive(Node& node, std::string_view name) {
    if (!node.ActiveInHierarchy())
        return nullptr;
    // Of several objects of that name, the one drawn last is on top, where the player sees it: the button of an open
    // screen rather than the HUD's of the same name below it.
    const auto& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* found = FindActive(**child, name))
            return found;
    }
    return node.Name == name ? &node : nullptr;
}

Node* StoryManager::TargetOf(int key) const {
    const auto found = BtnLst.find(key);
    return found == BtnLst.end() ? nullptr : found->second.get_obj();
}

bool StoryManager::find_TUTO_BTN() {
    const StorySubData& current = *step();
    const int key = current.IntBtnIdx();
    set_AllBtnEnable(false);
    set_AllScrEnable(false);
    if (current.BtnIdx() == 0) {
        if (Node* found = FindActive(Scene::Get().Root(), current.Text))
            BtnLst.insert_or_assign(0, TutoBtnData(found));
        else if (const Node* earlier = TargetOf(0); earlier && earlier->Name != current.Text)
            // An earlier step's target, such as the card that opens the popup whose button this step waits for, is
            // not this one's: the hand would wait on it while the player uses the button that comes a moment later.
            BtnLst.erase(0);
    }
    if (const Node* target = TargetOf(key)) {
        if (const Node* popups = PopupManager::Instance().popupRectTr; popups && !target->IsWithin(*popups))
            KeepPopupsAnswerable();
        return true;
    }
    if (MissedTooLong(key))
        EndStory();
    return false;
}

bool StoryManager::MissedTooLong(int key) {
    if (key != m_nErrorBtnIdx) {
        m_nErrorBtnIdx = key;
        m_nBtnErrorTime = 0;
        return false;
    }
    m_nBtnErrorTime += Time::Delta;
    if (m_nBtnErrorTime <= MissingTargetSeconds)
        return false;
    m_nBtnErrorTime = 0;
    return true;
}

bool StoryManager::IsStepUnderScreen() const {
    const UIBase* screen = UIManager::Instance().ScreenOverTown();
    const StorySubData& current = *subData();
    if (!screen)
        return false;
    if (current.kind() != STORYKIND::TUTO_BTN) {
        return current.IsFunction(STORY_FUNC::BUILDING_TOUCH) || current.IsFunction(STORY_FUNC::TOUCH_SHIPYARD) ||
               current.IsFunction(STORY_FUNC::TOUCH_PORT);
    }
    // A target that is missing or gone is waited for by the step itself.
    const Node* target = TargetOf(current.IntBtnIdx());
    const Node* popups = PopupManager::Instance().popupRectTr;
    return target && target->ActiveInHierarchy() && !target->IsWithin(screen->GetNode()) &&
           !(popups && target->IsWithin(*popups));
}

void StoryManager::make_touchAni() {
    if (touchAni) {
        touchAni->DragObject->SetActive(true);
        touchAni->GetNode().SetActive(true);
        return;
    }
    if (Node* hand = Resources::Get().Instantiate("Prefabs/UI/Story/TutoTouchAni", StoryRoot())) {
        set_ObjectUITrans(*hand);
        touchAni = hand->Get<TutoTouchAni>();
    }
}

} // namespace game
