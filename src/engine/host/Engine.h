#pragma once

#include "engine/audio/Audio.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/http/Http.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

#include <array>

namespace engine {

struct EngineOptions {
    WindowOptions Window;
    /// No window and no sound: frames are still laid out and turned into draw lists, but not rasterised.
    bool Headless = false;
    /// None keeps the preferences in memory.
    std::filesystem::path PreferencesFile;
    /// The atlases that the first frames draw, each with the scale at which they draw it (see `Texture::DrawnAt`):
    /// their pages are read while the window opens.
    std::vector<std::pair<std::string, float>> AtlasesAhead;
};

/// Owns the engine's services and runs their frames.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Runs frames at the target rate until the game or the player quits, or `goOn`, asked after each frame, says no.
    void Run(const std::function<bool()>& goOn = {});
    /// One frame of that length. In the background it only lets `Screen::WhileInBackground` run.
    void Frame(float seconds, bool draw = true);

    /// What the last frame drew.
    const DrawList& Drawn() const { return drawLists_[drawing_]; }
    /// The last frame as a picture.
    Bitmap Snapshot();

private:
    void FollowBackground();
    void Draw();

    // In the order they are needed: the scene goes first, while its objects can still reach the others.
    Screen screen_;
    Input input_;
    Preferences preferences_;
    Resources resources_;
    /// The sound device, opened while the window is made.
    Audio::Opening soundDevice_;
    std::unique_ptr<Window> window_;
    Audio audio_;
    Http http_;
    /// The last frame's list and the one before, which stays as it was until the next frame is made in it: the
    /// renderer compares the two.
    std::array<DrawList, 2> drawLists_;
    std::size_t drawing_ = 0;
    Scene scene_;
    bool headless_;
    bool paused_ = false;
};

} // namespace engine
