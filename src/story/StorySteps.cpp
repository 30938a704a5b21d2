// The kinds of story step: what each does when its step starts, and what the waiting ones look at every frame.

#include "base/Clock.h"
#include "base/Log.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "engine/host/Screen.h"
#include "engine/resources/Resources.h"
#include "ships/Port.h"
#include "ships/Shipyard.h"
#include "story/StoryDarkUI.h"
#include "story/StoryManager.h"
#include "story/TutoTouchAni.h"
#include "story/UIStoryTalk.h"
#include "town/Building.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/InputManager.h"
#include "ui/CustomButton.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"
#include "voyage/trade/UITradeMap.h"

namespace game {
namespace {

constexpr float HandMoveSeconds = 0.3f;
/// How far from the canvas's middle a target must lie for the hand to come at it from another side.
constexpr float HandTurnDistance = 250;
constexpr float FocusStartScale = 30;
constexpr float FocusShrinkSeconds = 1;
constexpr float DefaultFade = 0.5f;
/// A fade time of -1 shows or hides the veil at once.
constexpr float NoFade = -1;

/// The button or toggle that a target stands for: its own, or, for a list row named for the stories, its first one.
std::pair<Button*, Toggle*> ControlOf(Node& target) {
    if (auto* button = target.Get<Button>())
        return {button, nullptr};
    if (auto* toggle = target.Get<Toggle>())
        return {nullptr, toggle};
    if (auto* button = target.GetInChildren<Button>())
        return {button, nullptr};
    return {nullptr, target.GetInChildren<Toggle>()};
}

} // namespace

void StoryManager::StartStep() {
    static const std::map<STORYKIND, Handler> starts = {
        {STORYKIND::UNIT_TALK_BOX, &StoryManager::set_UNIT_TALK_BOX},
        {STORYKIND::TUTO_BTN, &StoryManager::set_TUTO_BTN},
        {STORYKIND::DELAY_TIME, &StoryManager::set_DelayTime},
        {STORYKIND::BTN_ALL_LOCK, &StoryManager::set_BTN_ALL_LOCK},
        {STORYKIND::BTN_ALL_UNLOCK, &StoryManager::set_BTN_ALL_UNLOCK},
        {STORYKIND::ARROW_POINT, &StoryManager::set_ARROW_POINT},
        {STORYKIND::DARK_IMG_SHOW, &StoryManager::set_DARK_IMG},
        {STORYKIND::DARK_IMG_HIDE, &StoryManager::set_DARK_IMG},
        {STORYKIND::MAIN_CAMERA_MOVE, &StoryManager::set_MAIN_CAMERA_MOVE},
        {STORYKIND::TRADE_MAP_MOVE, &StoryManager::set_TRADE_MAP_MOVE},
        {STORYKIND::ARROW_MAKE, &StoryManager::set_ARROW_MAKE},
        {STORYKIND::ARROW_DELETE, &StoryManager::set_ARROW_DELETE},
        {STORYKIND::POPUP_ON_OFF, &StoryManager::set_POPUP_ON_OFF},
    };
    const STORYKIND kind = subData()->kind();
    if (kind == STORYKIND::FUNCTION_CALL) {
        Call_FuncLstData(FuncStartLst);
    } else if (const auto start = starts.find(kind); start != starts.end()) {
        (this->*start->second)();
    } else if (kind != STORYKIND::UI_OPEN_WAIT) {
        // A kind that neither starts nor waits, which the stories we ship do not use: reported, and passed over so
        // that nothing waits on it with the interface locked.
        Func_Error("a step that does nothing");
        Next();
    }
}

void StoryManager::UpdateStep() {
    static const std::map<STORYKIND, Handler> updates = {
        {STORYKIND::TUTO_BTN, &StoryManager::update_TUTO_BTN},
        {STORYKIND::DELAY_TIME, &StoryManager::update_DELAY_TIME},
        {STORYKIND::DARK_IMG_SHOW, &StoryManager::update_DARK_IMG},
        {STORYKIND::DARK_IMG_HIDE, &StoryManager::update_DARK_IMG},
        {STORYKIND::MAIN_CAMERA_MOVE, &StoryManager::update_MAIN_CAMERA_MOVE},
        {STORYKIND::TRADE_MAP_MOVE, &StoryManager::update_TRADE_MAP_MOVE},
        {STORYKIND::UI_OPEN_WAIT, &StoryManager::update_UI_OPEN_WAIT},
    };
    const STORYKIND kind = subData()->kind();
    if (kind == STORYKIND::FUNCTION_CALL)
        Call_FuncLstData(FuncUpdateLst);
    else if (const auto update = updates.find(kind); update != updates.end())
        (this->*update->second)();
}

float StoryManager::SecondsInStep() const {
    return static_cast<float>((Clock::UtcNow() - subStartTm).TotalSeconds());
}

std::string StoryManager::ScreenSize() const {
    return Format("{0}{1}", Screen::Get().Width, Screen::Get().Height);
}

void StoryManager::set_UNIT_TALK_BOX() {
    if (!uiStoryTalk) {
        Node* talk = Resources::Get().Instantiate("Prefabs/UI/Story/UIStoryTalk", StoryRoot());
        if (!talk)
            return;
        set_ObjectUITrans(*talk);
        talk->SetLocalPosition(Vec3(0));
        talk->SetAnchors(Vec2(0), Vec2(1));
        talk->SetSizeDelta(Vec2(0));
        talk->SetAnchoredPosition(Vec2(0));
        uiStoryTalk = talk->Get<UIStoryTalk>();
    }
    uiStoryTalk->GetNode().SetActive(true);
    uiStoryTalk->GetNode().SetAsLastSibling();
    // The line is broken to the width that the text has on the screen.
    Layout::Rebuild(uiStoryTalk->GetNode());
    uiStoryTalk->set_Data(*step(), [this] { Next(); });
}

void StoryManager::set_TUTO_BTN() {
    FindBtn = false;
    make_touchAni();
    if (!find_TUTO_BTN())
        return;
    set_TutoBtnEnable();
    set_TutoBtn();
    ScreenSizeSum = ScreenSize();
}

void StoryManager::set_TutoBtnEnable() {
    const StorySubData* current = subData();
    if (!current || current->kind() != STORYKIND::TUTO_BTN || current->Active())
        return;
    Node* target = TargetOf(current->IntBtnIdx());
    if (!target)
        return;
    const auto [button, toggle] = ControlOf(*target);
    if (button) {
        button->SetEnabled(true);
        // The game's buttons hear this on the press. Moving on disables the button, so that its own action runs
        // here and only here.
        button->OnPress.Add(this, [this, handle = Handle<Button>(button)] {
            BtnTutoNext();
            if (auto* custom = dynamic_cast<CustomButton*>(handle.Get()))
                custom->EventTriggerAction(EventTriggerType::PointerClick);
        });
    } else if (toggle) {
        toggle->SetEnabled(true);
        toggle->OnValueChanged.Add(this, [this, handle = Handle<Toggle>(toggle)](bool isOn) {
            if (handle)
                TutoToggleListener(isOn, *handle);
        });
    }
}

void StoryManager::BtnTutoNext() {
    if (!subData())
        return;
    RemoveAllBtnListeners();
    Next();
}

void StoryManager::TutoToggleListener(bool isOn, Toggle& toggle) {
    if (!isOn)
        return;
    const Handle<Toggle> chosen = &toggle;
    BtnTutoNext();
    if (ToggleGroup* group = chosen ? chosen->Group() : nullptr) {
        for (Toggle* other : group->GetNode().GetAllInChildren<Toggle>()) {
            if (other != chosen.Get())
                other->SetIsOnWithoutNotify(false);
        }
    }
}

void StoryManager::RemoveAllBtnListeners() {
    const StorySubData* current = subData();
    Node* target = current ? TargetOf(current->IntBtnIdx()) : nullptr;
    if (!target)
        return;
    if (const auto [button, toggle] = ControlOf(*target); button) {
        button->OnPress.Remove(this);
        button->SetEnabled(false);
    } else if (toggle) {
        toggle->OnValueChanged.Remove(this);
        toggle->SetEnabled(false);
    }
}

void StoryManager::set_TutoBtn() {
    Node* target = TargetOf(step()->IntBtnIdx());
    if (!touchAni || !target)
        return;
    tutoBtnStep_ = stepSerial_;
    // A list that the player scrolled before the story may show only an edge of the target, and the hand would point
    // beside it, where a tap reaches nothing: the list brings the target into view, as the story's lock keeps it.
    if (ScrollView* list = target->Parent() ? target->Parent()->GetInParents<ScrollView>() : nullptr)
        list->ScrollTo(*target);
    TutoTouchAni& hand = *touchAni;
    TransManager::instance().Delete(*hand.ScaleObject);
    TransAni::position(*hand.DragObject).set(true, step()->pos(), HandMoveSeconds);
    hand.LongTouchFlow();
    TransAni::position(hand.GetNode()).set(false, target->Position(), HandMoveSeconds, [this](Trans&) {
        const StorySubData* current = subData();
        if (!touchAni || !current || current->kind() != STORYKIND::TUTO_BTN || tutoBtnStep_ != stepSerial_)
            return;
        if (current->BtnLongTouch())
            touchAni->LongTouchFlow();
        else
            touchAni->TouchFlow();
    });
    // The hand's palm hangs below and right of its fingertip. On the right of the screen it is mirrored and low on the
    // screen it is turned up, so that the palm always lies towards the middle and the whole hand is seen.
    Vec3 turn(0);
    if (Node* canvas = UIManager::Instance().RectTrCanvas.Get()) {
        const Vec2 offset =
            canvas->WorldToLocal(Vec2(target->Position())) - canvas->WorldToLocal(Vec2(canvas->Position()));
        if (offset.x > HandTurnDistance)
            turn.y = 180;
        if (offset.y < -HandTurnDistance)
            turn.z = 90;
    }
    hand.DragObject->SetLocalRotation(FromEuler(turn));
    FindBtn = true;
}

void StoryManager::update_TUTO_BTN() {
    if (!FindBtn) {
        set_TUTO_BTN();
        if (!isPlay() || !FindBtn)
            return;
    }
    const StorySubData& current = *subData();
    Node* target = TargetOf(current.IntBtnIdx());
    // These buttons go away once used up: the steps that would wait for them are passed over.
    if (target && !target->ActiveInHierarchy()) {
        if (current.Text == "BtnImmediateProduction") {
            Next();
            return;
        }
        if (current.Text == "BtnImmidateComplete") {
            Next();
            Next();
            Next();
            return;
        }
        // Any other that goes away, such as the build button of a placement that a lost reply ended, is waited for as
        // one that never showed: the story ends after a while, and gives the player the buttons back.
        if (MissedTooLong(current.IntBtnIdx()))
            return EndStory();
    }
    if (const std::string size = ScreenSize(); size != ScreenSizeSum) {
        // The target's place in the new window is known once its canvas is laid out again.
        if (target)
            Layout::Rebuild(*target);
        set_TutoBtn();
        ScreenSizeSum = size;
    }
}

void StoryManager::set_DelayTime() {
    const float seconds = step()->delayTtime();
    if (seconds <= 0) {
        Func_Error(Format("딜레이 값 없음 : {0}", seconds));
        return;
    }
    Main::Instance().set_EventSystemEnable(false);
    deleyTime = seconds;
}

void StoryManager::update_DELAY_TIME() {
    if (deleyTime <= 0 || PopupManager::Instance().bOpenAppQuit())
        return;
    deleyTime -= Time::Scale == 0 ? Time::FixedDelta : Time::Delta;
    if (deleyTime <= 0) {
        deleyTime = 0;
        Next();
    }
}

void StoryManager::set_BTN_ALL_LOCK() {
    set_AllBtnEnable(false);
    set_AllScrEnable(false);
    Next();
}

void StoryManager::set_BTN_ALL_UNLOCK() {
    set_AllBtnEnable(true);
    set_AllScrEnable(true);
    if (darkUi)
        darkUi->GetNode().Destroy();
    darkUi = nullptr;
    Next();
}

void StoryManager::set_ARROW_POINT() {
    FindBtn = false;
    if (!touchAni) {
        if (Node* mask = Resources::Get().Instantiate("Prefabs/Story/TutoMask", StoryRoot())) {
            set_ObjectUITrans(*mask);
            touchAni = mask->Get<TutoTouchAni>();
        }
    } else {
        touchAni->GetNode().SetActive(true);
    }
    // A target that is not there passes the step over: it only shows where to look, and waits for nothing.
    if (!touchAni || !find_TUTO_BTN()) {
        if (isPlay() && subData() && subData()->kind() == STORYKIND::ARROW_POINT)
            Next();
        return;
    }
    const StorySubData& current = *subData();
    Node& focus = *touchAni->ScaleObject;
    focus.SetPosition(Vec2(TargetOf(current.IntBtnIdx())->Position()));
    const Vec3 local = focus.LocalPosition() + current.pos();
    focus.SetLocalPosition(Vec3(local.x, local.y, 0));
    focus.SetLocalScale(FocusStartScale);
    TransAni::Scale(focus).set(true, current.scale() / 100.0f, FocusShrinkSeconds);
    FindBtn = true;
    Next();
}

void StoryManager::set_DARK_IMG() {
    StorySubData& current = *step();
    float fade = current.floatLst[0];
    if (fade == NoFade)
        fade = 0;
    else if (fade <= 0)
        fade = DefaultFade;
    current.floatLst[0] = fade;
    deleyTime = fade;
    make_DarkUi();
    if (darkUi)
        darkUi->set_Text("");
    if (fade == 0)
        update_DARK_IMG();
}

void StoryManager::make_DarkUi() {
    if (darkUi)
        return;
    // Beneath the story's other widgets.
    if (Node* dark = Resources::Get().Instantiate("Prefabs/Story/StoryDarkUI", StoryRoot())) {
        set_ObjectUITrans(*dark);
        dark->SetSiblingIndex(0);
        darkUi = dark->Get<StoryDarkUI>();
    }
}

void StoryManager::update_DARK_IMG() {
    const StorySubData& current = *subData();
    const float fade = current.delayTtime();
    deleyTime = std::max(0.0f, deleyTime - Time::Delta);
    const float r = fade == 0 ? 0 : deleyTime / fade;
    make_DarkUi();
    if (darkUi)
        darkUi->backImg->Color.A = current.kind() == STORYKIND::DARK_IMG_SHOW ? 1 - r : r;
    if (deleyTime <= 0)
        Next();
}

void StoryManager::set_MAIN_CAMERA_MOVE() {
    const StorySubData& current = *subData();
    Camera* camera = CameraManager::Instance().MainCamera.Get();
    if (!camera)
        return;
    Node& eye = camera->GetNode();
    if (current.Text.empty()) {
        if (current.pos() != Vec3(0))
            TransAni::position(eye).set(true, current.pos(), current.delayTtime());
        return;
    }
    const Node* target = nullptr;
    BuildingManager& buildings = BuildingManager::Instance();
    if (current.Text == "Storage") {
        for (const auto& [key, building] : buildings.BuildingDic) {
            if (building && building->BuildingData && building->BuildingData->ItemType == ItemType::Etc_Builds &&
                building->BuildingData->EtcBuildingType == EtcBuildingType::Storage) {
                target = &building->GetNode();
                break;
            }
        }
    } else if (current.Text.starts_with("Build_")) {
        const auto key = ParseInt(std::string_view(current.Text).substr(6));
        const Building* building = key ? buildings.GetBuilding(*key) : nullptr;
        target = building ? &building->GetNode() : nullptr;
    } else if (current.Text == "Shipyard") {
        target = buildings.Shipyard ? &buildings.Shipyard->GetNode() : nullptr;
    } else if (current.Text == "Port") {
        const Port* port = Scene::Get().Find<Port>();
        target = port ? &port->GetNode() : nullptr;
    }
    if (!target) {
        Log::Info(Format("ERROR CAMRA MOVE TEXT {0}", current.Text));
        return;
    }
    // The camera keeps its own depth.
    const Vec3 at = target->Position();
    TransAni::position(eye).set(false, Vec3(at.x, at.y, eye.Position().z), current.delayTtime());
}

void StoryManager::update_MAIN_CAMERA_MOVE() {
    const StorySubData& current = *subData();
    const float elapsed = SecondsInStep();
    if (current.IntBtnIdx() != 0) {
        if (engine::TouchCamera* touch = CameraManager::Instance().TouchCamera.Get()) {
            const float t = current.delayTtime() == 0 ? 1 : std::clamp(elapsed / current.delayTtime(), 0.0f, 1.0f);
            touch->SetCamZoom(std::lerp(touch->CamZoom(), static_cast<float>(current.IntBtnIdx()), t));
        }
    }
    if (elapsed >= current.delayTtime())
        Next();
}

void StoryManager::set_TRADE_MAP_MOVE() {
    const StorySubData& current = *subData();
    UITradeMap* map = UISingleton<UITradeMap>::Instance();
    if (current.pos() == Vec3(0) || !map)
        return;
    TransAni::position(map->BtnTradeMap->GetNode()).set(true, current.pos(), current.delayTtime());
    if (current.IntBtnIdx() != 0)
        TransAni::Scale(map->ScrollMap->GetNode())
            .set(true, Vec3(static_cast<float>(current.IntBtnIdx()) / 1000), current.delayTtime());
}

void StoryManager::update_TRADE_MAP_MOVE() {
    if (SecondsInStep() >= subData()->delayTtime())
        Next();
}

void StoryManager::set_ARROW_MAKE() {
    const StorySubData current = *subData();
    Node* target = FindActive(Scene::Get().Root(), current.Text);
    Node* made = target ? Resources::Get().Instantiate("Prefabs/UI/Story/TutoArrow", StoryRoot()) : nullptr;
    TutoTouchAni* arrow = made ? made->Get<TutoTouchAni>() : nullptr;
    // Without a target there is nothing to point at; the story goes on without the arrow.
    if (arrow) {
        set_ObjectUITrans(*made);
        TransManager::instance().Delete(*arrow->ScaleObject);
        arrow->DragObject->SetLocalPosition(current.pos());
        made->SetPosition(Vec2(current.Active() ? TutoTouchAni::GameCameraPos(*target) : target->Position()));
        arrow->DragObject->SetLocalRotation(FromEuler(current.angle()));
        ArrowQue.emplace_back(made);
        arrow->UpDownFlow();
    } else {
        Func_Error(Format("no object named {0}", current.Text));
    }
    Next();
}

void StoryManager::set_ARROW_DELETE() {
    for (const Handle<Node>& arrow : std::exchange(ArrowQue, {})) {
        if (arrow)
            arrow->Destroy();
    }
    if (isPlay())
        Next();
}

void StoryManager::set_POPUP_ON_OFF() {
    PopupManager::Instance().GetNode().SetActive(subData()->Active());
    Next();
}

void StoryManager::update_UI_OPEN_WAIT() {
    if (!UIManager::Instance().GetUIBase(subData()->Text))
        return;
    set_BTN_ALL_LOCK();
    Next();
}

} // namespace game
