/*
 * Routes touch events to the town according to the main state. A finger that comes down on a
 * building either grabs it, in edit mode, or starts a timed press, in the town; Update runs that
 * timer and opens edit mode when it is full. Drags then move the grabbed building from cell to
 * cell, and clicks go on to TownTaps. The handlers share the flags for the press, the gauge and
 * the dragged building, and SetSelectBuild keeps the camera still while a building follows the
 * finger.
 */
#include "town/InputManager.h"

#include "core/Main.h"
#include "data/UserDataManager.h"
#include "engine/canvas/EventSystem.h"
#include "engine/host/Input.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/GridManager.h"
#include "town/WorldUIManager.h"
#include "town/input/TownTaps.h"
#include "town/overlays/UIBuildingEditGauge.h"
#include "town/panel/UIBuildingState.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr float GaugeSeconds = 0.14f;
constexpr float LongPressSeconds = 0.7f;
/// In screen pixels.
constexpr float LongestPressTravel = 100;
constexpr float ZoomWithoutCamera = 180;

Vec2 ToWorld(Vec2 screenPosition) {
    return CameraManager::Instance().MainCamera->ScreenToWorld(screenPosition);
}

bool InterfaceIsListening() {
    const EventSystem* dispatcher = EventSystem::Current();
    return dispatcher && dispatcher->IsActiveAndEnabled();
}

// While the story restricts movement, only the building it has selected may be pressed; a press on
// open ground is then ignored too.
bool StoryAllowsPress(const Building* picked) {
    const StoryManager& story = StoryManager::instance();
    return story.IsMoveTutoPlay() || (picked && story.SelectBuilding == &picked->GetNode());
}

} // namespace

REGISTER_COMPONENT(InputManager);

void InputManager::OnCreate() {
    touchCamera = CameraManager::Instance().TouchCamera.Get();
    if (touchCamera)
        touchInputController = touchCamera->GetNode().Get<TouchInputController>();
    // Input is still off here, so this also holds the camera still until Init turns input on.
    SetSelectBuild(false);
}

void InputManager::Init() {
    Singleton::Init();
    SetInputEnable(true);
    SetInputOnLockedArea();
}

void InputManager::SetInputEnable(bool enable) {
    // Leaving when nothing changes keeps the handlers from being added twice.
    if (std::exchange(inputEnable, enable) == enable)
        return;
    // The finger may lift unheard while input is off.
    if (bDown)
        OnFingerUp();
    // A drag goes on only if a finger is still down. The call is needed in either case, since the
    // camera's flag also depends on the new value of inputEnable.
    SetSelectBuild(isSelectBuild_ && Input::Get().TouchCount() > 0);
    if (touchInputController)
        Listen(enable);
}

void InputManager::Listen(bool listen) {
    TouchInputController& touches = *touchInputController;
    // One list serves both directions, so whatever is added when input goes on is removed when it
    // goes off.
    const auto hear = [&](auto& event, auto handler) { listen ? event.Add(this, handler) : event.Remove(this); };
    hear(touches.OnFingerDown, [this](Vec2 position) { OnFingerDown(position); });
    hear(touches.OnDragUpdate, [this](Vec2 start, Vec2 current, Vec2) { OnDragUpdate(start, current); });
    hear(touches.OnDragStop, [this](Vec2, Vec2) { OnDragStop(); });
    hear(touches.OnInputClick, [this](Vec2 position, bool, bool) { OnInputClick(position); });
    hear(touches.OnFingerUp, [this] {
        OnFingerUp();
        SetSelectBuild(false);
    });
}

void InputManager::RefreshInputEnable() {
    const bool isCovered = UIManager::Instance().ScreenOverTown() != nullptr;
    SetInputEnable(!isCovered && PopupManager::Instance().GetPopupCnt() == 0);
}

void InputManager::SetInputOnLockedArea() {
    if (touchInputController)
        touchInputController->IsInputOnLockedArea = true;
}

void InputManager::SetSelectBuild(bool follow) {
    isSelectBuild_ = follow;
    if (touchCamera)
        touchCamera->IsUpdating = inputEnable && !follow;
}

float InputManager::CamZoom() const {
    return touchCamera ? touchCamera->CamZoom() : ZoomWithoutCamera;
}

void InputManager::OnFingerDown(Vec2 clickScreenPosition) {
    // Cleared when a finger comes down, not when it lifts, so that OnInputClick can still tell
    // whether this touch began as a press on a building.
    pressBuilding = nullptr;
    const Node* touched = EventSystem::Raycast(clickScreenPosition);
    beganOnInterface_ = touched != nullptr;
    // A drag from a notice pans the town; one from a panel or a list must not.
    if (WorldUIManager::Instance().IsInFront(touched))
        SetInputOnLockedArea();
    if (beganOnInterface_ || !InterfaceIsListening())
        return;

    const Vec2 point = ToWorld(clickScreenPosition);
    Building* picked = BuildingManager::Instance().GetOnClickDownBuilding(point);
    if (!StoryAllowsPress(picked))
        return;
    // This has to precede Grab and StartPress, because it clears the very flags that they set.
    ResetTouch();
    const MainState state = Main::Instance().State;
    if (picked && state == MainState::Build)
        Grab(point);
    else if (picked && state == MainState::Town && UserDataManager::Instance().UserMode)
        StartPress(*picked, point);
}

