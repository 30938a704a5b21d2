#pragma once

namespace platform {

/// Where the placeholder ads break down, for trying out the game's answer to it.
enum class AdFailure {
    None,
    Load,
    /// A load hangs for as long as this is set.
    Stall,
    Show,
};

} // namespace platform
