#pragma once

#include "engine/Service.h"
#include "engine/scene/Event.h"

namespace engine {

/// The surface that the game is shown on, in pixels from its bottom left, and what the game asks of it.
class Screen : public Service<Screen> {
public:
    int Width = 1280;
    int Height = 720;
    /// The edges that notches and system bars cover; none on a desktop.
    Insets Unsafe;

    int TargetFrameRate = 60;
    bool VerticalSync = true;
    bool KeepAwake = false;
    /// Minimised: nothing is drawn.
    bool InBackground = false;
    /// Fires a few times a second meanwhile, when no frames run.
    Event<> WhileInBackground;
    /// Set to end the application after this frame.
    bool QuitRequested = false;

    Vec2 Size() const { return Vec2(Width, Height); }
    Rect SafeArea() const {
        return Rect::Between({Unsafe.Left, Unsafe.Bottom}, Size() - Vec2(Unsafe.Right, Unsafe.Top));
    }
};

} // namespace engine
