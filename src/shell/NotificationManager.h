#pragma once

#include "core/Singleton.h"
#include "shell/NotificationKind.h"

#include <set>

namespace game {

class ShipData;

/// Reminds an absent player of gifts, harvests and ships. The schedule is built anew at every pause.
class NotificationManager : public Singleton<NotificationManager> {
public:
    void Init() override;
    /// Builds the schedule; nothing happens before `Init`.
    void addLocalTimeNoti();
    void clearNoti();

    /// Every kind is on until the player switches it off.
    bool GetNotificationKind(NotificationKind kind) const;
    void SetNotificationKind(NotificationKind kind, bool on);
    /// Passes the two advertising switches to the analytics and push services.
    void setEventPushEnable();

    /// Schedules one, on the device's clock, unless its id is taken, its time is past or it falls in the quiet hours.
    void SendNotification(int id, const std::string& title, const std::string& text, DateTime fireTime);
    static int NotiIndex(int type, int index) { return ToInt(type + static_cast<double>(index)); }

private:
    void OnCreate() override;
    void AddNotification_ConnectReward();
    void AddProductionNotifications();
    void AddShipNotification(const ShipData& ship);

    /// The ids that were scheduled or dropped since the last clearing.
    std::set<int> m_NotiIndexDic;
};

} // namespace game
