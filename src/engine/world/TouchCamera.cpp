/*
 * Moves and zooms an orthographic camera by gestures and the wheel. The gesture handlers only
 * record what was asked for, and the routine started in `OnCreate` applies it once a frame through
 * `Step`, then clears what belonged to that frame. The glide and the wheel's target live on over
 * frames until they settle or are dropped. Each step pans first, zooms next and clamps to the
 * boundary last, because both pan and zoom can push the view over the edge.
 */
#include "engine/world/TouchCamera.h"

#include "engine/host/Input.h"
#include "engine/scene/Attributes.h"
#include "engine/world/Camera.h"
#include "engine/world/TouchInputController.h"

#include <utility>

namespace engine {
namespace {

constexpr float OverZoom = 1.15f;
constexpr float ZoomPerWheelStep = 1.15f;
// How long each motion takes to lose about two thirds of what is left of it.
constexpr float GlideSeconds = 0.25f;
constexpr float ZoomSeconds = 0.08f;
constexpr float SlowestGlide = 5;

// The share of a motion still left after this frame. Being exponential, it settles at the same
// pace at any frame rate: a frame of 0.08 s leaves about 0.37 with `ZoomSeconds`, and so do two of
// 0.04 s.
float Remaining(float settleSeconds) {
    return std::exp(-Time::UnscaledDelta / settleSeconds);
}

float Approach(float zoom, float target) {
    const float next = Lerp(target, zoom, Remaining(ZoomSeconds));
    // An exponential approach never quite arrives, so the last 0.05 is jumped. `FollowWheel`
    // relies on this exact arrival to drop its target.
    return std::abs(next - target) < 0.05f ? target : next;
}

} // namespace

REGISTER_COMPONENT(TouchCamera);

void TouchCamera::Configure(const Attributes& attributes) {
    CamZoomMin = attributes.GetFloat("minZoom", CamZoomMin);
    CamZoomMax = attributes.GetFloat("maxZoom", CamZoomMax);
}

void TouchCamera::OnCreate() {
    camera_ = GetNode().Get<Camera>();
    gestures_ = GetNode().Get<TouchInputController>();
    gestures_->OnFingerDown.Add(this, [this](Vec2) { glide_ = Vec2(0); });
    gestures_->OnDragUpdate.Add(this, [this](Vec2, Vec2, Vec2) { dragged_ = Input::Get().Touches().at(0).Delta; });
    gestures_->OnDragStop.Add(this, [this](Vec2, Vec2 velocity) { glide_ = IsUpdating ? velocity : Vec2(0); });
    gestures_->OnPinchUpdate.Add(this, [this](Vec2 center, float factor) {
        zoomCenter_ = center;
        pinched_ = factor;
    });
    StartRoutine(Follow());
}

float TouchCamera::CamZoom() const {
    return camera_->OrthographicSize;
}

void TouchCamera::SetCamZoom(float zoom) {
    OnZoomSet.Invoke(std::exchange(camera_->OrthographicSize, zoom), zoom);
}

void TouchCamera::ResetMotion() {
    glide_ = Vec2(0);
    wheelTarget_.reset();
    KeepInBounds();
}

Routine TouchCamera::Follow() {
    bool wasUpdating = false;
    for (;;) {
        co_await NextFrame();
        const bool updating = IsActiveAndEnabled() && IsUpdating && !(IsFrozen && IsFrozen());
        // The frame in which the switch comes back on may hold the last step of a drag that was not the camera's.
        if (std::exchange(wasUpdating, updating) && updating) {
            Guard("the touch camera", [this] { Step(); });
        } else {
            glide_ = Vec2(0);
            wheelTarget_.reset();
        }
        // Cleared even when no step ran. The handlers write these only in frames with a gesture,
        // so an old value would be applied again in every later frame.
        dragged_ = Vec2(0);
        pinched_ = 1;
    }
}

void TouchCamera::Step() {
    // Keeps the upper limit from falling below the lower one, for which `std::clamp` is undefined.
    const float maxZoom = std::max(CamZoomMin, CamZoomMax);
    Pan(dragged_ + glide_ * Time::UnscaledDelta);
    glide_ = glm::length(glide_) < SlowestGlide ? Vec2(0) : glide_ * Remaining(GlideSeconds);

    if (gestures_->IsPinching()) {
        wheelTarget_.reset();
        // Fingers moving apart give a factor above 1 and a smaller view: 200 at a factor of 1.25
        // becomes 160. With limits of 100 and 400, a pinch may reach about 87 and 460.
        ZoomAbout(zoomCenter_, std::clamp(CamZoom() / pinched_, CamZoomMin / OverZoom, maxZoom * OverZoom));
    } else if (wheelTarget_ || Input::Get().Wheel() != 0) {
        FollowWheel();
    } else if (const float limit = std::clamp(CamZoom(), CamZoomMin, maxZoom);
               limit != CamZoom() && !gestures_->IsDragging()) {
        SetCamZoom(Approach(CamZoom(), limit));
    }
    KeepInBounds();
}

void TouchCamera::FollowWheel() {
    const Input& input = Input::Get();
    if (input.Wheel() != 0 && !(IsCovered && IsCovered(input.PointerPosition()))) {
        // Further wheel steps build on the target rather than on the zoom reached so far, so quick
        // steps add up. One step up from 230 aims at 200.
        const float wanted = wheelTarget_.value_or(CamZoom()) / std::pow(ZoomPerWheelStep, input.Wheel());
        wheelTarget_ = std::max(std::min(wanted, CamZoomMax), CamZoomMin);
        zoomCenter_ = input.PointerPosition();
    }
    if (!wheelTarget_)
        return;
    ZoomAbout(zoomCenter_, Approach(CamZoom(), *wheelTarget_));
    if (wheelTarget_ == CamZoom())
        wheelTarget_.reset();
}

void TouchCamera::Pan(Vec2 pixels) {
    GetNode().SetPosition(Vec2(GetNode().Position()) - pixels * camera_->UnitsPerPixel());
}

void TouchCamera::ZoomAbout(Vec2 screenPoint, float zoom) {
    // Measured before and after the zoom; moving the node by the difference keeps the same world
    // point under the fingers or the pointer.
    const Vec3 held = camera_->ScreenToWorld(screenPoint);
    SetCamZoom(zoom);
    GetNode().SetPosition(GetNode().Position() + held - camera_->ScreenToWorld(screenPoint));
}

void TouchCamera::KeepInBounds() {
    const Vec2 middle = (BoundaryMin + BoundaryMax) / 2.0f;
    // How far the view's middle may stray from the boundary's. A boundary 2000 wide and a view 600
    // wide leave 700 to each side; a view 2400 wide leaves 0.
    const Vec2 play = glm::max((BoundaryMax - BoundaryMin - camera_->VisibleRect().Size()) / 2.0f, Vec2(0));
    GetNode().SetPosition(glm::clamp(Vec2(GetNode().Position()), middle - play, middle + play));
}

} // namespace engine
