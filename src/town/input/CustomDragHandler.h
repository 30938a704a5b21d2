#pragma once

#include "core/Game.h"
#include "engine/canvas/ScrollView.h"
#include "ui/CustomButton.h"

#include <map>

namespace game {

/// Lets a row of a list hear its own drags, while the list still scrolls with them.
class CustomDragHandler : public Component, public DragHandler {
public:
    using Handler = std::function<void(CustomDragHandler&)>;

    /// Sets the one callback of `BeginDrag`, `Drag` or `EndDrag`.
    void AddEventTriggerType(EventTriggerType kind, Handler callback) { callbacks_[kind] = std::move(callback); }
    void SetScrollRect(ScrollView* scrollView) { scrollView_ = scrollView; }
    /// The touch that a callback is being told about.
    const PointerEvent& Pointer() const { return pointer_; }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Pass(void (ScrollView::*step)(const PointerEvent&), EventTriggerType kind, const PointerEvent& event);
    void OnDisable() override;

    std::map<EventTriggerType, Handler> callbacks_;
    Handle<ScrollView> scrollView_;
    PointerEvent pointer_;
    bool isDragging_ = false;
};

} // namespace game
