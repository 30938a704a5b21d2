#pragma once

#include "engine/scene/Roster.h"
#include "town/overlays/TimerWatch.h"
#include "ui/CustomButton.h"

namespace game {

class Building;
class NoticeCrowd;

/// The balloon over one of the player's buildings: it is idle, or what it made can be collected. It also starts and
/// stops the building's work animation.
///
/// A town holds thousands of these and nearly all of them show nothing, so they are followed in one pass rather than
/// each by the scene, and a notice that shows nothing is hidden whole, so that the canvas passes it over.
class UIBuildingNotice : public Component {
public:
    /// Null clears and hides it.
    void SetNotice(Building* building);
    /// It shows in the plain town only.
    void SetBuildingEdit(bool isEditMode);

    /// Once a frame, after the camera has moved: every notice follows its building.
    static void LateUpdateAll();

    Handle<Building> TargetBuilding;

private:
    friend class engine::Roster<UIBuildingNotice>;

    void OnCreate() override;
    void OnDestroy() override;
    void Follow(NoticeCrowd& crowd);
    void SetTimeKind(TimeKind timeKind, DateTime kindEndTime);
    void SetEndTimeOver();
    void SetIdle(bool idle);
    /// Touches the nodes only when what shows changes.
    void Show(bool collects);
    void OnCilckNotice();

    Bound<CustomButton> BtnNotice{this, "BtnNotice"};
    Bound<CustomButton> BtnProduct{this, "BtnProduct"};
    Bound<Image> ImgProduct{this, "ImgProduct"};
    TimerWatch timer_;
    /// The timer runs, and is checked for its end.
    bool isUpdateState = false;
    bool isFinished_ = false;
    /// In the plain town, and following its building.
    bool isUpdate = false;
    /// It asks to be tapped: its building waits for work.
    bool isIdle_ = false;
    bool collects_ = false;
    bool shown_ = false;
    std::size_t rosterSlot_ = 0;
};

} // namespace game
