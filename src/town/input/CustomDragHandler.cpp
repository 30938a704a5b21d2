/*
 * Forwards the begin, move and end of a drag to the scroll view, if one is set, and then to the
 * callback for that step. Pass stores the event before either hears of it, so a callback can read
 * it through Pointer(), and OnDisable ends an interrupted drag with that same last event.
 */
#include "town/input/CustomDragHandler.h"

#include "base/OrderedMap.h"

namespace game {

REGISTER_COMPONENT(CustomDragHandler);

void CustomDragHandler::OnDragPossible(const PointerEvent& event) {
    if (scrollView_)
        scrollView_->OnDragPossible(event);
}

void CustomDragHandler::OnBeginDrag(const PointerEvent& event) {
    isDragging_ = true;
    Pass(&ScrollView::OnBeginDrag, EventTriggerType::BeginDrag, event);
}

void CustomDragHandler::OnDrag(const PointerEvent& event) {
    Pass(&ScrollView::OnDrag, EventTriggerType::Drag, event);
}

void CustomDragHandler::OnEndDrag(const PointerEvent& event) {
    isDragging_ = false;
    Pass(&ScrollView::OnEndDrag, EventTriggerType::EndDrag, event);
}

void CustomDragHandler::OnDisable() {
    // A row that is recycled under the finger hears no more of it, and its list would stay held.
    if (std::exchange(isDragging_, false) && scrollView_)
        scrollView_->OnEndDrag(pointer_);
}

void CustomDragHandler::Pass(void (ScrollView::*step)(const PointerEvent&), EventTriggerType kind,
                             const PointerEvent& event) {
    pointer_ = event;
    if (scrollView_)
        (*scrollView_.*step)(event);
    if (const Handler callback = ValueOr(callbacks_, kind))
        callback(*this);
}

} // namespace game
