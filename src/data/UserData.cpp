/*
 * Fills another player's data from the different server replies and answers questions about it,
 * such as the current hearts or the portrait. The profile fields are read in one place,
 * ReadProfile, for friends, helpers, lucky-draw helpers and blocked players alike. A visited town
 * arrives through RecvServerData, which files buildings by key and then takes levels from them.
 * CompareUserDataData sorts the resulting lists.
 */
#include "data/UserData.h"

#include "base/Collation.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/player/Portrait.h"
#include "data/rows/FriendshipTableData.h"
#include "data/rows/PeerageRankTableData.h"
#include "ships/ShipData.h"
#include "social/AroundUserData.h"
#include "social/ChatData.h"
#include "town/BuildingData.h"
#include "voyage/ExchangeItemData.h"

namespace game {

namespace {

/// The game's own account, which leads every list.
constexpr int HostUserID = 1;

// Gives the sign for a descending order: 5 against 3 is -1, so 5 comes first. With bool values
// true counts as larger and leads.
template <class Value>
int LargerFirst(const Value& x, const Value& y) {
    return x > y ? -1 : x < y ? 1 : 0;
}

} // namespace

UserData::UserData() = default;

UserData::UserData(const ChatData& line) : UserID(line.UserID), Nickname(line.Nickname), Level(line.UserLevel) {}

UserData::UserData(const AroundUserData& neighbour)
    : UserID(neighbour.UserID), Nickname(neighbour.Nickname), IconIdx(neighbour.IconIdx),
      IconChangeCnt(neighbour.IconChangeCnt), PeerageIdx(neighbour.PeerageIdx), Level(neighbour.UserLevel) {}

UserData::~UserData() = default;

void UserData::RecvBaseData(const Json& record) {
    UserID = JsonDecode::To<int>(JsonKey::UserID, record);
    // The id is stored before this test, so the caller can see that no user was named. The profile
    // fields keep what they held, which is the defaults in a new object.
    if (UserID <= 0)
        return;
    ReadProfile(record);
    LastLoginTime = JsonDecode::ToTime(JsonKey::mtime, record);
}

void UserData::ReadProfile(const Json& record) {
    Nickname = JsonDecode::To<std::string>(JsonKey::NkNm, record);
    Level = JsonDecode::To<int>(JsonKey::UserLv, record);
    IconIdx = JsonDecode::To<int>(JsonKey::IconIdx, record);
    IconChangeCnt = JsonDecode::To<int>(JsonKey::IcChgCnt, record);
    PeerageIdx = JsonDecode::To<int>(JsonKey::RkIdx, record);
}

void UserData::RecvFriendData(game::FriendKind kind, const Json& record) {
    FriendKind = kind;
    UserID = JsonDecode::To<int>(JsonKey::UserID, record);
    ReadProfile(record);
    // Sorting by LastLoginAsc therefore orders sent requests by the time they were sent.
    LastLoginTime = JsonDecode::ToTime(kind == FriendKind::Send ? JsonKey::ChkTm : JsonKey::mtime, record);

    // Emptied first so that reading a second record does not append to the items of the first.
    ExchangeBriefItems.clear();
    // The record lists product indices only, so the count of 0 is a placeholder and not a stock.
    for (const Json& product : record[JsonKey::ExchItems].Items())
        ExchangeBriefItems.emplace_back(ItemType::Products, JsonDecode::To<int>(product), 0);

    if (kind == FriendKind::Receive || kind == FriendKind::Send) {
        InviteIdx = JsonDecode::To<int>(JsonKey::IvtIdx, record);
    } else if (kind == FriendKind::My) {
        // A friend's record may carry the id under a second key, which is why this method does not
        // stop early at an id of 0 as RecvBaseData does.
        if (UserID == 0)
            UserID = JsonDecode::To<int>(JsonKey::FrdUserID, record);
        FriendIdx = JsonDecode::To<int>(JsonKey::FrdIdx, record);
        FriendExp = JsonDecode::To<int>(JsonKey::FrdExp, record);
        HeartCnt = JsonDecode::To<int>(JsonKey::HrtCnt, record);
        FriendshipIdx = JsonDecode::To<int>(JsonKey::FrdsIdx, record);
    } else {
        // The remaining kinds, such as Recom and Search, leave CheckStartTime untouched.
        return;
    }
    CheckStartTime = JsonDecode::ToTime(JsonKey::ChkSTm, record);
}

void UserData::RecvThumUserInfos(const Json& reply) {
    // When the section is absent the earlier values stay.
    if (const Json* infos = reply.Find(JsonKey::thum_friend_infos)) {
        FriendFriendExp = JsonDecode::To<int>(JsonKey::FrdExp, *infos);
        FriendFriendshipIdx = JsonDecode::To<int>(JsonKey::FrdsIdx, *infos);
        FriendHeartCnt = JsonDecode::To<int>(JsonKey::HrtCnt, *infos);
    }
}

void UserData::RecvExchangeItems(const Json& record) {
    ExchangeItems = ExchangeItemData::ReadList(record[JsonKey::other_exchange_items]);
}

void UserData::RecvFriendHelpCnt(const Json& reply) {
    if (const Json* count = reply.Find(JsonKey::user_luk_help_cnt))
        FriendHelpCnt = JsonDecode::To<int>(*count);
}

void UserData::RecvServerData(const Json& reply) {
    if (const Json* goods = reply.Find(JsonKey::user_goods)) {
        // Starts from a fresh stock, so goods missing from this reply do not linger from an
        // earlier one. Without the section the old stock is kept.
        userGoodsDic = ItemStock(ItemType::UserGoods);
        userGoodsDic.UpdateAll(*goods);
    }
    if (const Json* etcBuilds = reply.Find(JsonKey::user_etc_builds)) {
        AddNewBuildings(*etcBuilds);
        // Has to follow AddNewBuildings, because the levels are looked up in BuildingDataDic and
        // not in the reply.
        ReadEtcBuildLevels();
    }
    UpdateBuildings(reply[JsonKey::user_builds]);
    AddNewBuildings(reply[JsonKey::user_decos]);
    for (const auto& [key, record] : reply[JsonKey::user_ships].Members()) {
        const auto ship = std::make_shared<ShipData>(record, false);
        ShipDataDic.emplace(ship->Idx, ship);
    }
    userLandDic.UpdateAll(reply[JsonKey::user_lands]);
    ReadBuildHelpers(reply[JsonKey::user_build_help_infos], UserBuildHelpUserDic);
}

// An entry that already has the key is kept as it is, and the newly built object is dropped.
void UserData::AddNewBuildings(const Json& section) {
    for (const auto& [key, record] : section.Members()) {
        const auto building = std::make_shared<BuildingData>(record);
        BuildingDataDic.emplace(building->Key, building);
    }
}

void UserData::UpdateBuildings(const Json& section) {
    for (const auto& [key, record] : section.Members()) {
        const auto building = std::make_shared<BuildingData>(record);
        // A known building is updated in place rather than replaced, so pointers to it held
        // elsewhere stay current.
        if (const auto [entry, isNew] = BuildingDataDic.emplace(building->Key, building); !isNew)
            entry->second->UpdateServerData(record);
    }
}

void UserData::ReadEtcBuildLevels() {
    for (const auto& [key, building] : BuildingDataDic) {
        // A building without base data has no level to read and would be a null dereference below.
        if (building->ItemType != ItemType::Etc_Builds || !building->BaseData)
            continue;
        if (building->EtcBuildingType == EtcBuildingType::Storage)
            UserStorageLevel = building->BaseData->Level;
        else if (building->EtcBuildingType == EtcBuildingType::Exchange)
            UserExchangeLevel = building->BaseData->Level;
    }
}

// Judges by the values, so a reply with all three at 0 counts as having brought nothing.
bool UserData::CheckThumFriendInfos() const {
    return FriendFriendExp != 0 || FriendFriendshipIdx != 0 || FriendHeartCnt != 0;
}

ItemDataPtr UserData::GetUserGoods(GoodsType goods) {
    return userGoodsDic.Get(static_cast<int>(goods));
}

ItemDataPtr UserData::GetUserLand(LandKind land) {
    return userLandDic.Get(static_cast<int>(land));
}

UserDataPtr UserData::GetBuildHelpUserData(int userId) const {
    return ValueOr(UserBuildHelpUserDic, userId);
}

int UserData::GetHeartCnt() const {
    if (FriendIdx <= 0)
        return 0;
    const auto& tables = TableDataManager::Instance();
    const auto friendship = tables.GetFriendshipTableData(FriendshipIdx);
    const int secondsPerHeart = tables.GetConstValue(ConstValueKind::FriendChargeHeartSec);
    // The stored count stands when the rank has no row, when the recharge time would mean dividing
    // by zero, or when the cap is already reached. The last test also keeps a count above the cap
    // and guarantees that the lower bound of the clamp does not exceed the upper.
    if (!friendship || secondsPerHeart <= 0 || HeartCnt >= friendship->HeartCnt)
        return HeartCnt;
    // With 2 hearts, a cap of 5 and 600 seconds per heart, 1200 seconds add 2 and give 4, while
    // 6000 seconds add 10 and are held at 5.
    const auto recharged = ToInt64((TimeManager::Now() - CheckStartTime).TotalSeconds() / secondsPerHeart);
    // The sum is clamped in 64 bits before it is narrowed, so a very long absence cannot overflow
    // int. The lower bound keeps the stored count if the start time lies ahead of the present.
    return static_cast<int>(std::clamp<std::int64_t>(HeartCnt + recharged, HeartCnt, friendship->HeartCnt));
}

std::string UserData::GetLvName() const {
    return Format(TextData::Formats[1], Format(TextData::LevelFormat, Level), Nickname);
}

void UserData::GetThumbnail(Image* image) const {
    ShowPortrait(image, UserID, IconIdx, IconChangeCnt);
}

void UserData::SetPeerageIcon(Image* image, bool setNativeSize) const {
    if (!image)
        return;
    const auto rank = TableDataManager::Instance().GetPeerageRankTableData(PeerageIdx);
    // Set in both directions, so an image hidden for one player appears again when it is reused
    // for a ranked one.
    image->GetNode().SetActive(rank != nullptr);
    if (!rank)
        return;
    image->SetSprite(rank->GetPeereageIcon());
    if (setNativeSize)
        image->SetNativeSize();
}

void ReadBuildHelpers(const Json& list, std::map<int, UserDataPtr>& helpers) {
    for (const Json& record : list.Items()) {
        const auto helper = std::make_shared<UserData>();
        helper->RecvBaseData(record);
        // A later record with the same id replaces the earlier helper. Entries already in the map
        // are not cleared, so helpers from previous calls remain.
        helpers[helper->UserID] = helper;
    }
}

UserLukHelpData::UserLukHelpData(const Json& record) : LukSlotIdx(JsonDecode::To<int>(JsonKey::LukLoc, record)) {
    RecvBaseData(record);
}

BlockUserData::BlockUserData(const Json& record) : BlockUserIdx(JsonDecode::To<int>(JsonKey::BlcIdx, record)) {
    RecvBaseData(record);
}

int CompareUserDataData::Compare(const UserData& x, const UserData& y) const {
    // Zero means that both or neither are the host, and only then does the chosen order decide.
    if (const int hostFirst = LargerFirst(x.UserID == HostUserID, y.UserID == HostUserID))
        return hostFirst;

    int order = 0;
    switch (m_SortType) {
    case SortType::Heart:
        order = LargerFirst(x.FriendExp, y.FriendExp);
        break;
    case SortType::LastLoginAsc:
        // The more recent time comes first here.
        order = LargerFirst(x.LastLoginTime, y.LastLoginTime);
        break;
    case SortType::SortName:
        order = CompareCollated(x.Nickname, y.Nickname);
        break;
    case SortType::UserLevel:
        order = LargerFirst(x.Level, y.Level);
        break;
    // With any other sort type the order stays 0 and FriendIdx alone decides.
    default:
        break;
    }
    // Ties go to the larger FriendIdx: at equal level, 7 comes before 3. If that is equal too the
    // result is 0, and a stable sort keeps the given order.
    return order != 0 ? order : LargerFirst(x.FriendIdx, y.FriendIdx);
}

} // namespace game