void InputManager::ResetTouch() {
    if (UIBuildingState* panel = UIManager::Instance().BuildingState;
        panel && !StoryManager::instance().BuildStateLock())
        panel->SetActive(false);
    SetSelectBuild(false);
    longTabTime = 0;
    OnFingerUp();
}

void InputManager::Grab(Vec2 worldPoint) {
    BuildingManager& buildings = BuildingManager::Instance();
    const Building* picked = buildings.OnClickDownBuilding;
    buildings.InitMoveBuilding(Vec3(worldPoint, 0));
    // Only the selected building follows the finger. After grabbing another one, the camera stays
    // free to pan.
    SetSelectBuild(picked == buildings.SelectBuilding);
}

void InputManager::StartPress(Building& building, Vec2 worldPoint) {
    pressBuilding = &building;
    pressPoint_ = worldPoint;
    bDown = true;
    UIBuildingEditGauge& gauge = *WorldUIManager::Instance().BuildingEditGauge;
    gauge.targetBuilding = &building;
    gauge.SetFill(0);
}

// Stops the timer but leaves pressBuilding set. Repeated calls do no harm, as the gauge is hidden
// only if it was shown.
void InputManager::OnFingerUp() {
    bDown = false;
    if (!std::exchange(bViewGauge, false))
        return;
    if (UIBuildingEditGauge* gauge = WorldUIManager::Instance().BuildingEditGauge)
        gauge->GetNode().SetActive(false);
}

void InputManager::Update() {
    if (!bDown)
        return;
    // A second finger cancels the press, as does a lift that was not reported.
    if (Input::Get().TouchCount() != 1)
        return OnFingerUp();

    longTabTime += Time::Delta;
    UIBuildingEditGauge& gauge = *WorldUIManager::Instance().BuildingEditGauge;
    // Short taps never show the gauge. It appears once per press, after 0.14 s, and is then
    // already 0.14 / 0.7 = 20% full.
    if (longTabTime >= GaugeSeconds && !std::exchange(bViewGauge, true)) {
        gauge.GetNode().SetAsLastSibling();
        gauge.GetNode().SetActive(true);
    }
    gauge.SetFill(longTabTime / LongPressSeconds);
    if (longTabTime >= LongPressSeconds) {
        // The timer stops before edit mode opens, so that the next frame cannot open it again.
        OnFingerUp();
        if (pressBuilding)
            OpenEditMode();
    }
}

void InputManager::OpenEditMode() {
    Main::Instance().SetBuildMode();
    BuildingManager& buildings = BuildingManager::Instance();
    buildings.SetSelectBuilding(pressBuilding, false);
    buildings.StartEditMode(BuilderState::Editor);
    // Grab compares this with the selected building, so both must be set first for the same touch
    // to carry on as a drag.
    buildings.OnClickDownBuilding = pressBuilding;
    Grab(pressPoint_);
}

void InputManager::OnDragUpdate(Vec2 dragPosStart, Vec2 dragPosCurrent) {
    if (!StoryManager::instance().IsMoveTutoPlay())
        return;
    // The distance is measured from where the drag began, so a finger that trembles within 100
    // pixels keeps its press.
    if (bDown && glm::distance(dragPosStart, dragPosCurrent) > LongestPressTravel)
        OnFingerUp();
    BuildingManager& buildings = BuildingManager::Instance();
    buildings.OnDragStartBuilding();
    if (!isSelectBuild_)
        return;
    const CellLocation wanted(Vec3(ToWorld(dragPosCurrent), 0) + buildings.moveClickDrawOffset);
    // Correction holds the building at the border when the finger leaves the land: on a grid of 8,
    // (-3, 9) becomes (0, 7). Null is left for a grid without cells.
    if (const Cell* cell = GridManager::Instance().GetCellByLocation(wanted, true))
        buildings.MoveBuilding(cell->Position());
}

void InputManager::OnDragStop() {
    if (!StoryManager::instance().IsMoveTutoPlay())
        return;
    SetSelectBuild(false);
    BuildingManager::Instance().OnDragStopBuilding();
}

void InputManager::OnInputClick(Vec2 clickScreenPosition) {
    // Both ends of the touch count: one that began on the interface, or that lifts over it, is no
    // tap on the town.
    if (beganOnInterface_ || !InterfaceIsListening() || EventSystem::IsPointerOverUi(clickScreenPosition))
        return;
    const Vec2 point = ToWorld(clickScreenPosition);
    Building* picked = BuildingManager::Instance().GetOnClickDownBuilding(point);
    if (picked && StoryManager::instance().chk_SelectBUilding(picked->GetNode()))
        return;
    // Puts away the panel of an earlier tap before this one is acted on.
    ResetTouch();

    const MainState state = Main::Instance().State;
    if (state == MainState::Build)
        TownTaps::InEditMode(picked);
    else if (state == MainState::Town && picked)
        TownTaps::OnBuilding(*picked, pressBuilding != nullptr);
    else if (state == MainState::Town)
        TownTaps::OnHarbour(point);
}

} // namespace game
