#pragma once

#include "engine/Service.h"
#include "engine/http/HttpRequest.h"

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

private:
    void EndAnswered();
    void EndOverdue();

    void* multi_;
    std::vector<std::weak_ptr<HttpRequest>> running_;
};

} // namespace engine
