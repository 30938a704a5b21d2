#pragma once

#include "base/Json.h"

#include <optional>
#include <string>

namespace server {

/// One command as it came off the network.
struct Request {
    std::string Command; ///< Category and name, such as "Build/MakeBuild".
    base::Json Params;   ///< Null when the form's field is missing or is no JSON.
    std::optional<std::string> Upload;

    std::string Peer;        ///< The client's IP address.
    std::string WebUrl;      ///< This server, as that client reaches it.
    std::string ChatAddress; ///< Likewise: host and port.
};

} // namespace server
