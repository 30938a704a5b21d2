/*
 * Plays the real game frame by frame for the benchmark and measures what the frames cost. The
 * waits and taps here go through `Play::Run`, which logs the frame, checks the deadline and then
 * asks the caller's condition. A task that plays in the town calls `UntilReady`, then `EnterTown`,
 * and only then looks for things there. `FrameLog` turns clock readings into work and gaps, and
 * `Report` prints the lines that the parent process parses. The `FoundTown` functions prepare data
 * folders without a window.
 */
#include "bench/Run.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "engine/host/OutsideWait.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "tests/support/TownRoad.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace bench {
namespace {

/// Longer under a profiler, which slows the game some fifty times: TESSARA_BENCH_PATIENCE in seconds.
double PatienceMs() {
    // Unset or unreadable gives 60 seconds; `600` gives 600,000 ms.
    const char* seconds = std::getenv("TESSARA_BENCH_PATIENCE");
    return (seconds ? ParseDouble(seconds).value_or(60) : 60) * 1000;
}
constexpr int MostPutAwayRounds = 5;

app::Options OptionsFor(const std::filesystem::path& folder, int width, int height) {
    app::Options options;
    options.Engine.Window.Width = width;
    options.Engine.Window.Height = height;
    options.Settings.DataDirectory = folder;
    options.Settings.Locale = "en_US";
    return options;
}

double ReadMs(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

bool InTown() {
    const game::Main* main = Scene::Get().Find<game::Main>();
    return main && main->State == game::MainState::Town;
}

} // namespace

Play::Play(const std::filesystem::path& folder, int width, int height)
    : App(OptionsFor(folder, width, height)), every_(std::make_unique<FrameLog>()) {}

Play::~Play() {
    // Also reached when a wait throws, so the log of a failed run is written too.
    every_->Write("every");
}

void Play::Run(const std::function<bool()>& goOn, std::string_view what) {
    // The limit covers one call, not the whole play, and is only looked at after a frame, before
    // `goOn`. A `For` longer than the patience would therefore throw as well.
    const double deadline = NowMs() + PatienceMs();
    GetEngine().Run([&] {
        every_->Record(GetEngine());
        if (NowMs() > deadline)
            throw std::runtime_error(Format("waited in vain for {0}", what));
        return goOn();
    });
}

void Play::Until(const std::function<bool()>& done, std::string_view what) {
    // The condition is asked after a frame, so at least one frame runs even if it already holds.
    Run([&] { return !done(); }, what);
}

void Play::NextFrame() {
    Until([] { return true; }, "a frame");
}

void Play::For(double seconds) {
    const double end = NowMs() + seconds * 1000;
    Until([end] { return NowMs() >= end; }, "the time to pass");
}

void Play::Tap(const drive::Target& target) {
    Vec2 point;
    std::string obstacle;
    try {
        // Each frame aims anew, because the target may still move or be covered; the last point
        // and the last obstacle outlive the loop, one for the press and one for the error text.
        Until(
            [&] {
                const auto aim = drive::AimAt(target);
                point = aim.Point.value_or(point);
                obstacle = aim.Obstacle;
                return aim.Point.has_value();
            },
            target.ToString());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(Format("{0}: {1}", error.what(), obstacle));
    }
    // Press and release each get a frame of their own, so that the game sees the finger down
    // before it goes up.
    Input::Get().Press(0, point);
    NextFrame();
    Input::Get().Release(0, point);
    NextFrame();
}

void Play::UntilReady() {
    FrameLog log;
    log.Record(GetEngine());
    Until(
        [&] {
            log.Record(GetEngine());
            return drive::AimAt("UITitle").Point.has_value();
        },
        "the title");
    Report("title_at", NowMs());
    Until(
        [&] {
            log.Record(GetEngine());
            return drive::AimAt("Login_Guest").Point || drive::AimAt("BtnGameStart").Point;
        },
        "the sign-in");
    Report("ready_at", NowMs());
    log.Write("start");
}

void Play::EnterTown() {
    FrameLog log;
    log.Record(GetEngine());
    Tap("BtnGameStart");
    // What opens by itself there opens with the replies to what the town asks for as it comes up.
    Until(
        [&] {
            log.Record(GetEngine());
            return InTown() && !OutsideWait::Any();
        },
        "the town");
    log.Write("enter");
    NextFrame();
    PutAway();
}

bool Play::PutAway() {
    auto& popups = game::PopupManager::Instance();
    auto& screens = game::UIManager::Instance();
    const auto anyOpen = [&] { return popups.GetPopupCnt() > 0 || screens.get_UIStackCount() > 0; };
    if (!anyOpen())
        return false;
    // The HUD that comes back asks the server whether to put up the pop-up offer, so what is put away can bring more.
    for (int round = 0; anyOpen(); ++round) {
        // Rounds 0 to 4 close what is open; if something is still open at the start of round 5,
        // the attempt is given up.
        if (round == MostPutAwayRounds)
            throw std::runtime_error("what opened by itself does not stay closed");
        // As a player would, what is open is given the replies that it asked for before it is closed.
        Until([] { return !OutsideWait::Any(); }, "the replies to what opened");
        popups.CloseAll();
        // A frame runs after each close, before the count is read again.
        for (; screens.get_UIStackCount() > 0; NextFrame())
            screens.CloseUI();
        Until([] { return !OutsideWait::Any(); }, "the replies to what was put away");
        NextFrame();
    }
    return true;
}

void FoundTown(const std::filesystem::path& folder, const std::function<void(server::Call&)>& action) {
    app::Options options;
    options.Engine.Headless = true;
    options.Settings.DataDirectory = folder;
    options.Settings.Locale = "en_US";
    app::Application app(options);
    drive::Driver play(app.GetEngine());
    drive::EnterTown(play);
    app.Server().WithPlayer(game::UserDataManager::Instance().UserID, action);
}

void FrameLog::Record(const Engine& engine) {
    const double work = ThreadCpuMs();
    if (lastWorkMs_ >= 0) {
        // n + 1 records give n entries of work and steps but n + 1 end times, so frame i ended at
        // `endMs_[i + 1]`.
        workMs_.push_back(work - lastWorkMs_);
        steps_.push_back(engine.Steps());
    }
    lastWorkMs_ = work;
    endMs_.push_back(NowMs());
}

void FrameLog::Write(std::string_view what) const {
    const char* file = std::getenv("TESSARA_BENCH_FRAMES");
    if (!file)
        return;
    std::ofstream out(file, std::ios::app);
    out << "what frame work gap, then the work and the time passed of each step: wait poll update list render "
           "present end\n";
    for (std::size_t i = 0; i < workMs_.size(); ++i) {
        out << Format("{0} {1} {2:0.###} {3:0.#}", what, i, workMs_[i], endMs_[i + 1] - endMs_[i]);
        const FrameSteps& step = steps_[i];
        for (const StepTime& time : {step.Wait, step.Poll, step.Update, step.List, step.Render, step.Present, step.End})
            out << Format(" {0:0.###}/{1:0.###}", time.Work, time.Passed);
        out << '\n';
    }
}

double FrameLog::WorkPercentile(double percent) const {
    // Between the two nearest ranks: taking the rank of `percent` of the count, as before, gave the slowest frame as
    // the 99th percentile of any stretch of 100 frames or fewer, which a pan of three seconds is.
    std::vector<double> sorted = workMs_;
    std::ranges::sort(sorted);
    // With 100 frames the 99th percentile has rank 0.99 x 99 = 98.01: the second slowest frame
    // plus 1 % of the step to the slowest. `above` stops at the last index, so a percentile of 100
    // gives the slowest.
    const double rank = percent / 100 * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(rank);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted.at(below) + (rank - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

double FrameLog::FramesPerSecond() const {
    // Four records at 0, 16, 32 and 48 ms give 2 x 1000 / (48 - 16) = 62.5: the first gap is left
    // out of both the count and the time. Needs three records or more.
    return static_cast<double>(endMs_.size() - 2) * 1000 / (endMs_.back() - endMs_[1]);
}

double FrameLog::LongestGapMs() const {
    double longest = 0;
    // The first gap counted is from record 1 to record 2; with fewer records the result is 0.
    for (std::size_t i = 2; i < endMs_.size(); ++i)
        longest = std::max(longest, endMs_[i] - endMs_[i - 1]);
    return longest;
}

double ThreadCpuMs() {
    return ReadMs(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuMs() {
    return ReadMs(CLOCK_PROCESS_CPUTIME_ID);
}

double NowMs() {
    return ReadMs(CLOCK_MONOTONIC);
}

double PeakMib() {
    // Unlike the figure of getrusage, this one starts afresh with the program.
    const auto status = SplitWords(ReadFile("/proc/self/status").value());
    // The value follows its label and is in kB: `VmHWM: 204800 kB` gives 200.
    return ParseDouble(*std::next(std::ranges::find(status, "VmHWM:"))).value() / 1024;
}

void Report(std::string_view name, double value) {
    // The flush sends the line to the parent at once; the name must hold no space, as the parent
    // expects exactly two words.
    std::cout << Format("{0} {1:0.##}", name, value) << std::endl;
}

void FoundTown(const std::string& folder, const std::function<void(server::Call&)>& change, int hoursAgo) {
    app::Options options;
    options.Engine.Headless = true;
    options.Settings.DataDirectory = folder;
    options.Settings.Locale = "en_US";
    app::Application app(options);
    drive::Driver play(app.GetEngine());
    drive::EnterTown(play);
    // Set back only after the town is up, and before the change: with `hoursAgo` 3, the change
    // runs on a clock that reads three hours earlier.
    Clock::Advance(TimeSpan::FromHours(-hoursAgo));
    app.Server().WithPlayer(game::UserDataManager::Instance().UserID, change);
}

void KnowTheGame(server::Call& call) {
    constexpr std::int64_t AllTutorials = (1 << 16) - 1;
    call.Player.Goods.Set(server::GoodsType::TutoBit, AllTutorials);
}

} // namespace bench
