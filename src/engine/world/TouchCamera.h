#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class TouchInputController;

/// Pans and zooms the camera on its node by the gestures of the `TouchInputController` there, and by the wheel.
/// Template attributes: minZoom, maxZoom.
class TouchCamera : public Component {
public:
    /// A pinch may go a little beyond these; the zoom then springs back.
    float CamZoomMin = 100;
    float CamZoomMax = 400;
    /// The part of the world that the view stays within. A view that is larger stays on its middle.
    Vec2 BoundaryMin{-1000};
    Vec2 BoundaryMax{1000};

    /// While this is off, or `IsFrozen` answers yes, the camera stays where it is.
    bool IsUpdating = true;
    std::function<bool()> IsFrozen;
    /// Whether something covers that point of the screen and takes the wheel for itself.
    std::function<bool(Vec2)> IsCovered;
    /// The old zoom and the new one, on every setting, after the camera has taken it.
    Event<float, float> OnZoomSet;

    float CamZoom() const;
    void SetCamZoom(float zoom);
    /// Stops any glide and takes the limits as they now are.
    void ResetMotion();

    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;

private:
    // After every update, so that a handler of this frame's gesture can still switch the camera off; but before the
    // late updates, in which overlays follow the camera.
    Routine Follow();
    void Step();
    void Pan(Vec2 pixels);
    void ZoomAbout(Vec2 screenPoint, float zoom);
    void FollowWheel();
    void KeepInBounds();

    Handle<Camera> camera_;
    Handle<TouchInputController> gestures_;
    /// What this frame's gestures asked for.
    Vec2 dragged_{0};
    float pinched_ = 1;
    Vec2 zoomCenter_{0};
    /// In pixels a second.
    Vec2 glide_{0};
    std::optional<float> wheelTarget_;
};

} // namespace engine
