#pragma once

#include <string_view>

namespace bench {

/// The figures of the biggest town, and of opening screens over it.
void ReportTownFigures();

/// The figures that need a process of their own: this program starts itself again for each.
void ReportStartFigures();
/// What such a process does, given its argument.
void MeasureInThisProcess(std::string_view task);

} // namespace bench
