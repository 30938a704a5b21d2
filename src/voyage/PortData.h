#pragma once

#include "data/TableDataManager.h"

namespace game {

class PortTableData;

/// The player's standing at a port, and the port's market quote.
class PortData {
public:
    PortData() = default;
    /// A port the server has sent nothing about: neutral quote, no points.
    explicit PortData(int portIdx);

    /// Reads a port record and looks its table row up again.
    void RecvServerData(const Json& record);

    int Idx = 0;
    /// Shown with a percent sign; picks the port's icon.
    int Point = 0;
    /// The specialty count of the day `SpecialItemResetTime`.
    int SpecialItemNum = 0;
    DateTime SpecialItemResetTime = DateTime::MinValue();
    /// Food sells at this percentage, groceries at 200 minus it.
    float TradeQuotedPer = 0;
    RowPtr<game::PortTableData> PortTableData;
};

} // namespace game
