#pragma once

#include "app/Options.h"
#include "platform/desktop/DesktopServices.h"

#include <future>

namespace server {
class LocalServer;
}

namespace app {

/// One run of the game: its settings, its local server unless it is pointed at another, and the engine with the boot
/// scene loaded.
class Application {
public:
    /// Throws when the data folder cannot be used or there is no display.
    explicit Application(const Options& options);
    ~Application();

    engine::Engine& GetEngine() { return engine_; }
    /// Throws when the game plays on another server.
    server::LocalServer& Server();

private:
    /// Sets what the process's threads share, before the first of them starts: how many heaps the allocator keeps for
    /// them, and the driver's settings in the environment, which is not safe to write while another thread reads it.
    struct BeforeThreads {
        BeforeThreads();
    };

    BeforeThreads beforeThreads_;
    game::Settings settings_;
    /// The local server while it starts, beside the engine.
    std::future<std::unique_ptr<server::LocalServer>> startingServer_;
    std::unique_ptr<server::LocalServer> server_;
    platform::DesktopServices services_;
    engine::Engine engine_;
};

} // namespace app
