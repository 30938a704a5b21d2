/*
 * These journeys touch the town with finger and wheel and check who gets the gesture: a building,
 * the camera or the interface. Each enters a town with one hut through EnterWith, acts in screen
 * pixels, and reads the result from the camera, the hut's record and the main state. Entering the
 * town again shows what was kept.
 */
#include "core/Main.h"
#include "tests/journeys/TownWithHut.h"
#include "town/CameraManager.h"
#include "town/InputManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

struct TownTouchJourney : TownWithHut {
    /// Above the land, to the right: the pier and the harbour lie below it.
    static constexpr Vec2 OpenSea{1000, 570};

    static float Zoom() { return InputManager::Instance().CamZoom(); }
    static Vec2 Centre() { return CameraManager::Instance().GetCameraCenterPos(); }
    static Vec2 OnScreen(Vec2 world) { return CameraManager::Instance().MainCamera->WorldToScreen(world); }
    static Vec2 OnHut() { return drive::AimAt(HutName).Point.value(); }
    static MainState State() { return Main::Instance().State; }
    static std::pair<int, int> HutCell() { return {HutRecord().XPos, HutRecord().YPos}; }
    static bool GaugeShows() { return Scene::Get().Root().Find("UIBuildingEditGauge")->ActiveSelf(); }

    void ZoomBy(float steps) {
        Play().Wheel(steps);
        Play().Wait(1);
    }
};

TEST_F(TownTouchJourney, ALongPressLiftsABuildingWhichThenFollowsTheFingerFromCellToCell) {
    EnterWith();
    const Vec2 centre = Centre();
    const Vec2 grip = OnHut();
    Play().Press(grip);
    // At 0.3 seconds the gauge is still filling; by 0.8 the hut is lifted and the gauge gone.
    Play().Wait(0.3);
    EXPECT_TRUE(GaugeShows());
    Play().Wait(0.5);
    EXPECT_FALSE(GaugeShows());
    ASSERT_EQ(State(), MainState::Build);
    EXPECT_FALSE(Driver::Sees("BtnNotice"));

    // A step of one cell along x is 20 right and 10 down in the world. Subtracting the origin's
    // place on screen leaves a plain distance, free of the camera's position.
    const auto pixelsFor = [](Vec2 cells) {
        return OnScreen({(cells.x + cells.y) * 20, (cells.y - cells.x) * 10}) - OnScreen(Vec2(0));
    };
    // From cell 6, 4 the finger goes to 9.2, 2.2, which counts as 9, 2. The next move aims at 20,
    // -2 and is held at the edge, 12, 0.
    Play().MoveTo(grip + pixelsFor({3.2f, -1.8f}));
    EXPECT_EQ(HutCell(), std::pair(9, 2));
    Play().MoveTo(grip + pixelsFor({14, -6}));
    EXPECT_EQ(HutCell(), std::pair(12, 0)) << "it stays on the land";
    Play().Release();
    EXPECT_EQ(Centre(), centre);
    EXPECT_TRUE(Driver::Sees("BtnPutBuild"));
    EXPECT_FALSE(Driver::Sees("BtnCancel"));

    Play().Tap("BtnRotate");
    Play().Tap(Vec2(200, 400));
    EXPECT_FALSE(Hut().IsLifted());
    Play().Back();
    Play().Until([] { return State() == MainState::Town; }, "the town");
    // Loading the town again proves that the place and the turn were saved, not just shown.
    EnterTown();
    EXPECT_EQ(HutCell(), std::pair(12, 0));
    EXPECT_TRUE(HutRecord().FlipX);
}

TEST_F(TownTouchJourney, ALongPressIsCalledOff) {
    EnterWith();
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a long slide", [this] { Play().MoveTo(OnHut() + Vec2(130, 0)); }},
        {"a second finger",
         [this] {
             Play().Press(OpenSea, 1);
             Play().Release(1);
         }},
        {"a popup", [] { PopupNormal::Tell("Ahoy"); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        Play().Press(HutName);
        // The interruption comes before the lift is due, and the second that follows outlasts it.
        // The release must not count as a tap either, so the panel stays shut.
        Play().Wait(0.15);
        interrupt();
        Play().Wait(1);
        EXPECT_EQ(State(), MainState::Town) << name;
        EXPECT_FALSE(GaugeShows()) << name;
        Play().Release();
        EXPECT_FALSE(Panel().IsActive()) << name;
    }
}

TEST_F(TownTouchJourney, TheTownPansFromTheGroundAndFromANoticeButNotFromTheInterface) {
    EnterWith([](server::Call& call) { call.Player.Products.Set(Bait, 0); });
    const auto pans = [this](const drive::Target& from) {
        const Vec2 before = Centre();
        const Vec2 start = drive::AimAt(from).Point.value();
        Play().Drag(start, start + Vec2(-90, 0));
        // Dragging to the left pulls the land along, so the camera's centre moves right.
        return Centre().x > before.x;
    };
    EXPECT_TRUE(pans(OpenSea));
    EXPECT_TRUE(pans("BtnNotice"));
    EXPECT_FALSE(Panel().IsActive());

    Play().Tap(HutName);
    EXPECT_FALSE(pans("ImgBuilding"));
    const float zoom = Zoom();
    ZoomBy(1);
    EXPECT_EQ(Zoom(), zoom);
    PopupNormal::Tell("Ahoy");
    EXPECT_FALSE(pans(OpenSea));
}

TEST_F(TownTouchJourney, TheZoomKeepsToTheLandsLimitsAndIsRememberedWhileNoticesKeepTheirSize) {
    EnterWith();
    EXPECT_FLOAT_EQ(Zoom(), 279.2f);
    const auto noticeScale = [] { return Scene::Get().Root().Find("BuildingNotices")->Child(0).LocalToWorld().A; };
    const float usual = noticeScale();
    Play().Tap(OpenSea);
    // Twenty steps overshoot either way: out from 279.2 stops at 332, in stops at 140. The notices
    // may vary by a tenth although the zoom changes more than twofold.
    for (const auto& [steps, limit] : {std::pair(-20, 332), {20, 140}}) {
        ZoomBy(steps);
        EXPECT_FLOAT_EQ(Zoom(), limit);
        EXPECT_NEAR(noticeScale() / usual, 1, 0.1);
    }
    EnterTown();
    EXPECT_FLOAT_EQ(Zoom(), 140);
}

} // namespace
} // namespace game
