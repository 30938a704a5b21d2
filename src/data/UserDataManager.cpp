/*
 * Answers questions about the signed-in player and opens the community page. The queries read the
 * fields and dictionaries of PlayerState, which RecvServerData fills from replies, and several
 * fall back to 0 or null when no record has arrived. Those about land, build helpers and exchange
 * items ask Visited() first, so during a visit they answer for the host set through SetUserMode,
 * while goods, products and storage stay the player's own.
 */
#include "data/UserDataManager.h"

#include "base/Log.h"
#include "base/WebAddress.h"
#include "core/Define.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/player/Portrait.h"
#include "net/NetManager.h"
#include "shell/NativeBinding.h"
#include "ships/ShipManager.h"
#include "social/FriendManager.h"
#include "town/BuildingData.h"

namespace game {

namespace {

// Starts with an ampersand because it is appended to the server's address, which is therefore
// expected to carry a query string already.
constexpr std::string_view QuilletFrinedMenuURLForm = "&pageidx={0}";
constexpr int QuilletURLLifeMinutes = 59;

} // namespace

UserDataManager::UserDataManager() {
    UserID = 1;
}

UserDataManager::~UserDataManager() = default;

// Visited() needs both a false mode and a host record: with a null host, the queries go on
// answering from the player's own data.
void UserDataManager::SetUserMode(bool userMode, UserDataPtr other) {
    OtherUserData = std::move(other);
    UserMode = userMode;
}

// The assignment replaces just the PlayerState part. A field added there is reset without a change
// here; one added to UserDataManager itself is not.
void UserDataManager::Release() {
    Singleton::Release();
    static_cast<PlayerState&>(*this) = PlayerState();
}

// Goods, stock, lands and the build tree.

ItemDataPtr UserDataManager::GetUserGoods(GoodsType goods) {
    return userGoodsDic.Get(static_cast<int>(goods));
}

ItemDataPtr UserDataManager::GetUserItem(int idx) {
    return UserItemsDic.Get(idx);
}

ItemDataPtr UserDataManager::GetUserLand(LandKind land) {
    return Visited() ? Visited()->GetUserLand(land) : userLandDic.Get(static_cast<int>(land));
}

// Creates the stock on first use and leaves an existing one untouched. Const queries cannot go
// through here, which is why GetUserBuildTreeTypePoint looks the type up without filing anything.
ItemStock& UserDataManager::BuildTree(ProductType type) {
    return userBuildTreeDic.try_emplace(type, ItemType::Build_Trees).first->second;
}

ItemDataPtr UserDataManager::GetUserBuildTree(ProductType type, int idx) {
    return BuildTree(type).Get(idx);
}

// Looking up an unknown product files it with count 0, so such entries have to be filtered out.
// The pointers are shared with the stock, and later updates show through them.
std::vector<ItemDataPtr> UserDataManager::GetUserItemList() const {
    std::vector<ItemDataPtr> inStock;
    for (const auto& [idx, product] : UserItemsDic.Entries()) {
        if (product->Cnt >= 1)
            inStock.push_back(product);
    }
    return inStock;
}

int UserDataManager::GetUserItemCnt() const {
    // What a damaged reply holds must not overflow the room that the screens work out from it.
    return static_cast<int>(std::clamp<std::int64_t>(UserItemsDic.Total(), 0, std::numeric_limits<int>::max()));
}

void UserDataManager::UpdateUserItem(int idx, int cnt) {
    GetUserItem(idx)->Set_AddCnt(cnt);
}

std::int64_t UserDataManager::GetUserBuildTreeTypePoint(ProductType type) const {
    const ItemStock* tree = FindValue(userBuildTreeDic, type);
    return tree ? tree->Total() : 0;
}

// The buildings kept off the land.

int UserDataManager::get_UserStorageCnt(ItemType type, int tableIdx) const {
    // Storage is keyed by slot, so a kind has to be searched for. The first match decides, which
    // relies on a kind occupying a single slot.
    for (const auto& [slot, stored] : BuildStorageDic) {
        if (stored->ItemType == type && stored->TableIdx == tableIdx)
            return stored->StorageCnt;
    }
    return 0;
}

// If the table's limit were 10 and 7 were stored, a count of 3 would pass and 4 would fail.
bool UserDataManager::check_StorageSameBuildCnt(ItemType type, int tableIdx, int count) const {
    return count <= get_StorageSameBuildPossibleCnt(type, tableIdx);
}

int UserDataManager::get_StorageSameBuildPossibleCnt(ItemType type, int tableIdx) const {
    return TableDataManager::Instance().GetConstValue(ConstValueKind::StorageBuildCntMax) -
           get_UserStorageCnt(type, tableIdx);
}

// Marking the same kind twice changes nothing, since the marks form a set.
void UserDataManager::set_BdStrgNewIcon(ItemType type, int tableIdx) {
    BdStrgNewIconDic.emplace(type, tableIdx);
}

bool UserDataManager::IsNewIconBdStrg() const {
    return !BdStrgNewIconDic.empty();
}

bool UserDataManager::IsNewIconBdStrg(ItemType type, int tableIdx) const {
    return BdStrgNewIconDic.contains({type, tableIdx});
}

void UserDataManager::Clear_BdStrgNewIcon() {
    BdStrgNewIconDic.clear();
}

// The shop, ads, counters and timers.

int UserDataManager::GetUserShopLimitCnt(int shopItemIdx) const {
    // Until trade is unlocked, the free package counts as taken.
    if (shopItemIdx == Define::FreePackageItemIdx && !ShipManager::Instance().isPossiblePort())
        return 1;
    return ValueOr(userShopLimitDataDic, shopItemIdx);
}

std::shared_ptr<UserAdData> UserDataManager::GetUserAdData(ADKind kind) const {
    return ValueOr(userAdDataDic, kind);
}

std::shared_ptr<UserTimeCntData> UserDataManager::GetUserTimeCnt(UserTimeCntKnd kind) const {
    return ValueOr(userTimeCntDic, kind);
}

// A count of 0 days left still counts as running; a package without a record does not.
bool UserDataManager::isRemainTerm(int shopIdx) const {
    const auto* term = FindValue(userTermShopDic, shopIdx);
    return term && term->get_TimeLeftDay() >= 0;
}

const UserTermShopData* UserDataManager::GetUserTermShopData(int shopIdx) const {
    return FindValue(userTermShopDic, shopIdx);
}

// RecvTimes files no kind but NickNameChange, so a request for another is logged and gets the
// fallback value.
DateTime UserDataManager::get_PossibleUserTime(UserTimeKnd kind) const {
    if (kind != UserTimeKnd::NickNameChange)
        Log::Error("Unknown");
    return ValueOr(userTime, kind);
}

// Friends and the community.

UserDataPtr UserDataManager::GetBuildHelpUserData(int userId) const {
    return Visited() ? Visited()->GetBuildHelpUserData(userId) : ValueOr(userBuildHelpUserDic, userId);
}

ExchangeItemList UserDataManager::GetExchangeItems() const {
    return Visited() ? Visited()->ExchangeItems : exchangeItems;
}

// The mark needs both an invitation count above 0 and room left in the friend list.
bool UserDataManager::isNewMarkInviteFriend() const {
    return FrdIvtCnt > 0 && std::ssize(FriendManager::Instance().GetFriendDatas(FriendKind::My)) <
                                TableDataManager::Instance().GetConstValue(ConstValueKind::FriendCntMax);
}

void UserDataManager::GetThumbnail(Image* image) const {
    ShowPortrait(image, UserID, IconIdx, IconChangeCnt);
}

void UserDataManager::OpenQuillet(int pageIdx) {
    // Kept in a member because the address may arrive only with a later reply. Page 3 gives
    // "&pageidx=3"; page 0 wipes the suffix of an earlier call.
    QuilletFriendMenuURL = pageIdx != 0 ? Format(QuilletFrinedMenuURLForm, pageIdx) : "";
    if (!QuilletURL.empty() && TimeManager::Now() <= QuilletURLExpircationTime)
        RecvQuilletUrl(nullptr);
    else
        NetManager::Instance().GetQuilletURL(KeepAlive([this](const Json& reply) { RecvQuilletUrl(&reply); }));
}

void UserDataManager::RecvQuilletUrl(const Json* reply) {
    if (reply) {
        QuilletURL = JsonDecode::To<std::string>(JsonKey::QuilletURL, *reply);
        // Counted from the arrival of the reply: an address received at 12:00 is reused up to and
        // including 12:59.
        QuilletURLExpircationTime = TimeManager::Now().AddMinutes(QuilletURLLifeMinutes);
    }
    // Clearing a bad address matters because its lifetime was set above: only the empty string
    // makes the next OpenQuillet ask the server again.
    if (!IsWebAddress(QuilletURL)) {
        Log::Error("The community's address is not a web address");
        QuilletURL.clear();
        return;
    }
    // The page suffix is joined here and not stored in QuilletURL, so one address serves every
    // page.
    NativeBinding::StartWebView(QuilletURL + QuilletFriendMenuURL, "Close", true);
}

} // namespace game
