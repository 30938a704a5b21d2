/*
 * Runs an HTTP server on its own thread for a test, which reads the requests so far and supplies
 * the answers. A handler stores its request, then sleeps until an answer with the same position
 * exists or the server shuts down. One mutex guards the requests, the answers and the stopping
 * flag, and a change to either of the last two wakes the waiting handlers.
 */
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

/// A web server on a free loopback port that records each request and holds it until the test supplies an answer.
class ScriptedWebServer {
public:
    ScriptedWebServer() {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        server_.Get(".*", handler).Post(".*", handler);
        Url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The constructor returns only once the server runs, so a test may send a request at once.
        while (!server_.is_running())
            std::this_thread::yield();
    }

    ~ScriptedWebServer() {
        // Handlers that still wait for an answer are let go first; otherwise the server thread
        // could not finish and the join would hang.
        Change([this] { stopping_ = true; });
        server_.stop();
        thread_.join();
    }

    /// The n-th answer goes to the n-th request, whether that has come yet or not.
    void Answer(std::string body, int status = 200, std::string location = {}) {
        Change([&] { answers_.push_back({std::move(body), status, std::move(location)}); });
    }

    std::vector<httplib::Request> Requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    std::string Url;

private:
    struct Reply {
        std::string Body;
        int Status;
        std::string Location;
    };

    void Change(const std::function<void()>& change) {
        const std::lock_guard lock(mutex_);
        change();
        changed_.notify_all();
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        // Counted before the request is added: the third request has turn 2 and waits for
        // answers_[2].
        const std::size_t turn = requests_.size();
        requests_.push_back(request);
        changed_.wait(lock, [&] { return stopping_ || turn < answers_.size(); });
        if (stopping_)
            return;
        const Reply& reply = answers_[turn];
        response.status = reply.Status;
        response.body = reply.Body;
        if (!reply.Location.empty())
            response.set_header("Location", reply.Location);
    }

    httplib::Server server_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<httplib::Request> requests_;
    std::vector<Reply> answers_;
    bool stopping_ = false;
};
