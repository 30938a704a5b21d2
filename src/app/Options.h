#pragma once

#include "core/Settings.h"
#include "engine/host/Engine.h"
#include "platform/desktop/AdFailure.h"

/// Puts the layers together into a program.
namespace app {

/// All that the command line and the settings file decide.
struct Options {
    engine::EngineOptions Engine;
    game::SettingValues Settings;
    std::filesystem::path PicturesFolder;
    platform::AdFailure AdFailure = platform::AdFailure::None;
    /// The settings file that was read, if any: its location is read again when it changes.
    std::filesystem::path SettingsFile;
    /// Where the game writes its log; empty for standard error alone.
    std::filesystem::path LogFile;
    /// Also show the log on the terminal.
    bool Verbose = false;
};

} // namespace app
