#pragma once

#include "core/Settings.h"
#include "engine/host/Engine.h"

/// Puts the layers together into a program.
namespace app {

/// All that the command line and the settings file decide.
struct Options {
    engine::EngineOptions Engine;
    game::SettingValues Settings;
};

} // namespace app
