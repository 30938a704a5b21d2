#pragma once

#include "server/frame/Call.h"

#include <span>

namespace server {

/// Starts all of the buildings or none, buying for gold the materials that the stock lacks. Several at once take a
/// skill.
void StartRuns(Call& call, std::span<Placed* const> buildings);

/// Harvests all of the buildings and decorations or none. Several buildings at once take a skill. A skill's character
/// among them is not harvested, but paid for more time.
void Collect(Call& call, std::span<Placed* const> finished);

void FinishAtOnce(Call& call, Placed& placed);
/// In lucky coins, for a timer with that much left.
int PriceToFinish(const Tables& tables, base::TimeSpan left);
void DoubleRun(Call& call, Placed& building);

/// Uses one of the building's tickets, pays the prize and gives the rate that the wheel must stop at.
int SpinWheel(Call& call, Placed& building);

} // namespace server
