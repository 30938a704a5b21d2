/*
 * Follows each finger from press to release as one gesture and tells the components under it what
 * happens. Follow starts a gesture with Press, feeds its movement to Move and finishes it with
 * Release. Press fixes the touched node, and handlers are sought from there upwards, so a finger
 * that slides away still reports to where it began. Lock and KeepOpen together decide whether the
 * component is enabled, and disabling it releases every gesture without a click.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/host/Input.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

/// Pixels that a finger may wander before it drags.
constexpr float DragThreshold = 10;

Handle<EventSystem> current;

using Handlers = std::vector<Handle<Component>>;

/// The willing handlers of the nearest node that has any.
template <class Handler, class Willing>
Handlers FindHandlers(const Node* node, Willing willing) {
    // A node whose handlers are all disabled or unwilling is passed over, and its parent is asked
    // instead.
    Handlers found;
    for (; node && found.empty(); node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const auto* handler = dynamic_cast<const Handler*>(component.get());
            if (handler && component->IsActiveAndEnabled() && willing(*handler))
                found.emplace_back(component.get());
        }
    }
    return found;
}

template <class Handler>
Handlers FindHandlers(const Node* node) {
    return FindHandlers<Handler>(node, [](const Handler&) { return true; });
}

bool IsListening(const Handle<Component>& handler) {
    return handler && handler->IsActiveAndEnabled();
}

void DropDisabled(Handlers& handlers) {
    std::erase_if(handlers, std::not_fn(IsListening));
}

template <class Handler, class Parameter, class Argument>
void Send(Handlers handlers, void (Handler::*call)(Parameter), const Argument& argument) {
    for (const auto& handler : handlers) {
        // Checked before each call, since an earlier handler may have disabled a later one.
        if (IsListening(handler))
            Guard(handler->GetNode().Path(), [&] { (dynamic_cast<Handler&>(*handler).*call)(argument); });
    }
}

Node* NodeOf(const Handlers& handlers) {
    const auto listening = std::ranges::find_if(handlers, IsListening);
    return listening == handlers.end() ? nullptr : &(*listening)->GetNode();
}

} // namespace

REGISTER_COMPONENT(EventSystem);

EventSystem* EventSystem::Current() {
    return current;
}

void EventSystem::OnCreate() {
    current = this;
}

Node* EventSystem::Raycast(Vec2 point) {
    const auto views = View::All();
    for (const View* view : views | std::views::reverse) {
        const auto* canvas = dynamic_cast<const Canvas*>(view);
        if (Node* hit = canvas ? canvas->Raycast(point) : nullptr)
            return hit;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi() {
    return IsPointerOverUi(Input::Get().PointerPosition());
}

void EventSystem::Lock(bool locked) {
    locked_ = locked;
    SetEnabled(!locked_ || keptOpen_ > 0);
}

void EventSystem::KeepOpen(bool open) {
    // With two dialogs open, closing one leaves 1 and taps still pass. Closing the other leaves 0,
    // and locked_ decides again.
    keptOpen_ = std::max(0, keptOpen_ + (open ? 1 : -1));
    SetEnabled(!locked_ || keptOpen_ > 0);
}

void EventSystem::OnDisable() {
    // The map is emptied first, so a handler called from here finds no gesture to release twice.
    for (const auto& [id, gesture] : std::exchange(gestures_, {}))
        Release(*gesture, false);
}

void EventSystem::OnInput() {
    const Input& input = Input::Get();
    for (const Touch& touch : input.Touches()) {
        if (IsActiveAndEnabled())
            Follow(touch);
    }
    if (input.Wheel() != 0 && IsActiveAndEnabled())
        Send(FindHandlers<WheelHandler>(Raycast(input.PointerPosition())), &WheelHandler::OnWheel, input.Wheel());
}

void EventSystem::Follow(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began)
        gestures_[touch.Id] = std::make_shared<Gesture>();
    const auto found = gestures_.find(touch.Id);
    // A finger that was already down when the gestures were dropped is ignored until it presses
    // anew.
    if (found == gestures_.end())
        return;

    // Held here, since a handler may switch the dispatcher off.
    const std::shared_ptr<Gesture> gesture = found->second;
    gesture->Event = {touch.Id, touch.Position, touch.PressPosition, touch.Delta, gesture->Event.Dragging};
    if (touch.Phase == TouchPhase::Began)
        Press(*gesture);
    DropDisabled(gesture->Pressed);
    DropDisabled(gesture->Dragged);
    if (touch.Delta != Vec2(0))
        Move(*gesture);
    // Erase finds nothing if a handler has disabled the dispatcher meanwhile, as OnDisable has
    // then released the gesture already.
    if (!touch.IsDown() && gestures_.erase(touch.Id) > 0)
        Release(*gesture, touch.Phase == TouchPhase::Ended);
}

void EventSystem::Press(Gesture& gesture) {
    gesture.Touched = Raycast(gesture.Event.Position);
    gesture.Pressed = FindHandlers<PointerHandler>(gesture.Touched);
    // The two searches are separate, so the press may belong to a button and the drag to a list
    // around it.
    Send(FindHandlers<DragHandler>(gesture.Touched), &DragHandler::OnDragPossible, gesture.Event);
    Send(gesture.Pressed, &PointerHandler::OnPointerDown, gesture.Event);
}

void EventSystem::Move(Gesture& gesture) {
    PointerEvent& event = gesture.Event;
    if (!gesture.HasMoved && glm::distance(event.Position, event.PressPosition) >= DragThreshold) {
        // Set even if nobody accepts, so a gesture asks for a drag only once. Moving 6 across and
        // 8 up makes exactly 10, which is enough.
        gesture.HasMoved = true;
        gesture.Dragged = FindHandlers<DragHandler>(gesture.Touched, [&](auto& any) { return any.AcceptsDrag(event); });
        event.Dragging = !gesture.Dragged.empty();
        // A drag taken by another node ends the press, and no click follows. On the same node the
        // press stays and may still click.
        if (event.Dragging && NodeOf(gesture.Dragged) != NodeOf(gesture.Pressed))
            Send(std::exchange(gesture.Pressed, {}), &PointerHandler::OnPointerUp, event);
        Send(gesture.Dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(gesture.Dragged, &DragHandler::OnDrag, event);
}

void EventSystem::Release(Gesture& gesture, bool mayClick) {
    const Handlers pressed = std::exchange(gesture.Pressed, {});
    // Decided before OnPointerUp, whose handlers may hide or move what is under the finger.
    const bool clicks =
        mayClick && NodeOf(pressed) == NodeOf(FindHandlers<PointerHandler>(Raycast(gesture.Event.Position)));
    Send(pressed, &PointerHandler::OnPointerUp, gesture.Event);
    if (clicks)
        Send(pressed, &PointerHandler::OnPointerClick, gesture.Event);
    Send(std::exchange(gesture.Dragged, {}), &DragHandler::OnEndDrag, gesture.Event);
}

} // namespace engine
