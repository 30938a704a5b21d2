#pragma once

#include "data/player/ItemStock.h"
#include "town/LandKind.h"

#include <map>

namespace engine {
class Image;
}

namespace game {

class AroundUserData;
class BuildingData;
class ChatData;
class ExchangeItemData;
class ShipData;
class UserData;

using UserDataPtr = std::shared_ptr<UserData>;
using ExchangeItemList = std::vector<std::shared_ptr<ExchangeItemData>>;

NAMED_ENUM(FriendKind, None = -1, My, Recom, Receive, Send, Search, Max);
NAMED_ENUM(SortType, Heart, LastLoginAsc, SortName, UserLevel, Max);

/// Another player: a friend, a chat speaker, a ranking entry, the owner of a visited town. Each source fills only the
/// fields that it carries.
class UserData {
public:
    UserData();
    explicit UserData(const ChatData& line);
    explicit UserData(const AroundUserData& neighbour);
    virtual ~UserData();

    /// Reads the profile; of a record that names no user, only the id.
    void RecvBaseData(const Json& record);
    void RecvFriendData(game::FriendKind kind, const Json& record);
    void RecvThumUserInfos(const Json& reply);
    void RecvExchangeItems(const Json& record);
    void RecvFriendHelpCnt(const Json& reply);
    /// Reads the snapshot of this player's town.
    void RecvServerData(const Json& reply);

    /// Whether `RecvThumUserInfos` has brought anything.
    bool CheckThumFriendInfos() const;
    /// Never null.
    ItemDataPtr GetUserGoods(GoodsType goods);
    ItemDataPtr GetUserLand(LandKind land);
    UserDataPtr GetBuildHelpUserData(int userId) const;
    /// The hearts now, with those recharged since they were counted.
    int GetHeartCnt() const;
    std::string GetLvName() const;
    std::string GetLevelNickname() const { return GetLvName(); }
    void GetThumbnail(Image* image) const;
    /// Shows the medal of the player's rank, or hides the image.
    void SetPeerageIcon(Image* image, bool setNativeSize = false) const;

    /// 0 or less means no such user.
    int UserID = 0;
    std::string Nickname;
    /// 0 or less means the uploaded photo, whose version is `IconChangeCnt`.
    int IconIdx = 0;
    int IconChangeCnt = 0;
    int PeerageIdx = 0;
    int Level = 0;
    /// For a sent friend request, when it was sent.
    DateTime LastLoginTime;
    DateTime CreateTime;

    game::FriendKind FriendKind = game::FriendKind::My;
    /// Above 0 only for friends.
    int FriendIdx = 0;
    int InviteIdx = 0;
    int FriendshipIdx = 0;
    int FriendExp = 0;
    /// As it was at `CheckStartTime`.
    int HeartCnt = 0;
    int FriendHeartCnt = 0;
    int FriendFriendshipIdx = 0;
    int FriendFriendExp = 0;
    DateTime CheckStartTime;
    DateTime CheckEndTime;
    std::vector<ItemData> ExchangeBriefItems;

    // The visited town.
    ExchangeItemList ExchangeItems;
    OrderedMap<int, std::shared_ptr<BuildingData>> BuildingDataDic;
    OrderedMap<int, std::shared_ptr<ShipData>> ShipDataDic;
    std::map<int, UserDataPtr> UserBuildHelpUserDic;
    int UserStorageLevel = 0;
    int UserExchangeLevel = 0;
    int FriendHelpCnt = 0;

private:
    void ReadProfile(const Json& record);
    void AddNewBuildings(const Json& section);
    void UpdateBuildings(const Json& section);
    void ReadEtcBuildLevels();

    ItemStock userGoodsDic{ItemType::UserGoods};
    ItemStock userLandDic{ItemType::Lands};
};

/// Files the players of a list of profiles under their ids.
void ReadBuildHelpers(const Json& list, std::map<int, UserDataPtr>& helpers);

/// A friend who was placed in a slot of the lucky draw.
class UserLukHelpData : public UserData {
public:
    explicit UserLukHelpData(const Json& record);

    int LukSlotIdx;
};

/// A player who is blocked in chat.
class BlockUserData : public UserData {
public:
    explicit BlockUserData(const Json& record);

    int BlockUserIdx;
};

/// Orders the lists of the friend screens. Pass it to `std::stable_sort`.
class CompareUserDataData {
public:
    explicit CompareUserDataData(SortType sortType) : m_SortType(sortType) {}

    /// Negative when x comes first, positive when y does.
    int Compare(const UserData& x, const UserData& y) const;
    bool operator()(const UserDataPtr& x, const UserDataPtr& y) const { return Compare(*x, *y) < 0; }

    SortType m_SortType;
};

} // namespace game
