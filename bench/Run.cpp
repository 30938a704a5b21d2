#include "bench/Run.h"

#include "base/Format.h"

#include <ctime>
#include <iostream>

namespace bench {
namespace {

app::Options OptionsFor(const std::filesystem::path& folder, Run::Output output) {
    app::Options options;
    options.Engine.Headless = output == Run::Output::None;
    options.Engine.Window.Offscreen = true;
    options.Engine.Window.SoftwareRenderer = output == Run::Output::Software;
    options.Settings.DataDirectory = folder;
    options.Settings.Locale = "en_US";
    return options;
}

double ReadMs(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

Run::Run(const std::filesystem::path& folder, Output output) : App(OptionsFor(folder, output)), Play(App.GetEngine()) {}

double WorkMs(const std::function<void()>& action) {
    const double start = ReadMs(CLOCK_THREAD_CPUTIME_ID);
    action();
    return ReadMs(CLOCK_THREAD_CPUTIME_ID) - start;
}

double NowMs() {
    return ReadMs(CLOCK_MONOTONIC);
}

void Report(std::string_view name, double value) {
    std::cout << Format("{0} {1:0.##}", name, value) << std::endl;
}

} // namespace bench
