#include "server/web/HttpListener.h"

namespace server {
namespace {

constexpr std::size_t Threads = 8;

thread_local socket_t servedSocket = INVALID_SOCKET;

} // namespace

HttpListener::HttpListener() {
    new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    set_tcp_nodelay(true);
    set_address_family(AF_INET);
    // The library's own choice would let two servers share one port.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

HttpListener::~HttpListener() {
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const socket_t socket : connections_)
            shutdown(socket, SHUT_RDWR);
    }
    if (listening == INVALID_SOCKET)
        return;
    shutdown(listening, SHUT_RDWR);
    if (thread_.joinable())
        thread_.join();
    close(listening);
}

int HttpListener::Bind(const std::string& host, int port) {
    if (port == 0)
        return std::max(bind_to_any_port(host), 0);
    return bind_to_port(host, port) ? port : 0;
}

void HttpListener::Start() {
    ::listen(svr_sock_, SOMAXCONN); // The library's queue holds only five waiting clients.
    thread_ = std::thread([this] { listen_after_bind(); });
}

void HttpListener::CutConnection() {
    shutdown(servedSocket, SHUT_RDWR);
}

bool HttpListener::Admit(socket_t socket) {
    const std::scoped_lock lock(mutex_);
    return !stopping_ && connections_.insert(socket).second;
}

// One request a connection: no idle client holds a thread, and no client library re-sends unasked on a stale link.
bool HttpListener::process_and_close_socket(socket_t socket) {
    servedSocket = socket;
    const auto serve = [this](httplib::Stream& stream) {
        bool closed = false;
        return process_request(stream, true, closed, nullptr);
    };
    const bool served =
        Admit(socket) && httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                                write_timeout_sec_, write_timeout_usec_, serve);
    const std::scoped_lock lock(mutex_);
    connections_.erase(socket);
    close(socket);
    return served;
}

} // namespace server
