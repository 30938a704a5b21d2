#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <thread>

namespace server {

/// An HTTP server that runs on threads of its own, stops at once whatever its clients do, and can cut a connection.
class HttpListener : public httplib::Server {
public:
    HttpListener();
    ~HttpListener() override;

    /// The port that it got, or 0. Asking for 0 takes any.
    int Bind(const std::string& host, int port);
    void Start();

    /// For a handler: its client gets no reply.
    static void CutConnection();

private:
    bool process_and_close_socket(socket_t socket) override;
    bool Admit(socket_t socket);

    std::mutex mutex_;
    std::set<socket_t> connections_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace server
