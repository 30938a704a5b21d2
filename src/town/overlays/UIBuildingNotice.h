#pragma once

#include "town/overlays/TimerWatch.h"
#include "ui/CustomButton.h"

namespace game {

class Building;
class NoticeCrowd;

/// The balloon over one of the player's buildings: it is idle, or what it made can be collected. It also starts and
/// stops the building's work animation.
///
/// A town holds thousands of these and nearly all of them show nothing, so they are followed in one pass rather than
/// each by the scene, and a notice that shows nothing is hidden whole, so that the canvas passes it over. What the pass
/// reads of each lies in one array, in the order the notices were made, so that it reads memory in a row; a notice's
/// own memory and its nodes are touched only where what it shows changes or where it shows.
class UIBuildingNotice : public Component {
public:
    /// Null clears and hides it. The building calls it again when its record or its notice's place changes.
    void SetNotice(Building* building);
    /// It shows in the plain town only.
    void SetBuildingEdit(bool isEditMode);

    /// Once a frame, after the camera has moved: every notice follows its building.
    static void LateUpdateAll();

    Handle<Building> TargetBuilding;

private:
    struct State {
        /// Null where a notice was destroyed, until the pass closes the gap.
        UIBuildingNotice* Notice = nullptr;
        Handle<Building> Target;
        /// The building's, as it was last given.
        BuildingDataPtr Record;
        Vec3 Point{0};
        TimerWatch Timer;
        /// The timer runs, and is checked for its end.
        bool isUpdateState = false;
        bool isFinished = false;
        /// In the plain town, and following its building.
        bool isUpdate = false;
        /// It asks to be tapped: its building waits for work.
        bool isIdle = false;
        bool collects = false;
        bool shown = false;
    };

    static std::vector<State> states;

    State& Own() const;
    void OnCreate() override;
    void OnDestroy() override;
    static void Follow(std::size_t place, NoticeCrowd& crowd);
    static void CloseGaps();
    void SetTimeKind(TimeKind timeKind, DateTime kindEndTime);
    void SetEndTimeOver();
    void SetIdle(bool idle);
    /// Touches the nodes only when what shows changes.
    void Show(bool collects);
    void OnCilckNotice();

    Bound<CustomButton> BtnNotice{this, "BtnNotice"};
    Bound<CustomButton> BtnProduct{this, "BtnProduct"};
    Bound<Image> ImgProduct{this, "ImgProduct"};
    std::size_t slot_ = 0;
};

} // namespace game
