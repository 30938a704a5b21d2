#pragma once

#include "core/Singleton.h"
#include "data/ItemData.h"

namespace game {

class CrazeTradeData;
class PortData;
struct UserCrazeTradeData;

/// Ports, prices and voyages.
// TODO(voyage): only what others call is declared, and it does nothing yet.
class TradeManager : public Singleton<TradeManager> {
public:
    void RecvServerData(const Json& /*reply*/) {}
    std::shared_ptr<PortData> GetPortData(int /*portIdx*/) const { return nullptr; }
    int GetPossibleCrazeTradeCount(std::int64_t /*devLevel*/) const { return 0; }
    std::shared_ptr<UserCrazeTradeData> GetUserCrazeTradeData(int /*shipIdx*/) const { return nullptr; }
    std::shared_ptr<CrazeTradeData> GetCrazeTradeData(int /*portIdx*/) const { return nullptr; }
    /// The gold that a voyage's cargo brings at that port and quote.
    std::int64_t GetTradeProceed(const std::vector<ItemDataPtr>& /*items*/, int /*portIdx*/,
                                 float /*quotedPer*/) const {
        return 0;
    }
    /// Sends the analytics milestones of the voyages.
    void check_SendFirebaseEvent() {}

    /// Never, so that the HUD does not ask for the next event each time it opens.
    DateTime CrazeTradeEndTime = DateTime::MaxValue();
};

} // namespace game
