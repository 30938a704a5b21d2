#include "server/frame/Call.h"
#include "server/frame/Commands.h"

namespace server {
namespace {

using base::Json;

// TODO(voyage): choose the event's ports and products. Until then each period passes without an event.
void ShipCrazeTrade(Call& call) {
    constexpr int Ended = 1;
    const int hours = std::max(1, call.Tables.Const(ConstValueKind::CrazeTradeDurationHour));
    const int endHour = (call.Now.Hour() / hours + 1) * hours;
    const base::DateTime periodEnd = call.Now.Date().AddHours(endHour);
    call.Reply.Set("craze_trade",
                   Json::Map({{"state", Ended}, {"etime", TimeText(periodEnd)}, {"items", Json::List()}}));
}

} // namespace

Commands ShipCommands() {
    return {{"Ship/ShipCrazeTrade", ShipCrazeTrade}};
}

} // namespace server
