#pragma once

namespace platform {

/// The device's connection.
struct Network {
    /// A desktop always counts as connected: its servers may run on the same machine.
    static inline bool IsReachable = true;
};

} // namespace platform
