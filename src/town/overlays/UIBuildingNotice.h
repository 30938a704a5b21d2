#pragma once

#include "town/overlays/TimerWatch.h"
#include "ui/CustomButton.h"

namespace game {

class Building;
class UIBuildingNotice;

/// The notice of one of the player's buildings: it is idle, or what it made can be collected. It also starts and
/// stops the building's work animation.
///
/// A town holds thousands of these and nearly all of them show nothing or lie off the screen, so what each shows is
/// kept in one array, in the order the notices were taken, and followed there in one pass; a balloon to show it, a
/// `UIBuildingNotice` from the overlays' pool, is handed to a notice only while it shows in view, and given back
/// once it does not. The pass reads memory in a row, and touches nodes only where a balloon shows or changes.
class BuildingNotice {
public:
    BuildingNotice() = default;
    BuildingNotice(const BuildingNotice&) = delete;
    BuildingNotice& operator=(const BuildingNotice&) = delete;
    ~BuildingNotice();

    /// Whether it has been taken for its building.
    explicit operator bool() const { return slot_ != Unused; }
    /// Takes its place in the pass, showing nothing until it is given a building.
    void Take();
    /// Gives its balloon back to the pool and leaves the pass.
    void Release();

    /// Null clears and hides it. The building calls it again when its record or its notice's place changes.
    void SetNotice(Building* building);
    /// It shows in the plain town only.
    void SetBuildingEdit(bool isEditMode);
    /// Its place in the drawing order: notices lower in it are drawn first.
    void SetOrder(int order);
    void SetScale(Vec3 scale);

    /// The balloon that shows it now; null while it shows nothing or lies off the screen.
    UIBuildingNotice* Balloon() const;
    /// What it shows, in view or not.
    bool ShowsIdle() const;
    bool ShowsHarvest() const;

    /// Once a frame, after the camera has moved: every notice follows its building, and those in view get balloons.
    static void LateUpdateAll();

private:
    static constexpr std::size_t Unused = ~std::size_t{0};

    struct State {
        /// Null where a notice was released, until the pass closes the gap.
        BuildingNotice* Notice = nullptr;
        /// The building that holds the notice, which leaves the pass before the building goes: the pass need not
        /// ask whether it still stands.
        Building* Target = nullptr;
        /// The building's, as it was last given.
        BuildingDataPtr Record;
        Vec3 Point{0};
        TimerWatch Timer;
        /// What the collect button shows.
        SpritePtr Product;
        Handle<UIBuildingNotice> Balloon;
        Vec3 Scale{1};
        int Order = 0;
        /// When it was taken.
        std::uint64_t Taken = 0;
        /// The timer runs, and is checked for its end.
        bool isUpdateState = false;
        bool isFinished = false;
        /// In the plain town, and following its building.
        bool isUpdate = false;
        /// It asks to be tapped: its building waits for work.
        bool isIdle = false;
        bool collects = false;
        /// Its building is a decoration: a crowd of them is thinned out.
        bool isDeco = false;
    };

    static std::vector<State> states;

    State& Own() const;
    static void Follow(std::size_t place);
    static void Report(const State& state, const std::exception& error);
    static void CloseGaps();
    void SetTimeKind(TimeKind timeKind, DateTime kindEndTime);
    void SetEndTimeOver();
    /// Hands it a balloon, or takes its balloon back, and brings the balloon up to date.
    void Present(bool inView);
    void GiveBackBalloon();

    std::size_t slot_ = Unused;
};

/// The balloon over a building that shows its notice: the pulsing notice button of an idle building, or the collect
/// button with what it made. Pooled by the overlays, and handed to the notices that show in view.
class UIBuildingNotice : public Component {
public:
    /// Null clears and hides it, as it waits in the pool.
    void SetNotice(Building* building);
    /// Shows what a notice shows; `product` is the collect button's picture.
    void Show(bool idle, bool collects, const SpritePtr& product);
    void Pulse(float scale);

    Handle<Building> TargetBuilding;

private:
    void OnCreate() override;
    void OnCilckNotice();

    Bound<CustomButton> BtnNotice{this, "BtnNotice"};
    Bound<CustomButton> BtnProduct{this, "BtnProduct"};
    Bound<Image> ImgProduct{this, "ImgProduct"};
};

} // namespace game
