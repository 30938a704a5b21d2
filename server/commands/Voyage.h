#pragma once

#include "server/frame/Call.h"

namespace server {

/// Brings every port's quote to today's, and sends the ports.
void CatchUpPorts(Call& call);
/// The craze-trade event of this moment, as the client reads it.
base::Json CrazeTrade(Call& call);
/// Sells the cargo of a ship that is back from its voyage and makes it idle again.
void CollectVoyage(Call& call, Ship& ship);
/// What the ad after a voyage adds to its proceeds.
std::int64_t TradeAdGold(const Player& player);

} // namespace server
