#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/PointerEvents.h"

namespace engine {

class Scrollbar;

/// Moves "Content" inside its parent, the viewport, by drags and the wheel. Both have their pivot at the top left, so
/// the content's position is (0, 0) at the start; y grows, or x falls, as the view scrolls on.
class ScrollView : public CanvasPart, public DragHandler, public WheelHandler {
public:
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    /// False stops dead at the edges.
    bool Elastic = true;
    /// Of the content, in units a second.
    Vec2 Velocity{0};
    /// Fires with the normalized position in every frame in which the content has moved.
    Event<Vec2> OnValueChanged;

    /// Valid from `OnCreate` on.
    Node& Content() const { return *content_; }
    Node& Viewport() const { return *content_->Parent(); }

    /// x is 0 at the left and 1 at the right; y is 1 at the top and 0 at the bottom.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float x) { SetNormalized(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetNormalized(1, y); }
    /// Scrolls as little as brings a descendant of the content into view.
    void ScrollTo(const Node& item);
    void StopMovement() { Velocity = Vec2(0); }
    bool IsDragging() const { return dragger_.has_value(); }

    void OnDragPossible(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float steps) override;

    bool BlocksPointer() const override { return true; }
    void Configure(const Attributes& attributes) override;

protected:
    // A subclass that overrides one of these calls it too.
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The content's positions between which it leaves no gap in the viewport.
    Rect Range() const;
    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    void SetNormalized(int axis, float value);
    void MoveWithinRange(Vec2 position);
    void Coast(float seconds);
    void UpdateScrollbar();

    Handle<Node> content_;
    Handle<Scrollbar> scrollbar_;
    std::optional<int> dragger_;
    Vec2 dragStart_{0};
    Vec2 contentAtDragStart_{0};
    Vec2 lastPosition_{0};
};

} // namespace engine
