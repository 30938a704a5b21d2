/*
 * Mirrors the player's friends, requests, recommendations and help records from server replies,
 * and answers queries about them. RecvServerData hands each section of a reply to its own reader,
 * and most readers of user lists go through Fill, which rebuilds one bucket. Buckets are keyed by
 * the server's entry number, not by user id, so ContainsFriend translates from one to the other.
 * VisitFriend uses the same data when it switches the game to another player's city.
 */
#include "social/FriendManager.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "engine/canvas/Text.h"
#include "net/NetManager.h"
#include "shell/hud/UIHud.h"
#include "ships/ShipManager.h"
#include "social/UIFriend2.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/InputManager.h"
#include "town/panel/UIBuildingState.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

constexpr std::string_view SelfListed = "내 정보는 지워달라고 요청하자";
/// The group of "invite_friend_infos" that holds the requests the player sent.
constexpr std::string_view SentGroup = "1";
// The kinds that count as a relation, in the order GetFriendKind tries them, so a user in several
// buckets gets the first match. Recom is left out: someone merely recommended still counts as
// None.
constexpr FriendKind Relations[] = {FriendKind::My, FriendKind::Receive, FriendKind::Send, FriendKind::Search};

int Limit(ConstValueKind kind) {
    return TableDataManager::Instance().GetConstValue(kind);
}

/// The entry key, a decimal number, or nothing for one that the server would never send.
std::optional<int> KeyOf(const std::string& key) {
    const std::optional<int> parsed = base::ParseInt(key);
    if (!parsed)
        MyDebug::LogError("Not a key: " + key);
    return parsed;
}

} // namespace

REGISTER_COMPONENT(FriendManager);

void FriendManager::Init() {
    Singleton::Init();
    userFriends.clear();
    // Indexing creates an empty bucket for each kind.
    for (const FriendKind kind :
         {FriendKind::My, FriendKind::Recom, FriendKind::Receive, FriendKind::Send, FriendKind::Search})
        userFriends[kind];
    userFriendHelpInfos.clear();
    userFriendHelpInfos[FriendHelpKind::Friend];
    userFriendHelpInfos[FriendHelpKind::Luk];
}

void FriendManager::Release() {
    Singleton::Release();
    userFriends.clear();
    userFriendHelpInfos.clear();
    UserLukHelps.clear();
    MyUserLukGet = 0;
    MyFriendUserLukGet = 0;
    OtherFriendUserLukGet = 0;
}

// Creates the bucket if it is missing, for the readers that write. FindBucket returns null
// instead, so that the const queries add nothing and still work after Release has emptied the map.
FriendManager::Bucket& FriendManager::BucketOf(FriendKind kind) {
    return userFriends[kind];
}

const FriendManager::Bucket* FriendManager::FindBucket(FriendKind kind) const {
    return base::FindValue(userFriends, kind);
}

// Used as a filter to keep the player's own record out of the lists. It logs when it finds one.
bool FriendManager::IsOther(const UserData& user) const {
    if (user.UserID != UserDataManager::Instance().UserID)
        return true;
    MyDebug::LogError(SelfListed);
    return false;
}

// A section missing from the reply leaves its data untouched. Friends and invitations must be read
// before recommendations, which are filtered against them: a user listed in both friend_infos and
// recom_friend_infos of one reply ends up only as a friend.
void FriendManager::RecvServerData(const Json& recvData) {
    if (const Json* section = recvData.Find(JsonKey::friend_infos))
        RecvFriendList(*section);
    if (const Json* section = recvData.Find(JsonKey::invite_friend_infos))
        RecvInvites(*section);
    if (const Json* section = recvData.Find(JsonKey::recom_friend_infos))
        RecvRecommendations(*section);
    if (const Json* section = recvData.Find(JsonKey::SearchUser))
        RecvSearch(*section);
    if (const Json* section = recvData.Find(JsonKey::friend_help_infos))
        RecvHelpInfos(*section);
    if (recvData.Has(JsonKey::user_luk_get))
        MyUserLukGet = JsonDecode::To<int>(JsonKey::user_luk_get, recvData);
    if (const Json* section = recvData.Find(JsonKey::user_luk_helps))
        RecvLukHelps(*section);
}

