#pragma once

namespace server {

/// The paths, other than those of commands, that clients ask for.
struct Addresses {
    static constexpr const char* LiveServerList = "/GetServerList_TS_LIVE2.php";
    static constexpr const char* DevServerList = "/GetServerList_TS.php";
    /// The command that both server lists stand for.
    static constexpr const char* ServerListCommand = "Base/GetServerList";
    /// Followed by a user id and ".png".
    static constexpr const char* Portraits = "/portraits/";
    /// The pictures of the location map.
    static constexpr const char* StaticMap = "/maps/api/staticmap";
};

} // namespace server
