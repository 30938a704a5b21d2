#pragma once

#include "engine/Service.h"
#include "engine/http/HttpRequest.h"

#include <chrono>

namespace engine {

/// Runs HTTP and HTTPS requests without blocking, on the main thread.
class Http : public Service<Http> {
public:
    Http();
    /// Cancels what is still running.
    ~Http();

    /// Starts a request. It ends in a later `Update`, even when the address is unusable.
    [[nodiscard]] std::shared_ptr<HttpRequest> Send(const HttpOptions& options);

    /// Moves every request on. Call it once a frame, before the scene's update.
    void Update();
    /// No request was running at the last `Update`, and none has been sent since.
    bool IsIdle() const { return running_.empty(); }
    /// Waits until then, moving the running requests on whenever their connections are ready, so that a reply that
    /// comes meanwhile is in at the next `Update`. With none running, it only sleeps.
    void WaitUntil(std::chrono::steady_clock::time_point until);

private:
    void EndAnswered();
    void EndOverdue();

    void* multi_;
    std::vector<std::weak_ptr<HttpRequest>> running_;
};

} // namespace engine
