#pragma once

#include <httplib.h>

#include <chrono>
#include <list>
#include <mutex>
#include <set>
#include <thread>

namespace server {

/// An HTTP server that runs on threads of its own, stops at once whatever its clients do, and can cut a connection.
/// One thread gathers each request until it has arrived whole, and only then gives it to a worker: a slow client holds
/// no worker, and a request that takes longer than its time is dropped.
class HttpListener : public httplib::Server {
public:
    /// A request must arrive whole within the time, and its reply leave within it. A larger request is refused.
    HttpListener(std::chrono::milliseconds requestTime, std::size_t maxRequestBytes);
    ~HttpListener() override;

    /// The port that it got, or 0. Asking for 0 takes any.
    int Bind(const std::string& host, int port);
    void Start();

    /// For a handler: its client gets no reply.
    static void CutConnection();

private:
    using Clock = std::chrono::steady_clock;

    /// A connection whose request is on its way.
    struct Arrival {
        socket_t Socket;
        std::string Peer;
        int PeerPort;
        Clock::time_point Deadline;
        std::string Bytes;
        bool Continued = false; ///< A client that waits for leave to send its body has had it.
    };

    void Gather();
    void Accept();
    /// False when the connection is done with, one way or another.
    bool Receive(Arrival& arrival);
    /// Drops the oldest request on its way, if there is one.
    bool DropOldest();
    void Hand(Arrival arrival);
    void Serve(const Arrival& arrival);

    const std::chrono::milliseconds requestTime_;
    const std::size_t maxRequestBytes_;
    const std::size_t maxConnections_;
    std::list<Arrival> arrivals_; ///< The oldest first, whose deadline is also the nearest. The gatherer's own.
    std::size_t gatheredBytes_ = 0;
    Clock::time_point acceptAgain_;

    std::mutex mutex_;
    std::set<socket_t> connections_; ///< Those that workers have.
    bool stopping_ = false;
    int wake_ = -1;
    std::unique_ptr<httplib::ThreadPool> workers_;
    std::thread gatherer_;
};

} // namespace server
