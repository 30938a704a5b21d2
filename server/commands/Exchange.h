#pragma once

#include "server/frame/Call.h"

namespace server {

/// Gives each neighbour an exchange, if its town has none, and the day's stock on it.
void StockNeighbours(const Call& call);

} // namespace server
