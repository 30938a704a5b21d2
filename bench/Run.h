#pragma once

#include "app/Application.h"
#include "tests/support/Driver.h"

/// Plays the real client and measures it; docs/performance.md says what each figure is.
namespace bench {
using namespace engine;

/// One start of the game on a data folder, at 1280 x 720.
struct Run {
    enum class Output { None, Offscreen, Software };

    Run(const std::filesystem::path& folder, Output output);

    app::Application App;
    drive::Driver Play;
};

/// How long the action keeps this thread busy, whatever else the machine is doing.
double WorkMs(const std::function<void()>& action);
/// On a clock that all processes share.
double NowMs();

void Report(std::string_view name, double value);

} // namespace bench
