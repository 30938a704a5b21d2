/*
 * Drives all transfers through one libcurl multi handle on the caller's thread. `Send` adds a
 * transfer, `WaitUntil` may move it on, and only `Update` reports its end, by way of
 * `HttpRequest::End`. `running_` holds weak pointers, so the caller's pointer alone keeps a
 * request alive.
 */
#include "engine/http/Http.h"

#include "engine/http/HttpTransfer.h"

#include <thread>

namespace engine {

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Http::~Http() {
    // Cancelling destroys the transfers, which take themselves out of `multi_`, so it must come
    // before the cleanup.
    for (const auto& weak : running_)
        if (const auto request = weak.lock())
            request->Cancel();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::shared_ptr<HttpRequest> Http::Send(const HttpOptions& options) {
    auto request = std::make_shared<HttpRequest>();
    request->transfer_ = std::make_unique<HttpRequest::Transfer>(*request, options, multi_);
    running_.push_back(request);

    // Connecting now saves a frame.
    int active = 0;
    curl_multi_perform(multi_, &active);
    return request;
}

void Http::Update() {
    if (running_.empty())
        return;
    // Answers go first, so a reply that is already in wins over a deadline passed in the same
    // frame.
    EndAnswered();
    EndOverdue();
    std::erase_if(running_, [](const auto& weak) { return weak.expired() || weak.lock()->IsDone(); });
}

void Http::WaitUntil(std::chrono::steady_clock::time_point until) {
    using namespace std::chrono;
    for (int active = running_.empty() ? 0 : 1; active > 0;) {
        // Cut to whole milliseconds: 0.7 ms left counts as 0 and ends the wait instead of spinning
        // on polls of no length.
        const auto left = duration_cast<milliseconds>(until - steady_clock::now()).count();
        if (left <= 0)
            return;
        int ready = 0;
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left), &ready);
        curl_multi_perform(multi_, &active);
    }
    std::this_thread::sleep_until(until);
}

void Http::EndAnswered() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        HttpRequest& request = HttpRequest::Transfer::RequestOf(message->easy_handle);
        // The error text is made before `End` runs; `End` removes the easy handle, after which
        // `message` may no longer be read.
        request.End(request.transfer_->ErrorText(message->data.result));
    }
}

void Http::EndOverdue() {
    for (const auto& weak : running_)
        if (const auto request = weak.lock(); request && !request->IsDone() && request->transfer_->IsOverdue())
            request->End("Request timeout");
}

} // namespace engine
