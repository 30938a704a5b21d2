#include "server/frame/Call.h"
#include "server/frame/Commands.h"

namespace server {
namespace {

using base::Json;

// TODO(social): nobody can have friends yet, so every list that is asked for is empty.
void GetFriendList(Call& call) {
    enum { My = 1, Invite = 2, Recom = 4, All = 7 };
    const int wanted = call.Params["GetFlgBit"].Int(0, All);
    Json lists = Json::Map();
    if (wanted & My)
        lists.Set("friend_infos", Json::Map());
    if (wanted & Invite)
        lists.Set("invite_friend_infos", Json::Map());
    if (wanted & Recom)
        lists.Set("recom_friend_infos", Json::Map());
    call.Reply.Set("user_friends", std::move(lists));
}

// TODO(social): list the friends who helped, and send the buildings that they helped.
void GetHelpInfos(Call& call) {
    call.Reply.Set("user_build_help_infos", Json::List());
}

} // namespace

Commands SocialCommands() {
    return {
        {"Social/GetFriendList", GetFriendList},
        {"Social/GetHelpInfos", GetHelpInfos},
    };
}

} // namespace server
