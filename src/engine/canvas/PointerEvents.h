#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// One touch, as the interface sees it. Positions are screen pixels.
struct PointerEvent {
    int Id = 0;
    Vec2 Position{0};
    Vec2 PressPosition{0};
    Vec2 Delta{0};
    bool Dragging = false;
};

// A component takes events by also deriving one of these. They go to the enabled handlers of the nearest node that has
// any, from the touched node upwards. A handler that is disabled during a touch gets no more of it.

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger lifted, or another node began to drag with it.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A row that is one gets the drag instead of its list, and may pass the calls on to it.
class DragHandler {
public:
    /// A finger came down here or on a descendant.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// Asked once the finger has moved; false leaves the drag to an ancestor.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive is away from the player.
    virtual void OnWheel(float steps) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace engine
