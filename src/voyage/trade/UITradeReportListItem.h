#pragma once

#include "data/ItemData.h"
#include "engine/canvas/Text.h"
#include "ships/ShipData.h"
#include "ui/lists/ListItem.h"

namespace game {

/// The columns of a report: a voyage's sale, or a battle's.
NAMED_ENUM(TradeReportType, Trade, Battle);

/// A row of the trade report: one product's purchase price, sale value, count and profit.
class UITradeReportListItem : public ListItem {
public:
    void Init(TradeReportType type, const ShipData& ship, const ItemData& item);

private:
    BoundList<Text> TxtColList{this, "TxtCol"};
};

} // namespace game
