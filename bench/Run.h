#pragma once

#include "app/Application.h"
#include "tests/support/Targets.h"

namespace server {
struct Call;
}

/// Plays the release game as a player gets it, in a window of its own; docs/performance.md says what each figure is.
namespace bench {
using namespace engine;

class FrameLog;

/// One start of the game on a data folder, in real time, with the renderer that play uses.
class Play {
public:
    Play(const std::filesystem::path& folder, int width, int height);
    /// Logs every frame that it ran, measured or not, as `every`.
    ~Play();
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    Engine& GetEngine() { return App.GetEngine(); }
    /// Runs frames as the game does, calling `goOn` after each, until it says no. Throws after a minute.
    void Run(const std::function<bool()>& goOn, std::string_view what);
    void Until(const std::function<bool()>& done, std::string_view what);
    void NextFrame();
    /// Real seconds.
    void For(double seconds);
    /// Waits until it can be touched, then presses and lets go in the next frame.
    void Tap(const drive::Target& target);
    /// From the start button into the town, with what opens by itself put away, its frames logged up to the town.
    /// Each task gives the town the time to come to rest that its figure needs.
    void EnterTown();
    /// Closes the popups and screens that opened by themselves; true when there were any, and the town then needs time
    /// to come to rest.
    bool PutAway();
    /// Until the sign-in choice or the start button can be touched. Tells the moments, on the clock of `NowMs`, at
    /// which the title was drawn and at which that could first be touched.
    void UntilReady();

    app::Application App;

private:
    /// What each frame cost, from the start to the end, where the log is written.
    std::unique_ptr<FrameLog> every_;
};

/// A signed-in account with a new player's town in the folder, made without a window and not measured; the action
/// then runs on the server's side of that player.
void FoundTown(const std::filesystem::path& folder, const std::function<void(server::Call&)>& action);

/// What frames cost the main thread, and when they ended, as they come. The first record only starts the log: its
/// frame is from before what is measured (a finger only put down), so the next frame's work is timed from it, but no
/// gap is. That frame drew little or nothing, and the loop keeps its pace from each frame's start: the first frame
/// drawn whole after it ends a whole pace and all of its own drawing later, which is no gap in what moves.
class FrameLog {
public:
    /// Call after each frame.
    void Record(const Engine& engine);
    /// Where TESSARA_BENCH_FRAMES names a file, adds a line to it for each frame: what was measured, the frame's work
    /// on the main thread, the time since the frame before ended, and what its steps cost.
    void Write(std::string_view what) const;

    const std::vector<double>& WorkMs() const { return workMs_; }
    /// Of the frames' work, between the nearest ranks.
    double WorkPercentile(double percent) const;
    double FramesPerSecond() const;
    double LongestGapMs() const;

private:
    std::vector<double> workMs_;
    std::vector<double> endMs_;
    std::vector<FrameSteps> steps_;
    double lastWorkMs_ = -1;
};

/// This thread's processor time.
double ThreadCpuMs();
/// That of all the process's threads, the driver's among them.
double ProcessCpuMs();
/// On a clock that all processes share.
double NowMs();
/// The process's peak resident memory, since it started.
double PeakMib();

void Report(std::string_view name, double value);

/// Every tutorial passed, so that no story of the tutorial talks over what is measured.
void KnowTheGame(server::Call& call);

/// Signs up a new player in the folder, without a window and unmeasured, and changes what the server keeps of the
/// player once the town is up. Say when, with `hoursAgo`, so that what is placed then has had time to work.
void FoundTown(const std::string& folder, const std::function<void(server::Call&)>& change, int hoursAgo = 0);

} // namespace bench
