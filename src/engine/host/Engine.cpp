/*
 * Runs the frame loop: it polls the window, updates input, network and scene, lists and renders
 * the views, and then waits for the next frame's turn. In the background a frame ends after
 * polling and one event, at a lower rate. The steps are timed into the frame's statistics. Without
 * a window the same updates and lists are made, but nothing is rendered.
 */
#include "engine/host/Engine.h"

#include "engine/render/View.h"
#include "engine/text/ShapedText.h"

#include <ctime>
#include <utility>

namespace engine {
namespace {

constexpr int BackgroundFrameRate = 5;

double Ms(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Sets `spent` to what the step costs the thread.
void Timed(StepTime& spent, auto step) {
    // The first clock counts the thread's work, the second the time that passes, so a step that
    // sleeps for 10 ms adds them to the second alone.
    const double work = Ms(CLOCK_THREAD_CPUTIME_ID), start = Ms(CLOCK_MONOTONIC);
    step();
    spent = {Ms(CLOCK_THREAD_CPUTIME_ID) - work, Ms(CLOCK_MONOTONIC) - start};
}

/// Calls each view that is still there when its turn comes.
void ForEachView(auto action) {
    const std::vector<View*> views = View::All();
    // Handles instead of plain pointers, because an action may destroy a view whose turn is still
    // to come.
    for (View* view : std::vector<Handle<View>>(views.begin(), views.end())) {
        if (view)
            Guard(view->GetNode().Name, [&] { action(*view); });
    }
}

/// Opens the window while the fonts are found, the pages that the first frames draw are read and the sound device is
/// opened, and hands those pages to its renderer.
std::unique_ptr<Window> OpenWindow(const EngineOptions& options, Resources& resources, Audio::Opening& sound) {
    Window::ChooseDriverSettings();
    ShapedText::FindFonts();
    std::vector<Renderer::Ahead> ahead;
    for (const auto& [name, scale] : options.AtlasesAhead) {
        const auto atlas = resources.LoadAtlas(name);
        for (const auto& page : atlas ? atlas->Pages() : std::vector<std::shared_ptr<Texture>>{}) {
            page->DrawnAt(scale);
            ahead.emplace_back(page);
            resources.BringIn(page);
        }
    }
    // SDL shares settings between the two that the display's set-up writes, so the sound device starts once it is done.
    auto window = std::make_unique<Window>(options.Window, [&] {
        // Offscreen windows get no sound device.
        if (!options.Window.Offscreen)
            sound = Audio::Open();
    });
    window->GetRenderer().TakeAhead(std::move(ahead));
    return window;
}

} // namespace

// OpenWindow fills soundDevice_, which audio_ then takes over, so the class has to declare the
// resources and the sound device before the window, and the window before the audio.
Engine::Engine(const EngineOptions& options)
    : preferences_(options.PreferencesFile),
      window_(options.Headless ? nullptr : OpenWindow(options, resources_, soundDevice_)),
      audio_(std::move(soundDevice_)), headless_(options.Headless) {
    screen_.Width = options.Window.Width;
    screen_.Height = options.Window.Height;
    if (!headless_)
        window_->Poll();
}

Engine::~Engine() {
    scene_.NotifyQuit();
}

void Engine::Run(const std::function<bool()>& goOn) {
    using SteadyClock = std::chrono::steady_clock;
    for (auto last = SteadyClock::now(); !screen_.QuitRequested;) {
        const auto start = SteadyClock::now();
        // The time since the previous frame began, waiting included; the first frame gets almost
        // 0.
        Frame(std::chrono::duration<float>(start - std::exchange(last, start)).count());
        // Asked after the frame, so one frame runs even if the answer is no at once.
        if (goOn && !goOn())
            return;
        const int rate = paused_ ? BackgroundFrameRate : screen_.TargetFrameRate;
        // Counted from the frame's start, so that its work is part of the interval: 16,666
        // microseconds at a rate of 60, or 200,000 in the background.
        Timed(waited_, [&] { http_.WaitUntil(start + std::chrono::microseconds(1'000'000 / rate)); });
    }
}

void Engine::Frame(float seconds, bool draw) {
    // The wait was measured after the previous frame, and is reported with this one.
    steps_ = {.Wait = std::exchange(waited_, {})};
    Timed(steps_.Poll, [&] {
        if (!headless_)
            window_->Poll();
    });
    FollowBackground();
    if (paused_)
        return screen_.WhileInBackground.Invoke();

    Timed(steps_.Update, [&] {
        input_.BeginFrame();
        http_.Update();
        scene_.Update(seconds);
    });
    if (draw) {
        Draw();
    } else {
        // Views are prepared even when nothing is drawn.
        Timed(steps_.List, [] { ForEachView([](View& view) { view.Prepare(); }); });
    }
    Timed(steps_.End, [&] {
        scene_.EndFrame();
        preferences_.Update();
    });
}

void Engine::FollowBackground() {
    // Goes on only when the state flips, so the steps below run once on leaving and once on coming
    // back.
    if (std::exchange(paused_, screen_.InBackground) == screen_.InBackground)
        return;
    input_.CancelTouches();
    audio_.SetPaused(paused_);
    scene_.NotifyPause(paused_);
    preferences_.Flush();
}

void Engine::Draw() {
    // The two lists take turns, which leaves the previous frame's list intact while this one is
    // filled.
    drawing_ = 1 - drawing_;
    DrawList& list = drawLists_[drawing_];
    Timed(steps_.List, [&] {
        // All views are prepared before the first one is drawn into the list.
        ForEachView([](View& view) { view.Prepare(); });
        list.Clear();
        ForEachView([&list](View& view) {
            // Keeps one view's clip from reaching the next.
            list.SetClip(std::nullopt);
            view.Draw(list);
        });
    });
    const auto broughtIn = resources_.TakeBroughtIn();
    if (headless_)
        return;
    Timed(steps_.Render, [&] {
        // Pages that have come in are prepared before the list that may use them is drawn.
        for (const auto& page : broughtIn)
            window_->GetRenderer().Prepare(page);
        window_->GetRenderer().Draw(list, true);
    });
    Timed(steps_.Present, [&] { window_->GetRenderer().Present(); });
}

Bitmap Engine::Snapshot() {
    // A headless engine gets an offscreen window at its first snapshot. The headless flag stays
    // set, so frames still neither poll nor render to it.
    if (!window_)
        window_ = std::make_unique<Window>(WindowOptions{.Offscreen = true});
    return window_->GetRenderer().Snapshot(Drawn(), screen_.Width, screen_.Height);
}

} // namespace engine
