#include "bench/Figures.h"
#include "bench/Run.h"
#include "story/StoryManager.h"

#include <stdexcept>

namespace bench {
namespace {

constexpr int Width = 1280, Height = 720;
constexpr double RestSeconds = 0.5;
constexpr double IdleSeconds = 10;

/// The whole process's share of a core while nothing is touched.
double IdleCpu(Play& play) {
    play.For(RestSeconds);
    const double cpu = ProcessCpuMs(), start = NowMs();
    play.For(IdleSeconds);
    return (ProcessCpuMs() - cpu) / (NowMs() - start) * 100;
}

} // namespace

namespace task {

void Start(const std::string& folder) {
    Play play(folder, Width, Height);
    play.UntilReady();
}

void Idle(const std::string& folder) {
    Play play(folder, Width, Height);
    // Its start is a start like any other, so it is one of those that `title_ms` and `ready_ms` take.
    play.UntilReady();
    Report("idle_cpu_title", IdleCpu(play));
    Report("peak_title_mib", PeakMib());
    play.EnterTown();
    // A new player's town is the tutorial's: its first story talks, typing its lines, and points at what to touch.
    if (!game::StoryManager::instance().isPlay())
        throw std::runtime_error("no story plays in a new player's town");
    Report("idle_cpu_town", IdleCpu(play));
}

} // namespace task
} // namespace bench
