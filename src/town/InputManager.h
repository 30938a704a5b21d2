#pragma once

#include "core/Singleton.h"
#include "engine/world/TouchCamera.h"
#include "engine/world/TouchInputController.h"

namespace game {

class Building;

/// Turns touches on the town into taps, long presses and drags of buildings.
class InputManager : public Singleton<InputManager> {
public:
    void Init() override;

    bool InputEnable() const { return inputEnable; }
    /// While it is off no touch reaches the town, and the camera stands still.
    void SetInputEnable(bool enable);
    /// On exactly while no popup is open, and no screen but that of edit mode.
    void RefreshInputEnable();
    /// Ignores the touch in progress until all fingers have lifted.
    void SetInputOnLockedArea();
    /// Ends a press that is being timed.
    void OnFingerUp();
    /// Lets go of a dragged building.
    void OnDragStop();

    float CamZoom() const;
    /// Whether the selected building follows the finger.
    bool IsSelectBuild() const { return isSelectBuild_; }

    /// The building under the current press.
    Handle<Building> pressBuilding;

private:
    void OnCreate() override;
    void Update() override;
    void Listen(bool listen);
    void SetSelectBuild(bool follow);

    void OnFingerDown(Vec2 clickScreenPosition);
    void OnDragUpdate(Vec2 dragPosStart, Vec2 dragPosCurrent);
    void OnInputClick(Vec2 clickScreenPosition);
    void ResetTouch();
    void StartPress(Building& building, Vec2 worldPoint);
    void Grab(Vec2 worldPoint);
    void OpenEditMode();

    Handle<TouchInputController> touchInputController;
    Handle<TouchCamera> touchCamera;
    bool inputEnable = false;
    bool isSelectBuild_ = false;
    /// The touch came down on the interface, which may be gone again by the time the finger lifts.
    bool beganOnInterface_ = false;

    /// A press on one of the player's buildings is being timed.
    bool bDown = false;
    bool bViewGauge = false;
    float longTabTime = 0;
    /// In the world, since a slight drag pans the camera without ending the press.
    Vec2 pressPoint_{0};
};

} // namespace game
