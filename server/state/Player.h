#pragma once

#include "server/state/BattleRecords.h"
#include "server/state/Counts.h"
#include "server/state/QuestRecords.h"
#include "server/state/ShipRecords.h"
#include "server/state/SocialRecords.h"
#include "server/state/TownRecords.h"
#include "server/state/UserRecords.h"

namespace server {

/// The section of the store receipts that a player has been granted.
inline constexpr std::string_view ReceiptsSection = "_receipts";

/// Everything that one player has. A section declared here is loaded, saved, undone and sent without further code.
class Player {
public:
    explicit Player(int id) : Id(id) {}

    /// `Builds`, `Decos` or `EtcBuilds`. Any other type refuses the command.
    Records<Placed>& PlacedOf(ItemType type);
    /// Refuses the command when the player is short of the goods.
    void Pay(GoodsType goods, std::int64_t price);
    bool HasChanges() const;

    const int Id;
    std::vector<Section*> Sections;

    /// The town that the player's client shows, as its commands tell: 0 for the own. Not saved, since a client that
    /// starts again starts at home.
    int ShownTown = 0;
    /// The own lucky draw's marker changed while another town was shown, where a reply has no room for it.
    bool OwnMarkerDue = false;

    OneRecord<server::Profile> Profile{Sections, "users", Id};
    Records<CoolDown> CoolDowns{Sections, "user_times"};
    Records<TimeCounter> TimeCounters{Sections, "user_time_cnts"};
    Records<AdViews> Ads{Sections, "user_ads"};
    Counts UsedCoupons{Sections, "_coupons"};
    Records<ShopLimit> ShopLimits{Sections, "user_shop_limits"};
    Records<TermReward> TermRewards{Sections, "user_term_rewards"};
    OneRecord<PopupOffer> PopupShop{Sections, "user_popup_shops", 1};
    Records<GrantedReceipt> Receipts{Sections, ReceiptsSection};

    Counts Goods{Sections, "user_goods"};
    Counts Products{Sections, "user_items"};
    Counts Lands{Sections, "user_lands"}; ///< The length of each land's side.
    Counts BuildTree{Sections, "user_build_trees", {"PrdcTbIdx", "BdTrVal"}};
    Records<Placed> Builds{Sections, "user_builds", {ItemType::Builds}};
    Records<Placed> Decos{Sections, "user_decos", {ItemType::Decos}};
    Records<Placed> EtcBuilds{Sections, "user_etc_builds", {ItemType::Etc_Builds}};
    Records<SkillTime> SkillTimes{Sections, "user_spc_deco_times"};
    Records<StoredBuilding> BuildStorage{Sections, "user_build_storages"};
    Records<Ship> Ships{Sections, "user_ships"}; ///< By berth.
    Records<ShipUpgrades> ShipLucks{Sections, "user_ship_upgrades"};
    Records<ShipCargo> Cargo{Sections, "user_ship_items"};
    Records<ShipName> ShipNames{Sections, "user_ship_names"};
    Records<StoredShip> StoredShips{Sections, "user_ship_storages"};
    Records<ShipName> StoredShipNames{Sections, "user_ship_strg_names"};
    Records<PortStanding> Ports{Sections, "user_ports"};
    Records<CrazeOffer> CrazeOffers{Sections, "user_craze_trades"};
    Records<CrazePort> CrazePorts{Sections, "_craze_ports"};
    OneRecord<server::LastVoyage> LastVoyage{Sections, "_last_voyage", 1};
    Records<Battle> Battles{Sections, "_battles"};                              ///< By berth.
    Records<server::BattleRewards> BattleRewards{Sections, "user_battle_rwds"}; ///< By berth.

    Records<Friendship> Friends{Sections, "_friends"};
    Records<FriendRequest> Requests{Sections, "_friend_requests"};
    Records<Favour> Favours{Sections, "_favours"}; ///< Today's.
    Counts Visits{Sections, "_visits"};            ///< By `Visit`.
    OneRecord<server::Standing> Standing{Sections, "_standing", Id};
    Records<Mail> Mails{Sections, "_mails"};
    Records<ChatBlock> ChatBlocks{Sections, "_chat_blocks"};
    Counts Milestones{Sections, "_milestones"}; ///< By `Milestone`, 1 once reached.
    Records<Listing> Listings{Sections, "_exchange_items"};
    Counts ExchangeCounts{Sections, "_exchange_counts"}; ///< By `ExchangeCount`.
    OneRecord<GuildMembership> Guild{Sections, "_guild", 1};
    Records<GuildJoin> GuildJoins{Sections, "user_guild_joins"};
    OneRecord<server::GpsMove> GpsMove{Sections, "user_move_gps", 1};
    OneRecord<server::GpsShows> GpsShows{Sections, "user_gps_shows", 1};

    Records<QuestRecord> Quests{Sections, "user_quests"};
    OneRecord<DailyQuestRecord> DailyQuest{Sections, "user_daily_quests", 1};
    OneRecord<AttendRecord> Attendance{Sections, "user_attends", 1};
    Records<EventAttendRecord> EventAttends{Sections, "user_event_attends"};
    OneRecord<DayRecord> Days{Sections, "_days", 1};
    Records<LuckHelp> LuckHelps{Sections, "_luk_helps"};
    Records<HelpGiven> LuckGiven{Sections, "_luk_given"};
};

} // namespace server
