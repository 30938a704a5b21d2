#pragma once

#include "core/Singleton.h"
#include "data/UserData.h"

namespace game {

enum class RunAfterReturnMyCity;

/// Friends, visits and help.
// TODO(social): only what others call is declared, and it does nothing yet.
class FriendManager : public Singleton<FriendManager> {
public:
    void RecvServerData(const Json& /*friends*/) {}
    void RecvFriendInfos(const Json& /*reply*/) {}
    std::vector<UserDataPtr> GetFriendDatas(FriendKind /*kind*/) const { return {}; }
    void VisitFriend(const UserDataPtr& /*user*/, const Json& /*reply*/, RunAfterReturnMyCity /*run*/) {}
    FriendKind GetFriendKind(int /*userId*/) const { return FriendKind::None; }
};

} // namespace game
