/*
 * Logs the start and end of a section, with the time between them from a steady clock. One start
 * time and one label are kept, so a second StartDebug replaces the first.
 */
#include "core/StopwatchManager.h"

#include "core/MyDebug.h"

namespace game {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A tick is 100 ns: 15,000,000 ticks read "00:00:01.5000000".
std::string ElapsedText(Ticks elapsed) {
    const std::chrono::hh_mm_ss time(elapsed);
    const auto fraction = time.subseconds().count();
    return Format(fraction ? "{0:D2}:{1:D2}:{2:D2}.{3:D7}" : "{0:D2}:{1:D2}:{2:D2}", time.hours().count(),
                  time.minutes().count(), time.seconds().count(), fraction);
}

} // namespace

void StopwatchManager::StartDebug(std::string section) {
    label = std::move(section);
    MyDebug::LogError(Format("StartDebug\n{0} : {1}", label, ElapsedText(Ticks::zero())));
    // Taken after the log call, so that its cost isn't measured.
    start_ = std::chrono::steady_clock::now();
}

void StopwatchManager::EndDebug() {
    const auto elapsed = std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - start_);
    MyDebug::LogError(Format("EndDebug\n{0} : {1}", label, ElapsedText(elapsed)));
    label.clear();
}

} // namespace game
