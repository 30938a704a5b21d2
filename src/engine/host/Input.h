#pragma once

#include "engine/Service.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Held, Ended, Cancelled };

/// A finger, or the mouse while its button is down. Positions are screen pixels.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    Vec2 PressPosition{0};
    /// Since the last frame.
    Vec2 Delta{0};

    bool IsDown() const { return Phase == TouchPhase::Began || Phase == TouchPhase::Held; }
};

/// One step of text entry.
struct TextEdit {
    /// `Cancel` is the back key, while the field that has the focus takes it.
    enum Kind { Insert, Compose, Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

    Kind Action = Insert;
    /// What was typed or pasted, or the input method's unfinished composition.
    std::string Text;
};

/// What the player did, frame by frame. The window and the driver feed it in the same way.
class Input : public Service<Input> {
public:
    /// This frame's touches, oldest first. A touch begins in one frame and ends in a later one, where it still counts.
    const std::vector<Touch>& Touches() const { return Captured ? NoTouches : touches_; }
    int TouchCount() const { return static_cast<int>(Touches().size()); }
    /// Set by the debug overlay while it takes the touches for itself; only `AllTouches` has them then.
    bool Captured = false;
    const std::vector<Touch>& AllTouches() const { return touches_; }
    /// Where the mouse or the last finger is.
    Vec2 PointerPosition() const { return pointer_; }
    /// Wheel steps in this frame; positive is away from the player.
    float Wheel() const { return wheel_; }
    bool BackPressed() const { return back_; }
    /// The space bar, while no text field has the focus: a desktop's stand-in for a tap that only moves on.
    bool SpacePressed() const { return space_; }
    /// The same, but whoever asks later in this frame gets false.
    bool TakeBack() { return std::exchange(back_, false); }
    const std::vector<TextEdit>& TextEdits() const { return edits_; }

    /// Set by the focused input field to its place on the screen; the window then lets the input method work.
    std::optional<Rect> TextEntryArea;
    /// Set with it by a field that takes the back key as the end of its entry, as a phone's keyboard does.
    bool TextEntryTakesBack = false;

    // Feeding. What is fed shows from the next frame on.
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);
    void CancelTouches();
    void Scroll(float steps);
    void PressBack();
    void PressSpace();
    void Edit(TextEdit edit);

    void BeginFrame();

private:
    static inline const std::vector<Touch> NoTouches;

    Touch* Find(int id);

    /// Each applies itself to the frame, or answers false when it must wait for the next one.
    std::deque<std::function<bool()>> fed_;
    std::vector<Touch> touches_;
    std::vector<TextEdit> edits_;
    Vec2 pointer_{0};
    float wheel_ = 0;
    bool back_ = false;
    bool space_ = false;
};

} // namespace engine
