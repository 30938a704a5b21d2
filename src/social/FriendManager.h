#pragma once

#include "core/Singleton.h"
#include "data/UserData.h"

namespace game {

enum class RunAfterReturnMyCity;

/// Whom the player has helped today.
NAMED_ENUM(FriendHelpKind, Friend = 1, Luk, Max);
/// The bits of the lists that the friend list command asks for.
NAMED_ENUM(GetFriendFlags, None = 0, My = 1, Invite = 2, Recom = 4, All = 7);

using UserLukHelpDataPtr = std::shared_ptr<UserLukHelpData>;

/// The player's relations to other players: friends, recommendations, requests both ways and a search; whom the
/// player has helped; the lucky draw's help slots of the town on show. It is also the one place that takes the town
/// view to another player's town.
class FriendManager : public Singleton<FriendManager> {
public:
    /// The account that the game itself plays: first in every list, never given to, never removed.
    static constexpr int GameAccount = 1;

    void Init() override;
    void Release() override;

    /// Applies the "user_friends" object of a reply.
    void RecvServerData(const Json& recvData);
    /// Applies a reply's top-level "friend_infos": the lucky draw and the town of whoever's town is on show.
    void RecvFriendInfos(const Json& recvData);
    /// Rebuilds the recommendations alone, from the reply of their refresh.
    void RecvRecomRefresh(const Json& recvData);

    /// The first of `My`, `Receive`, `Send` and `Search` that holds the player; `None` when none does.
    FriendKind GetFriendKind(int userId) const;
    /// The key of the first record of the player in the bucket; -1 when there is none.
    int ContainsFriend(FriendKind kind, int userId) const;
    void ClearFriendKind(FriendKind friendKind);
    UserDataPtr GetFriendData(FriendKind friendKind, int friendIdx) const;
    /// A new list in the bucket's order, for the caller to sort.
    std::vector<UserDataPtr> GetFriendDatas(FriendKind friendKind) const;
    int GetFriendCount(FriendKind friendKind) const;
    bool CheckFriendHelp(FriendHelpKind friendHelpKind, int userId) const;
    int GetFriendHelpInfoCnt(FriendHelpKind friendHelpKind) const;
    UserLukHelpDataPtr GetUserLukHelpData(int slotIdx) const;

    /// Shows the town of the reply of `GetUserInfos` for that player; going home reopens the screen named.
    void VisitFriend(const UserDataPtr& userData, const Json& recvData, RunAfterReturnMyCity runAfterReturnMyCity);

    /// By slot, from 1.
    std::map<int, UserLukHelpDataPtr> UserLukHelps;
    /// The state of the player's own lucky draw.
    int MyUserLukGet = 0;
    int MyFriendUserLukGet = 0;
    /// The state of the visited player's lucky draw.
    int OtherFriendUserLukGet = 0;

private:
    using Bucket = OrderedMap<int, UserDataPtr>;

    /// Made on demand, so that a reply that comes before `Init` still has somewhere to go.
    Bucket& BucketOf(FriendKind kind);
    const Bucket* FindBucket(FriendKind kind) const;
    /// Empties the bucket, then files there each entry of the section that `keep` accepts, under its key.
    void Fill(Bucket& bucket, const Json& section, FriendKind kind,
              const std::function<bool(UserData&, int key)>& keep);
    void RecvFriendList(const Json& section);
    void RecvInvites(const Json& section);
    void RecvRecommendations(const Json& section);
    void RecvSearch(const Json& section);
    void RecvHelpInfos(const Json& section);
    void RecvLukHelps(const Json& section);
    /// Whether the record may stay: not the player himself, whose entry is logged and dropped.
    bool IsOther(const UserData& user) const;
    void OfferInvitation(const UserDataPtr& user);

    std::map<FriendKind, Bucket> userFriends;
    std::map<FriendHelpKind, std::vector<int>> userFriendHelpInfos;
};

} // namespace game