// Replaces the whole bucket: it is emptied first, then each entry is decoded and stored only if
// `keep` agrees. Entries whose key is no number are logged and skipped. `keep` runs before the
// entry is stored and may have side effects, such as changing another bucket.
void FriendManager::Fill(Bucket& bucket, const Json& section, FriendKind kind,
                         const std::function<bool(UserData&, int key)>& keep) {
    bucket.clear();
    for (const auto& [key, entry] : section.Members()) {
        const std::optional<int> idx = KeyOf(key);
        if (!idx)
            continue;
        auto user = std::make_shared<UserData>();
        user->RecvFriendData(kind, entry);
        if (keep(*user, *idx))
            bucket[*idx] = std::move(user);
    }
}

void FriendManager::RecvFriendList(const Json& section) {
    UserDataManager& player = UserDataManager::Instance();
    Fill(BucketOf(FriendKind::My), section, FriendKind::My, [&](UserData& user, int idx) {
        if (user.UserID == 0)
            return false;
        // The friendship that the HUD shows for the friend visited follows the server.
        if (UserData* visited = player.UserMode ? nullptr : player.OtherUserData.get();
            visited && visited->FriendIdx == idx) {
            visited->RecvFriendData(FriendKind::My, section[std::to_string(idx)]);
            if (UIHud* hud = UIHud::Instance())
                hud->RefreshUserInfo();
        }
        return true;
    });
}

void FriendManager::RecvInvites(const Json& section) {
    for (const auto& [group, entries] : section.Members()) {
        // A group other than "1" counts as received requests. Only the buckets of the groups
        // present are replaced.
        const FriendKind kind = group == SentGroup ? FriendKind::Send : FriendKind::Receive;
        Fill(BucketOf(kind), entries, kind, [this](const UserData& user, int) {
            // A recommended user who now has a request moves out of the recommendations, so nobody
            // is listed in both. The entry needs no IsOther test, as RecvRecommendations has
            // already applied it.
            if (const int recommended = ContainsFriend(FriendKind::Recom, user.UserID); recommended != -1) {
                BucketOf(FriendKind::Recom).erase(recommended);
                return true;
            }
            return IsOther(user);
        });
    }
}

void FriendManager::RecvRecommendations(const Json& section) {
    Fill(BucketOf(FriendKind::Recom), section, FriendKind::Recom,
         [this](const UserData& user, int) { return GetFriendKind(user.UserID) == FriendKind::None && IsOther(user); });
}

// Here the recommendations lie one level deeper, under user_friends, than in the replies that
// RecvServerData reads.
void FriendManager::RecvRecomRefresh(const Json& recvData) {
    const Json* friends = recvData.Find(JsonKey::user_friends);
    const Json* section = friends ? friends->Find(JsonKey::recom_friend_infos) : nullptr;
    if (!section)
        return;
    RecvRecommendations(*section);
    // Counts the entries in the reply, before the filter drops any, so the bucket may hold fewer.
    base::Log::Error(Format("Refresh Recom Recv Count:{0}", section->Members().size()));
}

void FriendManager::RecvSearch(const Json& section) {
    // A section that is no map is answered with a popup, while an empty map ends silently. Of a
    // filled map only the first entry is used.
    if (!section.IsMap())
        return PopupNormal::Tell(TextData::GetText(TextCategory::Chat, 6));
    if (section.Members().empty())
        return;
    auto user = std::make_shared<UserData>();
    user->RecvFriendData(FriendKind::Search, section.Members().begin()->second);
    // The result is not stored in a bucket. The player, someone already invited and a friend each
    // get a message of their own; anybody else, including a user whose request is waiting in
    // Receive, leads to the offer.
    const FriendKind relation = GetFriendKind(user->UserID);
    if (user->UserID == UserDataManager::Instance().UserID)
        PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 44));
    else if (relation == FriendKind::Send)
        PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 46));
    else if (relation == FriendKind::My)
        PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 45));
    else
        OfferInvitation(user);
}

