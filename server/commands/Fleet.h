#pragma once

#include "server/frame/Call.h"

namespace server {

/// Ends a ship's build or voyage for lucky coins. It keeps its state, so that what ends is then taken as usual.
void FinishShipAtOnce(Call& call, int idx);

} // namespace server
