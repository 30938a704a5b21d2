#pragma once

#include "core/Game.h"

namespace game {

/// The bridge to the device's utilities.
// TODO(shell): only what others call is declared, and it does nothing yet.
class NativeBinding {
public:
    static void StartWebView(const std::string& /*url*/, const std::string& /*closeText*/, bool /*hideClose*/) {}
    static void initUIBinding(bool /*isRelease*/) {}
};

} // namespace game
