#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"

#include <map>

namespace engine {

struct Touch;

/// Turns touches into the events of the interface. There is one; disabling it lets go of whatever is held.
class EventSystem : public Component {
public:
    /// Null when the scene has none; a disabled one counts.
    static EventSystem* Current();

    /// The frontmost node of any canvas that stops a finger at that point of the screen, or null.
    static Node* Raycast(Vec2 point);
    static bool IsPointerOverUi(Vec2 point) { return Raycast(point) != nullptr; }
    /// At the mouse, or the last finger.
    static bool IsPointerOverUi();

    /// The game's own lock of its taps, which disables this.
    void Lock(bool locked);
    /// The system's dialogs take taps through the game's lock while they are open. Once the last one closes, the lock
    /// holds as the game has left it by then.
    void KeepOpen(bool open);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    using Handlers = std::vector<Handle<Component>>;

    struct Gesture {
        PointerEvent Event;
        Handle<Node> Touched;
        Handlers Pressed;
        Handlers Dragged;
        bool HasMoved = false;
    };

    void OnInput() override;
    void Press(Gesture& gesture);
    void Move(Gesture& gesture);
    void Release(Gesture& gesture, bool mayClick);
    void Follow(const Touch& touch);

    std::map<int, std::shared_ptr<Gesture>> gestures_;
    bool locked_ = false;
    int keptOpen_ = 0;
};

} // namespace engine
