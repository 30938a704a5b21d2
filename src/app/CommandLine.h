#pragma once

#include "app/Options.h"

namespace app {

struct Program {
    std::string_view Name;
    std::string_view Summary;
    std::string_view MoreHelp;
};

/// Reads the command line and the settings file, and runs the body with them. Gives the exit code: whatever goes wrong
/// ends in one line on standard error.
/// Sends the log where the options say: to their file, and to the terminal only if they are verbose.
void StartLog(const Options& options);

/// The desktop's position as the settings have it now: the settings file's `location` once the file has changed,
/// else the one that the game started with.
std::function<std::string()> LocationSource(const Options& options);

int RunProgram(const Program& program, int argc, const char* const* argv, const std::function<void(Options)>& body);

} // namespace app
