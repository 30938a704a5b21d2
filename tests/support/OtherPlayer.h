#pragma once

#include "core/Game.h"
#include "server/LocalServer.h"

#include <httplib.h>

namespace game {

/// A second player on the same server, who plays through the game server's own protocol.
class OtherPlayer {
public:
    OtherPlayer(const server::LocalServer& server, std::string nickname)
        : client_("127.0.0.1", server.Port()), nickname_(std::move(nickname)) {
        Send("Member/SetMemberJoin", {{"LgnKey", nickname_}, {"PlfID", 1}, {"NkNm", nickname_}});
        const Json login = Send("Member/SetMemberLogin", {{"LgnKey", nickname_}, {"Ver", 36}, {"CtrCd", "US"}});
        UserId = static_cast<int>(*login["users"]["UserID"].IfInteger());
        token_ = *login["users"]["LgnToken"].IfText();
    }

    Json Send(const std::string& command, std::initializer_list<std::pair<std::string_view, Json>> keys) {
        Json packet = Json::Map(keys);
        packet.Set("Seq", seq_++);
        if (UserId) {
            packet.Set("UserID", UserId);
            packet.Set("LgnToken", token_);
        }
        const auto result = client_.Post("/" + command, httplib::Params{{"Params", packet.Dump()}});
        return result && result->status == 200 ? Json::Parse(result->body).value_or(Json()) : Json();
    }

    /// Accepts every request that has come.
    void AcceptAll() {
        const Json lists = Send("Social/GetFriendList", {{"GetFlgBit", 7}})["user_friends"];
        for (const auto& [idx, entry] : lists["invite_friend_infos"]["2"].Members())
            Send("Social/AllowFriend",
                 {{"AlwFlg", 1}, {"UserIDLst", Json::List({Json::List({std::stoi(idx), entry["UserID"]})})}});
    }

    int UserId = 0;

private:
    httplib::Client client_;
    std::string nickname_;
    std::string token_;
    int seq_ = 1;
};

} // namespace game
