#pragma once

#include "core/MainState.h"
#include "core/Singleton.h"
#include "engine/world/Camera.h"
#include "engine/world/PolygonCollider.h"
#include "engine/world/TouchCamera.h"

namespace game {

/// The town's and the battle's cameras. The overlays need none of their own: a canvas is laid out in screen pixels.
class CameraManager : public Singleton<CameraManager> {
public:
    /// Fits the zoom and the pan limits to the land on show, and looks at its middle.
    void Init() override;
    void SetCameraMode(MainState mainState);

    /// The zoom that was last used on the land on show, or its default.
    float get_CameraZoomSize() const;
    void MoveMainCamera(Vec3 movePos);
    Vec3 GetCameraCenterPos() const;
    /// The battle camera's pixels to a unit as a battle opens in a window of the screen's size.
    static float BattlePixelsPerUnit();
    /// The colliders at a point of the world, front to back.
    static std::vector<Handle<PolygonCollider>> GetRaycastHit2Ds(Vec2 worldPoint);

    /// Empty in a scene without cameras, where all of the above do nothing.
    Bound<Camera> MainCamera{this, "MainCamera", Binding::Optional};
    Bound<engine::TouchCamera> TouchCamera{this, "MainCamera", Binding::Optional};
    Bound<Camera> BattleCamera{this, "BattleCamera", Binding::Optional};

private:
    void OnCreate() override;
    void OnZoomSet(float before, float zoom);
    static void save_CameraZoomSize(float value);
    void FitMainCamera();
    void FitPanLimits();
    void FitBattleCamera();
    /// Keeps the whole battle in view when the window changes its shape during a fight.
    void LateUpdate() override;

    /// The half-height that the fleets were spaced over as the battle opened, which the view never cuts.
    float fleetHalfHeight_ = 0;
    Vec2 battleScreen_{0};
};

} // namespace game
