#pragma once

#include "data/ItemData.h"

namespace game {

class BuildingTableData;

/// A bit set: why a run cannot start.
NAMED_ENUM(ProductionState, None = 0, Available = 1, NotInvest = 2, IsProductionItem = 4, NotEnoughDevExp = 8,
           All = 15);

/// Whether the player can start a run of a production building, and what the missing inputs would cost.
class ProductionCheck {
public:
    ProductionCheck() = default;
    explicit ProductionCheck(const BuildingTableData& row);

    bool Has(ProductionState flag) const { return (productionState & static_cast<int>(flag)) != 0; }
    bool impossibleBuy() const { return productionState > static_cast<int>(ProductionState::Available); }
    /// Tells the player the foremost obstacle; empty when there is none.
    std::string Explain(const BuildingTableData& row) const;

    /// The gold that buys every missing input.
    std::int64_t goldPrice = 0;
    /// An input is missing, so the run is not free.
    bool isShort = false;

private:
    void Add(ProductionState flag) { productionState |= static_cast<int>(flag); }

    int productionState = 0;
};

} // namespace game
