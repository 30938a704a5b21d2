#pragma once

#include "core/Singleton.h"

#include <map>

namespace game {

class CrazeTradeData;
class ItemData;
class PortData;
class ShipData;
struct UserCrazeTradeData;

NAMED_ENUM(CrazeTradeState, InProgress, End);

/// Ports, prices and voyages: the player's standing at each port, the craze-trade event and the offers bound to
/// ships, and what the trade screens show before and during a voyage. The server decides every outcome; these are
/// the same formulas, so that what is shown is what is paid.
class TradeManager : public Singleton<TradeManager> {
public:
    /// Applies "user_ports", "craze_trade" and "user_craze_trades", each when present.
    void RecvServerData(const Json& reply);
    void Release() override;

    /// Never null: a port without a record gets a neutral one.
    std::shared_ptr<PortData> GetPortData(int portIdx);
    std::shared_ptr<CrazeTradeData> GetCrazeTradeData(int portIdx) const;
    std::shared_ptr<UserCrazeTradeData> GetUserCrazeTradeData(int shipIdx) const;
    /// The ports of the event that a player of that development level may sail to.
    int GetPossibleCrazeTradeCount(std::int64_t devLevel) const;

    TimeSpan GetTradeTimeSpan(int portIdx, int shipSpeed) const;
    /// What one unit sells for at the port, at that quote.
    int GetTradeGold(const ItemData& item, int portIdx, float quotedPer) const;
    std::int64_t GetTradeProceed(const std::vector<std::shared_ptr<ItemData>>& items, int portIdx,
                                 float quotedPer) const;

    /// The length of the voyage there and back.
    float GetTradeMoveValue(int portIdx) const;
    /// How far along its way the ship is now. A ship that waits for its battle stays at the battle's point.
    float GetTradeTimeRange(const ShipData& ship) const;
    Vec2 GetTradeShipPosition(int portIdx, float range, bool isCome) const;

    /// Sends the analytics milestones of the points won by trade.
    void check_SendFirebaseEvent();

    game::CrazeTradeState CrazeTradeState = game::CrazeTradeState::End;
    /// Until a reply tells the event, there is none to ask for: the user info brings it.
    DateTime CrazeTradeEndTime = DateTime::MaxValue();
    std::map<int, std::shared_ptr<CrazeTradeData>> CrazeTradeDataDic;
    std::map<int, std::shared_ptr<UserCrazeTradeData>> UserCrazeTradeDataDic;

private:
    void RecvPorts(const Json& section);
    void RecvCrazeTrade(const Json& section);
    void RecvUserCrazeTrades(const Json& section);
    Vec2 HomePoint() const;

    std::map<int, std::shared_ptr<PortData>> portDataDic;
    int totalPortPoint = 0;
};

} // namespace game
