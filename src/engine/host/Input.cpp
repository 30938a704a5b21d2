/*
 * Turns events fed between frames into a state that holds for one frame. Feeding methods queue
 * closures in `fed_`; `BeginFrame` clears what lasted one frame, then runs them in order until one
 * answers false. That one and all behind it wait for the next frame, so nothing overtakes an
 * earlier event.
 */
#include "engine/host/Input.h"

#include <utility>

namespace engine {

void Input::Press(int id, Vec2 position) {
    fed_.emplace_back([=, this] {
        // A repeated press of a touch that is down is dropped. A touch that has ended is still
        // listed, so a new press with its id waits until `BeginFrame` has erased it.
        if (const Touch* touch = Find(id))
            return touch->IsDown();
        touches_.push_back({id, TouchPhase::Began, position, position});
        pointer_ = position;
        return true;
    });
}

void Input::Move(int id, Vec2 position) {
    fed_.emplace_back([=, this] {
        if (Touch* touch = Find(id); touch && touch->IsDown()) {
            // A press is seen where it happened, however quickly the finger moves on.
            if (touch->Phase == TouchPhase::Began)
                return false;
            touch->Delta += position - touch->Position;
            touch->Position = position;
        }
        pointer_ = position;
        return true;
    });
}

void Input::Release(int id, Vec2 position) {
    // This move waits while the touch is in `Began` and holds the release behind it: fed together,
    // the press shows in frame 1 and `Ended` in frame 2.
    Move(id, position);
    fed_.emplace_back([=, this] {
        if (Touch* touch = Find(id); touch && touch->IsDown())
            touch->Phase = TouchPhase::Ended;
        return true;
    });
}

void Input::CancelTouches() {
    fed_.emplace_back([this] {
        for (Touch& touch : touches_)
            touch.Phase = TouchPhase::Cancelled;
        return true;
    });
}

void Input::Scroll(float steps) {
    fed_.emplace_back([=, this] {
        wheel_ += steps;
        return true;
    });
}

void Input::PressBack() {
    fed_.emplace_back([this] {
        if (TextEntryArea && TextEntryTakesBack) {
            edits_.push_back({TextEdit::Cancel});
            return true;
        }
        // A second press finds the flag set and waits, so two quick presses show in two frames.
        return !std::exchange(back_, true);
    });
}

void Input::PressSpace() {
    fed_.emplace_back([this] { return !std::exchange(space_, true); });
}

void Input::Edit(TextEdit edit) {
    fed_.emplace_back([this, edit = std::move(edit)] {
        edits_.push_back(edit);
        return true;
    });
}

void Input::BeginFrame() {
    // Must come before the loop, which would turn an ended touch back into a held one.
    std::erase_if(touches_, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches_) {
        touch.Phase = TouchPhase::Held;
        touch.Delta = Vec2(0);
    }
    edits_.clear();
    wheel_ = 0;
    back_ = false;
    space_ = false;
    while (!fed_.empty() && fed_.front()())
        fed_.pop_front();
}

Touch* Input::Find(int id) {
    const auto found = std::ranges::find(touches_, id, &Touch::Id);
    return found == touches_.end() ? nullptr : &*found;
}

} // namespace engine
