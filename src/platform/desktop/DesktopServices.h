#pragma once

#include "platform/desktop/AdFailure.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct DesktopOptions {
    std::filesystem::path DataFolder;
    /// Nothing reaches the user's desktop.
    bool Headless = false;
    /// Each overrides the system's, unless it is empty.
    std::string Locale;
    std::string Country;
    /// What the gallery offers; empty for the user's own, or, when headless, for "Pictures" in the data folder.
    std::filesystem::path PicturesFolder;
    platform::AdFailure AdFailure = AdFailure::None;
    /// The position's text as the settings have it now; see `DesktopLocation`.
    std::function<std::string()> Location;
    /// Signs the store's receipts; the game server must know the same.
    std::string StoreKey;
};

/// Runs the desktop's implementation of every service. Construct it before the engine, whose objects use the services
/// to their last moment.
class DesktopServices {
public:
    explicit DesktopServices(const DesktopOptions& options);
    ~DesktopServices();

private:
    struct All;

    std::unique_ptr<All> all_;
};

} // namespace platform