void FriendManager::OfferInvitation(const UserDataPtr& user) {
    // Another player's nickname shows as typed.
    const std::string nickname = Text::Escape(user->Nickname);
    const std::string question = Format(TextData::GetText(TextCategory::Friend, 21), nickname);
    // The answer comes later, so the callback holds its own copies of the user and the escaped
    // nickname. The limits are checked only after a Yes, against the counts at that time.
    PopupNormal::Ask(question, [user, nickname](PopupResult result, const std::any&) {
        if (result != PopupResult::Yes)
            return;
        FriendManager& friends = FriendManager::Instance();
        const int mostInvites = Limit(ConstValueKind::FriendInviteCntMax);
        // Reaching the limit is enough to refuse: with a limit of 50, the fiftieth friend blocks
        // further invitations. The friend limit is tested before the one for sent requests.
        if (friends.GetFriendCount(FriendKind::My) >= Limit(ConstValueKind::FriendCntMax))
            return PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 18));
        if (friends.GetFriendCount(FriendKind::Send) >= mostInvites)
            return PopupNormal::Tell(Format(TextData::GetText(TextCategory::Friend, 22), mostInvites));
        NetManager::Instance().InviteFriend(0, {user}, [nickname](const Json& reply) {
            PopupNormal::Tell(Format(TextData::GetText(TextCategory::Friend, 17), nickname));
            UserDataManager::Instance().RecvServerData(reply);
            // Reopens the friend screen only if it is still on top when the reply arrives. Testing
            // `top` first keeps two null pointers from comparing equal.
            if (UIBase* top = UIManager::Instance().GetUIBaseNow(); top && top == UIFriend2::Instance())
                top->Open();
        });
    });
}

void FriendManager::RecvHelpInfos(const Json& section) {
    for (const auto& [key, ids] : section.Members()) {
        const std::optional<int> kind = KeyOf(key);
        if (!kind)
            continue;
        // Only the kinds named in the reply are replaced; the others keep their lists.
        // RecvLukHelps, in contrast, drops all slots before it reads.
        std::vector<int>& helped = userFriendHelpInfos[static_cast<FriendHelpKind>(*kind)];
        helped.clear();
        for (const Json& id : ids.Items())
            helped.push_back(JsonDecode::To<int>(id));
    }
}

void FriendManager::RecvLukHelps(const Json& section) {
    UserLukHelps.clear();
    for (const auto& [key, entry] : section.Members()) {
        if (const std::optional<int> slot = KeyOf(key))
            UserLukHelps[*slot] = std::make_shared<UserLukHelpData>(entry);
    }
}

// Reads friend_infos as the data of a single city, with builds and luck at its top level, whereas
// RecvFriendList takes the same key as a map of friends.
void FriendManager::RecvFriendInfos(const Json& recvData) {
    const Json* infos = recvData.Find(JsonKey::friend_infos);
    if (!infos)
        return;
    UserDataManager& player = UserDataManager::Instance();
    if (infos->Has(JsonKey::user_builds) && player.OtherUserData) {
        player.OtherUserData->RecvServerData(*infos);
        BuildingManager::Instance().UpdateActiveState();
    }
    // UserMode picks the target: the first field in the player's own city, the second during a
    // visit. VisitFriend has already switched the mode when it calls this.
    if (infos->Has(JsonKey::user_luk_get))
        (player.UserMode ? MyFriendUserLukGet : OtherFriendUserLukGet) =
            JsonDecode::To<int>(JsonKey::user_luk_get, *infos);
    if (const Json* helps = infos->Find(JsonKey::user_luk_helps))
        RecvLukHelps(*helps);
}

