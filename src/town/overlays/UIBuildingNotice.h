#pragma once

#include "town/overlays/TimerWatch.h"
#include "ui/CustomButton.h"

namespace game {

class Building;

/// The balloon over one of the player's buildings: it is idle, or what it made can be collected. It also starts and
/// stops the building's work animation.
class UIBuildingNotice : public Component {
public:
    /// Null clears and hides it.
    void SetNotice(Building* building);
    /// It shows in the plain town only.
    void SetBuildingEdit(bool isEditMode);

    Handle<Building> TargetBuilding;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void SetTimeKind(TimeKind timeKind, DateTime kindEndTime);
    void SetEndTimeOver();
    void OnCilckNotice();

    Bound<CustomButton> BtnNotice{this, "BtnNotice"};
    Bound<CustomButton> BtnProduct{this, "BtnProduct"};
    Bound<Image> ImgProduct{this, "ImgProduct"};
    TimerWatch timer_;
    /// The timer runs, and is checked for its end.
    bool isUpdateState = false;
    bool isFinished_ = false;
};

} // namespace game
