/*
 * Answers the game's HTTP requests: commands with JSON, and the rest with pages, portraits and
 * drawn maps. The constructor registers the routes, settles the port and only then starts the
 * listener, so handlers read the port without a lock. A POST is read into a Request, given a fate,
 * run or refused, and its reply filtered. The interceptor and the filter can be exchanged while
 * requests are served, so one mutex guards both.
 */
#include "server/web/WebServer.h"

#include "base/Faults.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/frame/GameServer.h"
#include "server/maps/StaticMap.h"
#include "server/web/Addresses.h"
#include "server/web/HttpListener.h"
#include "server/web/Pages.h"

#include <openssl/crypto.h>

#include <stdexcept>

namespace server {
namespace {

/// Room for a portrait, or for moving every object of the biggest town at once.
constexpr std::size_t MaxBodyBytes = 4 << 20;
/// For the headers, and the parts' own, above that.
constexpr std::size_t MaxHeadBytes = 64 << 10;
constexpr int Ok = 200;
constexpr int BadRequest = 400;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int Unavailable = 503;

using Form = std::map<std::string, std::string>;

/// Read by hand because the library limits a plain form to 8 KiB. A form that is cut short or too long is empty.
Form ReadForm(const httplib::Request& http, const httplib::ContentReader& reader) {
    // Both kinds of form come through receive, which appends to whatever target points at: the
    // plain body at first, and the current part's entry once a multipart form begins one. Pointers
    // into a std::map stay valid while other parts are added.
    Form form;
    std::string body;
    std::string* target = &body;
    std::size_t total = 0;
    const auto receive = [&](const char* bytes, std::size_t size) {
        // The size is tested after each piece, so a body of exactly 4 MiB passes and the next byte
        // stops the reader, which discards the form.
        target->append(bytes, size);
        return (total += size) <= MaxBodyBytes;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        target = &form[part.name];
        // Names count towards the limit as well, or a form of many empty parts would grow the map
        // without adding to the total.
        return (total += part.name.size()) <= MaxBodyBytes;
    };
    if (!(http.is_multipart_form_data() ? reader(beginPart, receive) : reader(receive)))
        return {};

    // A multipart form leaves the body empty, so this adds fields for a plain form only. A key
    // that is given twice keeps one of its values, since insert never overwrites.
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    form.insert(fields.begin(), fields.end());
    return form;
}

// Gives the number between the prefix and ".png". Any other path gives nothing, and ServeFile then
// looks for it among the pages.
std::optional<int> PortraitOwner(std::string_view path) {
    constexpr std::string_view Prefix = Addresses::Portraits;
    constexpr std::string_view Suffix = ".png";
    if (!path.starts_with(Prefix) || !path.ends_with(Suffix))
        return std::nullopt;
    return base::ParseInt(path.substr(Prefix.size(), path.size() - Prefix.size() - Suffix.size()));
}

} // namespace

// The listener takes requests up to 4 MiB and 64 KiB, which is 4,259,840 bytes, so a body at its
// own limit still fits along with its headers.
WebServer::WebServer(const ServerOptions& options, GameServer& game, int chatPort)
    : options_(options), game_(game), chatPort_(chatPort),
      listener_(std::make_unique<HttpListener>(options.RequestTime, MaxBodyBytes + MaxHeadBytes)) {
    listener_->set_default_headers({{"X-Content-Type-Options", "nosniff"}});
    listener_->Post(
        "/.*", [this](const httplib::Request& http, httplib::Response& response, const httplib::ContentReader& reader) {
            ServeCommand(ReadRequest(http, reader), response);
        });
    // The library takes the first route that matches, so the map's must be registered before the
    // one that matches every path. The coastlines must exist before Start, since ServeMap uses
    // them.
    coastlines_ = std::make_unique<Coastlines>(options.GeographyFolder);
    listener_->Get(Addresses::StaticMap,
                   [this](const httplib::Request& http, httplib::Response& response) { ServeMap(http, response); });
    listener_->Get(
        "/.*", [this](const httplib::Request& http, httplib::Response& response) { ServeFile(http.path, response); });
    port_ = game_.RememberPort([this](int lastPort) { return Bind(lastPort); });
    listener_->Start();
}

WebServer::~WebServer() = default;

// A port set in the options is the only one tried. With none set, the last run's port is tried
// first, so that addresses given out earlier can go on working, and if it is taken the system
// picks one.
int WebServer::Bind(int lastPort) {
    int port = listener_->Bind(options_.Host, options_.Port != 0 ? options_.Port : lastPort);
    if (port == 0 && options_.Port == 0)
        port = listener_->Bind(options_.Host, 0);
    if (port == 0)
        throw std::runtime_error(base::Format("cannot listen on {0}:{1}", options_.Host, options_.Port));
    return port;
}

void WebServer::Intercept(Interceptor interceptor) {
    const std::scoped_lock lock(interceptorMutex_);
    interceptor_ = std::move(interceptor);
}

void WebServer::FilterReplies(ReplyFilter filter) {
    const std::scoped_lock lock(interceptorMutex_);
    filter_ = std::move(filter);
}

// Builds the command from the path without its slash, and the parameters from the form's JSON.
// Missing or unreadable JSON becomes a default value, so the command still reaches the game.
Request WebServer::ReadRequest(const httplib::Request& http, const httplib::ContentReader& reader) const {
    Form form = ReadForm(http, reader);
    const bool isServerList = http.path == Addresses::LiveServerList || http.path == Addresses::DevServerList;
    // The name that the client used is right even when the server listens on every address.
    const std::string authority =
        http.has_header("Host") ? http.get_header_value("Host") : base::Format("{0}:{1}", options_.Host, port_);
    return {.Command = isServerList ? Addresses::ServerListCommand : http.path.substr(1),
            .Params = base::Json::Parse(form["Params"]).value_or(base::Json()),
            .Upload = form.contains("fileUpload") ? std::optional(std::move(form["fileUpload"])) : std::nullopt,
            .Peer = http.remote_addr,
            .WebUrl = "http://" + authority,
            .ChatAddress = base::Format("{0}:{1}", authority.substr(0, authority.find(':')), chatPort_)};
}

// The lock is held while the interceptor runs, so requests ask it one at a time, and once
// Intercept returns the old one is no longer running. For the same reason an interceptor must not
// call Intercept or FilterReplies, which would wait for this lock.
Fate WebServer::FateOf(const Request& request) {
    const std::scoped_lock lock(interceptorMutex_);
    Fate fate = Fate::Serve;
    if (interceptor_)
        base::Guard("the interceptor", [&] { fate = interceptor_(request.Command, request.Params); });
    return fate;
}

std::string WebServer::Filtered(const Request& request, std::string reply) {
    const std::scoped_lock lock(interceptorMutex_);
    if (filter_)
        base::Guard("the reply filter", [&] { filter_(request.Command, reply); });
    return reply;
}

void WebServer::ServeCommand(const Request& request, httplib::Response& response) {
    const Fate fate = FateOf(request);
    const bool runs = fate == Fate::Serve || fate == Fate::CutAfter;
    // CutAfter runs the command before the connection is cut, so its effects stay although the
    // client hears nothing; CutBefore leaves the game untouched. A refusal also goes out with
    // status 200, as the refusal itself is in the JSON.
    const base::Json reply = runs ? game_.Answer(request) : GameServer::ReplyTo(Refusal(Code::NotAllowed));
    if (fate == Fate::CutBefore || fate == Fate::CutAfter)
        HttpListener::CutConnection();
    // With the character set named, the library does not spend time on compressing the reply.
    response.set_content(Filtered(request, reply.Dump()), "application/json; charset=utf-8");
    response.status = Ok;
}

void WebServer::ServeFile(const std::string& path, httplib::Response& response) {
    std::optional<Page> page;
    // A path that names an owner is settled here: if that owner has no portrait the answer is 404,
    // and the pages folder is not tried.
    if (const auto owner = PortraitOwner(path)) {
        if (auto png = game_.FindPortrait(*owner))
            page = {std::move(*png), "image/png"};
    } else {
        page = FindPage(options_.PagesFolder, path);
    }
    if (page)
        response.set_content(page->Bytes, page->MediaType);
    else
        response.status = NotFound;
}

/// Answers the query keys of web maps: center, zoom, size, scale, maptype and key. The key is compared and never
/// written anywhere.
void WebServer::ServeMap(const httplib::Request& http, httplib::Response& response) {
    const auto value = [&http](const char* key) { return http.has_param(key) ? http.get_param_value(key) : ""; };
    const std::string& key = value("key");
    const std::string& expected = options_.StaticMapKey;
    // CRYPTO_memcmp reads the same number of bytes from both, so the lengths must be equal first.
    // It takes the same time wherever the keys differ, unlike an ordinary comparison.
    if (key.size() != expected.size() || CRYPTO_memcmp(key.data(), expected.data(), key.size()) != 0) {
        response.status = Forbidden;
        return;
    }
    MapView view;
    const auto centre = base::Split(value("center"), ',');
    const auto size = base::Split(value("size"), 'x');
    const auto latitude = centre.size() == 2 ? base::ParseDouble(centre[0]) : std::nullopt;
    const auto longitude = centre.size() == 2 ? base::ParseDouble(centre[1]) : std::nullopt;
    const auto width = size.size() == 2 ? base::ParseInt(size[0]) : std::nullopt;
    const auto height = size.size() == 2 ? base::ParseInt(size[1]) : std::nullopt;
    // An absent key and an empty one both take the default: zoom 13, scale 1, roadmap. Center and
    // size have none, so a request without them is refused.
    const auto zoom = base::ParseInt(value("zoom").empty() ? "13" : value("zoom"));
    const auto scale = base::ParseInt(value("scale").empty() ? "1" : value("scale"));
    const auto style = base::ParseEnum<MapStyle>(value("maptype").empty() ? "roadmap" : value("maptype"));
    // The optionals are tested first because the rest of the condition dereferences them. A
    // latitude that is not a number fails its comparison and is refused too. The scale multiplies
    // the picture: 300x200 at scale 2 is measured as 600x400.
    const bool sound = latitude && longitude && width && height && zoom && scale && style &&
                       std::abs(*latitude) <= 90 && std::abs(*longitude) <= 180 && *zoom >= 0 && *zoom <= 21 &&
                       (*scale == 1 || *scale == 2) && *width >= 1 && *height >= 1 &&
                       *width * *scale <= LargestMapSide && *height * *scale <= LargestMapSide;
    if (!sound) {
        response.status = BadRequest;
        return;
    }
    view = {*latitude, *longitude, *zoom, *width, *height, *scale, *style};
    std::optional<std::string> png;
    base::Guard("the map", [&] { png = DrawStaticMap(*coastlines_, view); });
    // Still empty when the drawing gave no picture; the request itself was sound, so the answer is
    // 503 and not 400.
    if (!png) {
        response.status = Unavailable;
        return;
    }
    response.set_content(*png, "image/png");
}

} // namespace server
