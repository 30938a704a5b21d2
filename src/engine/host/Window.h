#pragma once

#include "engine/render/Renderer.h"

#include <functional>
#include <optional>

union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string Title;
    std::filesystem::path Icon;
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    /// Needs no display and shows nothing; for pictures and measurements.
    bool Offscreen = false;
};

/// The desktop window, standing in for a phone: the mouse is a finger, Escape is the back key, and minimising is going
/// to the background. It feeds `Input` and keeps `Screen` true.
class Window {
public:
    /// Throws when there is no display. Once the display is reached, `meanwhile` is called before the window and its
    /// driver are made, which takes the longest.
    explicit Window(const WindowOptions& options, const std::function<void()>& meanwhile = {});
    ~Window();

    /// Writes the driver's settings into the environment, once. The environment is not safe to write while another
    /// thread reads it (the font finder's thread reads it as it starts), so this comes before any thread is started.
    static void ChooseDriverSettings();

    Renderer& GetRenderer() { return *renderer_; }

    /// Takes the events that have come, and passes the game's wishes on to the system.
    void Poll();

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleKey(int key, bool control, bool repeated);
    void FollowTextEntry();
    /// From window coordinates, which on a dense display are not pixels.
    Vec2 ToScreen(int x, int y) const;
    Vec2 PixelsPerPoint() const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::optional<Renderer> renderer_;
    std::optional<Rect> textEntryArea_;
};

} // namespace engine