FriendKind FriendManager::GetFriendKind(int userId) const {
    for (const FriendKind kind : Relations) {
        if (ContainsFriend(kind, userId) != -1)
            return kind;
    }
    return FriendKind::None;
}

// Returns the entry number under which the user is stored, or -1: if entry 12 holds user 345,
// asking for 345 gives 12. That number is what GetFriendData and erasing from a bucket expect. The
// search walks the whole bucket.
int FriendManager::ContainsFriend(FriendKind kind, int userId) const {
    if (const Bucket* bucket = FindBucket(kind)) {
        for (const auto& [key, user] : *bucket) {
            if (user->UserID == userId)
                return key;
        }
    }
    return -1;
}

void FriendManager::ClearFriendKind(FriendKind friendKind) {
    if (auto* bucket = base::FindValue(userFriends, friendKind))
        bucket->clear();
}

// Takes the entry number, not the user id, and gives null when the bucket or the entry is missing.
UserDataPtr FriendManager::GetFriendData(FriendKind friendKind, int friendIdx) const {
    const Bucket* bucket = FindBucket(friendKind);
    return bucket ? base::ValueOr(*bucket, friendIdx) : nullptr;
}

// The list is the caller's own, but its pointers share the stored users, so changing a user
// through it changes the bucket's too.
std::vector<UserDataPtr> FriendManager::GetFriendDatas(FriendKind friendKind) const {
    std::vector<UserDataPtr> list;
    if (const Bucket* bucket = FindBucket(friendKind)) {
        for (const auto& [key, user] : *bucket)
            list.push_back(user);
    }
    return list;
}

int FriendManager::GetFriendCount(FriendKind friendKind) const {
    const Bucket* bucket = FindBucket(friendKind);
    return bucket ? static_cast<int>(bucket->size()) : 0;
}

// Takes a user id, unlike GetFriendData, because the help lists hold plain ids.
bool FriendManager::CheckFriendHelp(FriendHelpKind friendHelpKind, int userId) const {
    const auto* helped = base::FindValue(userFriendHelpInfos, friendHelpKind);
    return helped && std::ranges::find(*helped, userId) != helped->end();
}

int FriendManager::GetFriendHelpInfoCnt(FriendHelpKind friendHelpKind) const {
    const auto* helped = base::FindValue(userFriendHelpInfos, friendHelpKind);
    return helped ? static_cast<int>(helped->size()) : 0;
}

UserLukHelpDataPtr FriendManager::GetUserLukHelpData(int slotIdx) const {
    return base::ValueOr(UserLukHelps, slotIdx);
}

// The order matters: the user is filled from the reply before becoming the visited one, and
// RecvFriendInfos follows SetUserMode because it reads UserMode and OtherUserData. Grid, buildings
// and ships are set up only after that, when the visited city's data is in place. Without a user
// nothing happens, not even the fade.
void FriendManager::VisitFriend(const UserDataPtr& userData, const Json& recvData,
                                RunAfterReturnMyCity runAfterReturnMyCity) {
    if (!userData)
        return;
    UIManager& screens = UIManager::Instance();
    screens.SetFade();
    userData->RecvServerData(recvData);
    userData->RecvFriendHelpCnt(recvData);
    UserDataManager::Instance().SetUserMode(false, userData);
    RecvFriendInfos(recvData);
    if (UIHud* hud = UIHud::Instance())
        hud->InitFriendMode(runAfterReturnMyCity);
    // Clears the panel's building, which belongs to the city being left.
    if (UIBuildingState* panel = screens.BuildingState.Get())
        panel->SetBuilding(nullptr);
    GridManager& grid = GridManager::Instance();
    grid.SelectLandKind = LandKind::Tessara;
    grid.Init();
    BuildingManager::Instance().Init();
    ShipManager::Instance().Init();
    ShipManager::Instance().RefreshShip();
    // Applies the icon scale for the current zoom once the new city has been set up.
    Main::Instance().reset_IconScale(InputManager::Instance().CamZoom());
}

} // namespace game
