/*
 * Schedules local notifications for reward hours, finished production and ships, and passes the
 * push settings on. addLocalTimeNoti rebuilds the whole set: it cancels what was scheduled, then
 * each step works out its moments and hands them to SendNotification, which drops repeated ids,
 * past moments and, with the night switch off, night hours. Building and ship times follow the
 * server's clock and are converted to the device's clock before they are sent.
 */
#include "shell/NotificationManager.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/JsonKey.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "engine/prefs/Preferences.h"
#include "platform/Analytics.h"
#include "platform/Notifications.h"
#include "platform/PushMessaging.h"
#include "ships/ShipData.h"
#include "ships/ShipManager.h"
#include "town/BuildingData.h"
#include "town/BuildingManager.h"

namespace game {
namespace {

constexpr char ChannelId_0[] = "Tessara";
constexpr char ChannelName_0[] = "Tessara Channel";
constexpr char ChannelDesc_0[] = "Tessara notifications";
constexpr std::string_view topic = "news";
constexpr std::string_view Firebase_EventPush = "EventPush";
constexpr std::string_view Firebase_NightPush = "NightPush";

struct RewardHour {
    int Hour;
    int Id;
    int TextIdx;
};
// Each entry holds hour, id and text. The ids must stay below IdsPerRewardDay so that the days do
// not overlap: over three days they become 1, 11, 21 and 2, 12, 22.
constexpr RewardHour NOTI_CONNECT_REWARD_HOURS[] = {{12, 1, 196}, {18, 2, 197}};
constexpr int RewardDays = 3;
constexpr int IdsPerRewardDay = 10;

// These bases go to NotiIndex together with a record's own index, and lie well above the reward
// ids, which end at 22.
constexpr int BuildingIds = 1000;
constexpr int DecoIds = 2000;
constexpr int ShipIds = 3000;

constexpr int QuietFromHour = 21;
constexpr int QuietUntilHour = 8;

std::string SwitchKey(NotificationKind kind) {
    return Format("{0}_{1}", JsonKey::PushKey, kind);
}

std::string CommonText(int idx) {
    return TextData::GetText(TextCategory::Common, idx);
}

DateTime OnDeviceClock(DateTime serverMoment) {
    // Only the distance from now is carried over. If the server's clock reads 10:00 and the
    // device's 12:00, a moment at 10:30 becomes 12:30, still half an hour away.
    return Clock::LocalNow() + (serverMoment - TimeManager::Now());
}

/// On a tie the first one stays.
void KeepEarlier(BuildingDataPtr& kept, const BuildingDataPtr& record) {
    if (!kept || record->KindEndTime < kept->KindEndTime)
        kept = record;
}

} // namespace

void NotificationManager::OnCreate() {
    platform::PushMessaging& push = platform::PushMessaging::Get();
    // The token itself would let a reader of the log push to this device.
    push.OnTokenReceived.Add(this, [](const std::string&) { Log::Info("Received Registration Token: (hidden)"); });
    push.OnMessageReceived.Add(this,
                               [](const std::string& from) { Log::Info("Received a new message from: " + from); });
}

void NotificationManager::Init() {
    // The channel is registered on the first call only; a later Init just clears the
    // notifications.
    if (!IsInit) {
        Singleton::Init();
        platform::Notifications::Get().RegisterChannel({ChannelId_0, ChannelName_0, ChannelDesc_0});
    }
    clearNoti();
}

void NotificationManager::clearNoti() {
    // The noted ids and the scheduled notifications must be cleared together, because
    // SendNotification refuses an id that is still noted.
    m_NotiIndexDic.clear();
    platform::Notifications::Get().CancelAll();
}

bool NotificationManager::GetNotificationKind(NotificationKind kind) const {
    // A switch that has not been stored yet reads as 1, so it counts as on.
    return Preferences::Get().GetInt(SwitchKey(kind), 1) == 1;
}

void NotificationManager::SetNotificationKind(NotificationKind kind, bool on) {
    Preferences::Get().SetInt(SwitchKey(kind), on);
}

void NotificationManager::setEventPushEnable() {
    const bool ad = GetNotificationKind(NotificationKind::Ad);
    Guard("the push settings", [&] {
        platform::Analytics& analytics = platform::Analytics::Get();
        analytics.SetUserProperty(Firebase_EventPush, ad ? "True" : "False");
        analytics.SetUserProperty(Firebase_NightPush,
                                  GetNotificationKind(NotificationKind::AdNight) ? "True" : "False");
        // The Ad switch alone decides the subscription; the night switch is only reported as a
        // property here and takes effect in SendNotification.
        if (ad)
            platform::PushMessaging::Get().Subscribe(topic);
        else
            platform::PushMessaging::Get().Unsubscribe(topic);
    });
}

void NotificationManager::SendNotification(int id, const std::string& title, const std::string& text,
                                           DateTime fireTime) {
    // The id is noted before the time is checked, so a notification dropped as past or at night
    // still blocks its id until clearNoti.
    if (!m_NotiIndexDic.insert(id).second)
        return MyDebug::Log(Format("NotiIndex Already Has:{0}", id));
    // The night crosses midnight, hence the "or": hours 21 to 23 and 0 to 7 are inside, 8 and 20
    // are outside.
    const bool isNight = fireTime.Hour() >= QuietFromHour || fireTime.Hour() < QuietUntilHour;
    // The night switch applies to whatever kind is being sent, not to adverts alone. The time must
    // already be on the device's clock, and a moment equal to now is dropped as well.
    if ((isNight && !GetNotificationKind(NotificationKind::AdNight)) || fireTime <= Clock::LocalNow())
        return;
    platform::Notifications::Get().Send({title, text, fireTime, "icon_1", "icon_0"}, ChannelId_0);
}

void NotificationManager::addLocalTimeNoti() {
    // Init registers the channel that sending relies on, so nothing is scheduled before it.
    if (!IsInit)
        return;
    setEventPushEnable();
    clearNoti();
    if (GetNotificationKind(NotificationKind::Ad))
        AddNotification_ConnectReward();
    if (GetNotificationKind(NotificationKind::ProductionComplete))
        AddProductionNotifications();
    for (const auto& [idx, ship] : ShipManager::Instance().ShipDataDic) {
        // A ship whose current phase is over has nothing left to announce. Its switch is checked
        // further on, because the ship's state decides which kind applies.
        if (ship->TableIdx >= 1 && !ship->TimeKindComplete())
            AddShipNotification(*ship);
    }
}

void NotificationManager::AddNotification_ConnectReward() {
    // Days are counted from midnight, so the first may hold hours already gone. At 15:00 today's
    // 12:00 reward is dropped by SendNotification, while the 18:00 one is kept.
    const DateTime today = Clock::LocalNow().Date();
    for (const RewardHour& reward : NOTI_CONNECT_REWARD_HOURS) {
        for (int day = 0; day < RewardDays; ++day)
            SendNotification(reward.Id + IdsPerRewardDay * day, CommonText(0), CommonText(reward.TextIdx),
                             today.AddDays(day).AddHours(reward.Hour));
    }
}

void NotificationManager::AddProductionNotifications() {
    OrderedMap<std::string, BuildingDataPtr> firstByName;
    BuildingDataPtr firstDeco;
    // The records are the player's own, whichever town is on screen.
    for (const auto& [key, record] : BuildingManager::Instance().buildingDataDic) {
        if (!record->BaseData)
            continue;
        // Running buildings are grouped by type name, so several of one name yield a single
        // notification, for the earliest to finish. A new name starts as a null entry, which
        // KeepEarlier fills.
        if (record->ItemType == ItemType::Builds && record->TimeKind == TimeKind::InProgress &&
            !record->TimeKindComplete())
            KeepEarlier(firstByName[record->BaseData->GetItemTypeName()], record);
        else if (record->DecoKind() == DecoKind::DevPointProduction)
            KeepEarlier(firstDeco, record);
    }

    const auto send = [this](int ids, const BuildingData& record) {
        SendNotification(NotiIndex(ids, record.Idx), CommonText(144),
                         Format(CommonText(147), record.BaseData->GetItemTypeName()),
                         OnDeviceClock(record.KindEndTime));
    };
    for (const auto& [name, record] : firstByName)
        send(BuildingIds, *record);
    if (firstDeco)
        send(DecoIds, *firstDeco);
}

void NotificationManager::AddShipNotification(const ShipData& ship) {
    // The moment comes in as server time and is converted here, so each branch can pass the ship's
    // times unchanged.
    const auto send = [&](NotificationKind kind, const std::string& title, const std::string& text, DateTime moment) {
        if (GetNotificationKind(kind))
            SendNotification(NotiIndex(ShipIds, ship.Idx), title, Format(text, ship.NotColorShipName()),
                             OnDeviceClock(moment));
    };
    // The state selects one notification at most: a finished build, the end of a trip without a
    // battle, or the moment of a battle still to come.
    if (ship.TimeKind == TimeKind::InBuild) {
        send(NotificationKind::ProductionComplete, TextData::GetText(TextCategory::Ship, 62),
             TextData::GetText(TextCategory::Ship, 15), ship.KindEndTime);
    } else if (ship.TimeKind == TimeKind::InProgress && ship.BattleTimePer == 0) {
        send(NotificationKind::TradeComplete, TextData::GetText(TextCategory::Trade, 0),
             TextData::GetText(TextCategory::Trade, 13), ship.KindEndTime);
    } else if (ship.TimeKind == TimeKind::InProgress && ship.BattleTimePer > 0 &&
               ship.BattleResult == BattleResult::BeforeBattle) {
        // BattleTimePer is a percentage of the whole trip. A trip of 3600 seconds with a value of
        // 25 puts the battle 900 seconds after the start.
        const double secondsOut = (ship.KindEndTime - ship.KindStartTime).TotalSeconds() * ship.BattleTimePer / 100;
        send(NotificationKind::Pirate, TextData::GetText(TextCategory::Trade, 43), CommonText(195),
             ship.KindStartTime.AddSeconds(secondsOut));
    }
}

} // namespace game
