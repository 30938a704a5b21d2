/*
 * Applies a server reply to the player's state and passes the remaining parts to the managers that
 * own them. RecvServerData wraps the reply in ReplySteps, which finds each section, checks its
 * shape and runs its handler under a guard. The handlers write the PlayerState fields and then
 * refresh the screens that show them, so the order inside a handler matters as much as the order
 * of the steps. GetRewards reads the same sections beforehand to work out what they would add.
 */
#include "data/UserDataManager.h"

#include "base/Clock.h"
#include "base/Faults.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/MyDebug.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "engine/prefs/Preferences.h"
#include "market/UIMarket.h"
#include "net/SocketManager.h"
#include "quests/QuestManager.h"
#include "shell/ThirdPartyManager.h"
#include "shell/hud/PopupUserLevelUp.h"
#include "shell/hud/UIHud.h"
#include "ships/ShipManager.h"
#include "social/ChattingManager.h"
#include "social/FriendManager.h"
#include "social/GpsManager.h"
#include "social/RankingManager.h"
#include "story/StoryManager.h"
#include "town/BuildingData.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/edit/UIBuildEdit.h"
#include "town/market/PopupDevLevelUp.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "voyage/BattleManager.h"
#include "voyage/ExchangeItemData.h"
#include "voyage/TradeManager.h"

namespace game {

namespace {

// Has to match the value that UIMarket keeps in SelectMaretTab for this tab, or AnnounceUserLevel
// would refresh the wrong one.
constexpr int MarketBuildTreeTab = 2;

/// Runs the steps that apply a reply. Each is guarded, so that a fault in one section does not cost the others.
class ReplySteps {
public:
    using Step = std::function<void(const Json&)>;

    // Only a reference is kept, so the reply must outlive this object. RecvServerData meets that
    // by using it as a local.
    explicit ReplySteps(const Json& reply) : reply_(reply) {}

    // These hand over the section, if it is there and has that shape.
    void Map(std::string_view key, const Step& step) const { Section(key, Json::Kind::Map, step); }
    void List(std::string_view key, const Step& step) const { Section(key, Json::Kind::List, step); }

    // These hand over the whole reply.
    void IfHas(std::string_view key, const Step& step) const {
        // Makes no check of the shape, which suits members that are plain values, such as the
        // number under user_luk_help_cnt. The step gets the whole reply and looks the member up
        // itself.
        if (reply_.Has(key))
            Guard(key, [&] { step(reply_); });
    }
    // Runs for every reply, whatever it contains, so the manager has to cope with one that holds
    // nothing for it. The type's name serves as the label for the guard.
    template <class Manager>
    void Always() const {
        Guard(TypeName<Manager>(), [&] { Manager::Instance().RecvServerData(reply_); });
    }

private:
    // A missing section is normal and passes silently, while one of the wrong shape is logged and
    // skipped. Either way the handler does not run, and what it would have written stays as it
    // was.
    void Section(std::string_view key, Json::Kind shape, const Step& step) const {
        const Json* section = reply_.Find(key);
        if (section && section->GetKind() == shape)
            Guard(key, [&] { step(*section); });
        else if (section)
            MyDebug::LogError(Format("The section {0} has the wrong shape", key));
    }

