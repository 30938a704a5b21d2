#pragma once

#include "server/LocalServer.h"

#include <mutex>

namespace httplib {
class ContentReader;
struct Request;
struct Response;
} // namespace httplib

namespace server {

class Coastlines;
class GameServer;
class HttpListener;
struct Request;

/// The game server's HTTP side: a POST is a command, a GET asks for a page or a picture.
class WebServer {
public:
    WebServer(const ServerOptions& options, GameServer& game, int chatPort);
    ~WebServer();

    int Port() const { return port_; }
    void Intercept(Interceptor interceptor);
    void FilterReplies(ReplyFilter filter);

private:
    int Bind(int lastPort);
    Request ReadRequest(const httplib::Request& http, const httplib::ContentReader& reader) const;
    Fate FateOf(const Request& request);
    std::string Filtered(const Request& request, std::string reply);
    void ServeCommand(const Request& request, httplib::Response& response);
    void ServeFile(const std::string& path, httplib::Response& response);
    void ServeMap(const httplib::Request& http, httplib::Response& response);

    const ServerOptions& options_;
    GameServer& game_;
    const int chatPort_;
    int port_ = 0;
    std::mutex interceptorMutex_;
    Interceptor interceptor_;
    ReplyFilter filter_;
    std::unique_ptr<Coastlines> coastlines_;
    std::unique_ptr<HttpListener> listener_; ///< Last, so that its threads end before the rest goes.
};

} // namespace server
