#pragma once

namespace platform {

/// Where the placeholder ads break down, for trying out the game's answer to it.
enum class AdFailure {
    None,
    Load,
    /// A load never ends.
    Stall,
    Show,
};

} // namespace platform