    const Json& reply_;
};

// Replies can be applied while there is no HUD, so the null check sits here once for all callers.
void RefreshHud(void (UIHud::*refresh)()) {
    if (UIHud* hud = UIManager::Instance().Hud)
        (hud->*refresh)();
}

void AnnounceDevLevel(int level) {
    PopupManager::Instance().Open<PopupDevLevelUp>();
    SocketManager::Instance().CheckItemNotice(ItemType::UserGoods, static_cast<int>(GoodsType::DevLevel), level, 0);
}

// A playing story holds back only the popup; the level event and the market refresh still go out.
void AnnounceUserLevel(int level) {
    if (!StoryManager::instance().isPlay())
        PopupManager::Instance().Open<PopupUserLevelUp>();
    ThirdPartyManager::Instance().send_FirebaseLevelUpEventLog(level);
    if (UIMarket* market = UIMarket::Instance(); market && market->SelectMaretTab == MarketBuildTreeTab)
        market->RefreshMarketContent();
}

void RecvBuilds(const Json& section) {
    BuildingManager::Instance().RecvServerData(ItemType::Builds, section);
}

// The decorations are stored first, so that both refreshes work from the new set.
void RecvDecos(const Json& section) {
    auto& buildings = BuildingManager::Instance();
    buildings.RecvServerData(ItemType::Decos, section);
    buildings.RefreshDecoSkillValue();
    buildings.RefreshDecoCourseCheck();
}

void RecvSpecialDecoTimes(const Json& section) {
    BuildingManager::Instance().RecvServerDataSpecialDecoTimes(section);
}

void RecvEtcBuilds(const Json& section) {
    auto& buildings = BuildingManager::Instance();
    buildings.RecvServerData(ItemType::Etc_Builds, section);
    buildings.RefreshEtcBuildValue();
}

// One ShipManager method takes all six ship sections, so the key goes along to tell them apart.
void RecvShipsAndBattles(const ReplySteps& steps) {
    for (const auto key : {JsonKey::user_ships, JsonKey::user_ship_upgrades, JsonKey::user_ship_items,
                           JsonKey::user_ship_names, JsonKey::user_ship_storages, JsonKey::user_ship_strg_names})
        steps.Map(key, [key](const Json& section) { ShipManager::Instance().RecvServerData(key, section); });

    steps.Map(JsonKey::user_battle_ships,
              [](const Json& ships) { BattleManager::Instance().RecvBattleShipData(ships); });
    // The log is a list, unlike its neighbours; asking for a map here would reject it as having
    // the wrong shape.
    steps.List(JsonKey::battle_logs, [](const Json& log) { BattleManager::Instance().RecvBattleLogData(log); });
    steps.Map(JsonKey::user_battle_rwds, [](const Json& loot) { BattleManager::Instance().RecvBattleRewards(loot); });
    steps.Map(JsonKey::user_battles, [](const Json& state) { BattleManager::Instance().RecvBattleRevivalData(state); });
}

// Called at the end of RecvServerData, so these managers can already read the state that the same
// reply brought. The friend_infos step passes the whole reply, whereas user_friends passes just
// its section.
void HandToOtherStores(const ReplySteps& steps) {
    steps.Always<QuestManager>();
    steps.Always<TradeManager>();
    steps.Always<GpsManager>();
    steps.Map(JsonKey::user_friends, [](const Json& friends) { FriendManager::Instance().RecvServerData(friends); });
    steps.IfHas(JsonKey::friend_infos, [](const Json& reply) { FriendManager::Instance().RecvFriendInfos(reply); });
    steps.Always<RankingManager>();
    steps.Always<ChattingManager>();
}

} // namespace

// A reply may carry only some of the sections; the handlers of the others are not run. To add a
// section, give it a handler and place its step after those whose data it reads.
void UserDataManager::RecvServerData(const Json& reply) {
    const auto own = [this](void (UserDataManager::*step)(const Json&)) { return std::bind_front(step, this); };
    const ReplySteps steps(reply);

    // The order matters: buildings need their land, and the build tree sets the buildings' timers.
    steps.Map(JsonKey::users, own(&UserDataManager::RecvUser));
    steps.Map(JsonKey::user_times, own(&UserDataManager::RecvTimes));
    steps.Map(JsonKey::user_goods, own(&UserDataManager::RecvGoods));
    steps.Map(JsonKey::user_items, own(&UserDataManager::RecvItems));
    steps.Map(JsonKey::user_lands, own(&UserDataManager::RecvLands));
    steps.Map(JsonKey::user_builds, RecvBuilds);
    steps.Map(JsonKey::user_build_trees, own(&UserDataManager::RecvBuildTrees));
    steps.Map(JsonKey::user_decos, RecvDecos);
    steps.Map(JsonKey::user_spc_deco_times, RecvSpecialDecoTimes);
    steps.Map(JsonKey::user_etc_builds, RecvEtcBuilds);
    RecvShipsAndBattles(steps);
    steps.Map(JsonKey::post_last_times, own(&UserDataManager::RecvPostTimes));
    steps.Map(JsonKey::user_visits, own(&UserDataManager::RecvVisits));
    steps.List(JsonKey::user_build_help_infos, own(&UserDataManager::RecvBuildHelpers));
    steps.Map(JsonKey::user_build_storages, own(&UserDataManager::RecvBuildStorages));
    steps.Map(JsonKey::user_shop_limits, own(&UserDataManager::RecvShopLimits));
    steps.Map(JsonKey::user_exchanges, own(&UserDataManager::RecvExchanges));
    steps.Map(JsonKey::user_ads, own(&UserDataManager::RecvAds));
    steps.Map(JsonKey::user_gps_shows, own(&UserDataManager::RecvGpsShows));
    steps.Map(JsonKey::user_time_cnts, own(&UserDataManager::RecvTimeCounters));
    steps.IfHas(JsonKey::user_luk_help_cnt, own(&UserDataManager::RecvLukHelpCnt));
    steps.IfHas(JsonKey::ServerTime, [](const Json& whole) { TimeManager::Instance().RecvGetServerTime(whole); });
    steps.Map(JsonKey::user_popup_shops, own(&UserDataManager::RecvPopupShop));
    steps.Map(JsonKey::user_term_rewards, own(&UserDataManager::RecvTermShops));
    HandToOtherStores(steps);
}

// Compares the reply's totals with what is held now. Once RecvServerData has applied the same
// reply, the two agree and no gains are left to report.
std::vector<ItemData> UserDataManager::GetRewards(const Json& reply) {
    auto rewards = userGoodsDic.Gains(reply[JsonKey::user_goods]);
    std::ranges::copy(UserItemsDic.Gains(reply[JsonKey::user_items]), std::back_inserter(rewards));
    if (reply.Has(JsonKey::user_goods) || reply.Has(JsonKey::user_items))
        RefreshHud(&UIHud::RefreshUserStorage);

    for (const auto& [key, record] : reply[JsonKey::user_build_storages].Members()) {
        const BuildingData next(record);
        const auto stored = ValueOr(BuildStorageDic, next.StorageIdx);
        // Widened to 64 bits before subtracting, so extreme counts cannot overflow an int. With 5
        // in the reply and 2 in the slot the gain is 3; for a slot not yet known it is the full 5.
        // A drop is not a reward and is left out.
        if (const auto gain = std::int64_t{next.StorageCnt} - (stored ? stored->StorageCnt : 0); gain > 0)
            rewards.emplace_back(next.ItemType, next.TableIdx, gain);
    }
    return rewards;
}

// Every field is assigned without asking whether it is present, unlike in RecvExchanges, so the
// section is treated as a complete record.
void UserDataManager::RecvUser(const Json& user) {
    UserID = JsonDecode::To<int>(JsonKey::UserID, user);
    LgnToken = JsonDecode::To<std::string>(JsonKey::LgnToken, user);
    Nickname = JsonDecode::To<std::string>(JsonKey::NkNm, user);
    CountryCode = JsonDecode::To<std::string>(JsonKey::CtrCd, user);
    IconIdx = JsonDecode::To<int>(JsonKey::IconIdx, user);
    IconChangeCnt = JsonDecode::To<int>(JsonKey::IcChgCnt, user);
    peerageIdx = JsonDecode::To<int>(JsonKey::RkIdx, user);
    LastLoginTime = JsonDecode::ToTime(JsonKey::mtime, user);
}

// The kind comes from the record, not from the member's name, and kinds other than the nickname
// change are ignored.
void UserDataManager::RecvTimes(const Json& section) {
    for (const auto& [key, record] : section.Members()) {
        if (JsonDecode::To<UserTimeKnd>(JsonKey::TmIdx, record) == UserTimeKnd::NickNameChange)
            userTime[UserTimeKnd::NickNameChange] = JsonDecode::ToTime(JsonKey::ChkTm, record);
    }
}

void UserDataManager::RecvGoods(const Json& section) {
    for (const auto& [key, record] : section.Members()) {
        const auto goods = static_cast<GoodsType>(SectionIndex(key));
        const auto entry = GetUserGoods(goods);
        // Has to be read before the update, because the entry is shared and changes in place.
        const auto before = entry->Cnt;
        entry->UpdateRecvData(ItemType::UserGoods, record);

        // A count that starts from 0 is the first one after signing in, not a level gained.
        const bool isLevel = goods == GoodsType::UserLevel || goods == GoodsType::DevLevel;
        // Going from 4 to 6 announces 6 once, not each level between; an unchanged or lower level
        // announces nothing.
        if (isLevel && before >= 1 && entry->Cnt > before) {
            const auto announce = goods == GoodsType::DevLevel ? AnnounceDevLevel : AnnounceUserLevel;
            // Has a guard of its own, so that a fault while announcing does not keep the remaining
            // goods from being updated.
            Guard("a new level", [&] { announce(static_cast<int>(entry->Cnt)); });
        }
    }
    RefreshHud(&UIHud::RefreshInfoAll);
}

void UserDataManager::RecvItems(const Json& section) {
    UserItemsDic.UpdateAll(section);
    RefreshHud(&UIHud::RefreshUserStorage);
}

// Writes the player's own stock directly, since GetUserLand would return the host's entry during a
// visit. The counts go in before the refreshes, and RecvServerData runs this ahead of the
// buildings that stand on the land.
void UserDataManager::RecvLands(const Json& section) {
    userLandDic.UpdateAll(section);
    GridManager::Instance().RefreshLand();
    ShipManager::Instance().RefreshPort();
    ShipManager::Instance().RefreshShip();
    BuildingManager::Instance().UpdateBuildingCellState();
}

void UserDataManager::RecvBuildTrees(const Json& section) {
    for (const auto& [key, record] : section.Members()) {
        // The node's index serves twice: it selects the product type whose tree holds the node,
        // and it is the entry's index within that tree.
        const int node = SectionIndex(key);
        GetUserBuildTree(ProductTypeOf(node), node)->UpdateRecvData(ItemType::Build_Trees, record);
    }
    // Done once, after all nodes are updated, so the timers are not reset from a half-applied
    // tree.
    BuildingManager::Instance().ResetServerDBTime();
}

void UserDataManager::RecvPostTimes(const Json& times) {
    PostLastTime = JsonDecode::ToTime(JsonKey::mtime, times);
    FrdIvtCnt = JsonDecode::To<int>(JsonKey::FrdIvtCnt, times);
    PostCnt = JsonDecode::To<int>(JsonKey::PostCnt, times);

    auto& preferences = Preferences::Get();
    // With no mark saved yet, the current time is stored and the HUD is left alone. Later replies
    // find the mark, leave it unchanged and refresh the HUD instead.
    if (const std::string mailMark = Util::GetSaveKey(JsonKey::post_last_times); !preferences.HasKey(mailMark))
        preferences.SetString(mailMark, TimeManager::Now().ToString());
    else
        RefreshHud(&UIHud::RefreshRightTop);

    const DateTime helpTime = JsonDecode::ToTime(JsonKey::HelpTime, times);
    // While the saved time is still the minimum there is nothing to compare with, so the first
    // help time counts as known. After that, going from 10:00 to 10:05 raises the flag, and
    // receiving 10:05 again does not. The flag is not lowered here, so an unseen notice survives
    // further replies.
    if (helpTime != SaveUserHelpTime && SaveUserHelpTime != DateTime::MinValue())
        bSendHelpInfo = true;
    SaveUserHelpTime = helpTime;
}

void UserDataManager::RecvVisits(const Json& visits) {
    TotalCnt = JsonDecode::To<int>(JsonKey::TotalCnt, visits);
    TodayCnt = JsonDecode::To<int>(JsonKey::TodayCnt, visits);
}

// During a visit the list goes into the host's record, the same place from which
// GetBuildHelpUserData then reads.
void UserDataManager::RecvBuildHelpers(const Json& list) {
    ReadBuildHelpers(list, Visited() ? Visited()->UserBuildHelpUserDic : userBuildHelpUserDic);
}

// A count of 0 means the slot was emptied, so it is removed, not kept as an empty entry. Other
// slots get a new object, so a pointer taken earlier keeps showing the old record, unlike the
// entries of an ItemStock.
void UserDataManager::RecvBuildStorages(const Json& section) {
    for (const auto& [key, record] : section.Members()) {
        const auto stored = std::make_shared<BuildingData>(record);
        if (stored->StorageCnt == 0)
            BuildStorageDic.erase(stored->StorageIdx);
        else
            BuildStorageDic[stored->StorageIdx] = stored;
    }
    // The cast gives null when another screen is showing, so only an open edit screen is redrawn.
    if (auto* editScreen = dynamic_cast<UIBuildEdit*>(UIManager::Instance().GetUIBaseNow()))
        editScreen->Refresh();
}

// A record without LimitCnt leaves the earlier purchase count standing instead of resetting it.
void UserDataManager::RecvShopLimits(const Json& section) {
    for (const auto& [key, record] : section.Members()) {
        if (record.Has(JsonKey::LimitCnt))
            userShopLimitDataDic[SectionIndex(key)] = JsonDecode::To<int>(JsonKey::LimitCnt, record);
    }
}

// Each member is optional and is applied only if present, so a reply about a purchase need not
// repeat the item list. The other player's items go to the host's record and are dropped when
// there is none.
void UserDataManager::RecvExchanges(const Json& exchanges) {
    if (exchanges.Has(JsonKey::MaxExchCnt))
        ExchangeCntMax = JsonDecode::To<int>(JsonKey::MaxExchCnt, exchanges);
    if (exchanges.Has(JsonKey::BuyCnt))
        ExchangeBuyCnt = JsonDecode::To<int>(JsonKey::BuyCnt, exchanges);
    if (exchanges.Has(JsonKey::exchange_items))
        exchangeItems = ExchangeItemData::ReadList(exchanges[JsonKey::exchange_items]);
    if (exchanges.Has(JsonKey::other_exchange_items) && OtherUserData)
        OtherUserData->RecvExchangeItems(exchanges);
}

// Filed under the type in the record. Ads of the GPS kind are skipped so that they cannot replace
// the entry that RecvGpsShows builds.
void UserDataManager::RecvAds(const Json& section) {
    for (const auto& [key, record] : section.Members()) {
        // The location map's ads have a section of their own.
        if (const auto ad = std::make_shared<UserAdData>(record); ad->type != ADKind::GPS)
            userAdDataDic[ad->type] = ad;
    }
}

void UserDataManager::RecvGpsShows(const Json& shows) {
    // Without a time of showing, the current local date stands in for it.
    const DateTime shown =
        shows.Has(JsonKey::ShowTm) ? JsonDecode::ToTime(JsonKey::ShowTm, shows) : Clock::LocalNow().Date();
    userAdDataDic[ADKind::GPS] =
        std::make_shared<UserAdData>(ADKind::GPS, JsonDecode::To<int>(JsonKey::ShowHvCnt, shows), shown);
}

// Each counter is replaced by a new object, so callers should ask GetUserTimeCnt again after a
// reply instead of keeping the old pointer.
void UserDataManager::RecvTimeCounters(const Json& section) {
    for (const auto& [key, record] : section.Members()) {
        const auto counter = std::make_shared<UserTimeCntData>(record);
        userTimeCntDic[counter->Kind] = counter;
    }
}

// The count is a plain number and not a section, so the whole reply arrives here. During a visit
// the host's record reads it as well.
void UserDataManager::RecvLukHelpCnt(const Json& reply) {
    if (Visited())
        Visited()->RecvFriendHelpCnt(reply);
    FriendHelpCnt = JsonDecode::To<int>(JsonKey::user_luk_help_cnt, reply);
}

// Index and end time are replaced together, so they describe the same offer; an index of 0 means
// that there is none.
void UserDataManager::RecvPopupShop(const Json& offer) {
    PopupPackageShopIdx = JsonDecode::To<int>(JsonKey::ShopIdx, offer);
    PopupPackageRemainTime = JsonDecode::ToTime(JsonKey::ChkETm, offer);
}

void UserDataManager::RecvTermShops(const Json& section) {
    for (const auto& [key, record] : section.Members()) {
        const UserTermShopData term(record);
        // A renewed package overwrites its old record under the same shop index. The map keeps the
        // element in place, so a pointer from GetUserTermShopData shows the new term.
        userTermShopDic.insert_or_assign(term.ShopIdx, term);
    }
}

} // namespace game
