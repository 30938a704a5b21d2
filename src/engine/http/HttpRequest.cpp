/*
 * Gives every ending one path: `End` saves the status, then destroys the transfer, which is what
 * makes `IsDone` true.
 */
#include "engine/http/HttpRequest.h"

#include "engine/http/HttpTransfer.h"

namespace engine {

HttpRequest::HttpRequest() = default;
HttpRequest::~HttpRequest() = default;

Wait HttpRequest::Finished() const {
    // Held weakly, so that a waiting routine does not keep alive a request that its owner has let
    // go.
    return WaitUntil([weak = weak_from_this()] {
        const auto request = weak.lock();
        return !request || request->IsDone();
    });
}

void HttpRequest::Cancel() {
    if (!IsDone())
        End("Request cancelled");
}

void HttpRequest::End(std::string error) {
    Status = transfer_->Status();
    Error = std::move(error);
    transfer_.reset();
}

} // namespace engine
