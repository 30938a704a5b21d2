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

/// What a step of a frame cost the main thread, in milliseconds: its processor time, and the time that passed.
struct StepTime {
    double Work = 0;
    double Passed = 0;
};

/// What the steps of the last frame cost.
struct FrameSteps {
    /// Waiting for the frame's time, with the requests moved on meanwhile, before it.
    StepTime Wait;
    /// The window's events.
    StepTime Poll;
    /// Input, requests and the scene's routines and components.
    StepTime Update;
    /// The views' preparation and their draw lists.
    StepTime List;
    /// Pages brought in, and the renderer's work on the list.
    StepTime Render;
    StepTime Present;
    /// The end of the frame: what was destroyed, and the preferences.
    StepTime End;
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

    /// What the last frame's steps cost.
    const FrameSteps& Steps() const { return steps_; }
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
    FrameSteps steps_;
    StepTime waited_;
};

} // namespace engine
