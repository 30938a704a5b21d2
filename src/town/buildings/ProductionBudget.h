#pragma once

#include <cstdint>
#include <map>

namespace game {

class BuildingTableData;

/// What the player can still spend while many buildings are started with one command.
class ProductionBudget {
public:
    /// Starts from what the player holds.
    ProductionBudget();

    /// Takes one run's inputs from the stock and buys what is short; takes nothing unless it can have them all.
    bool TrySpend(const BuildingTableData& row);

private:
    /// A building without points in the build tree may not buy its inputs.
    bool ClaimWithoutBuying(const BuildingTableData& row);

    std::int64_t devExp_;
    std::int64_t gold_;
    /// By product: what the started buildings use, and what those without points have asked for.
    std::map<int, std::int64_t> used_;
    std::map<int, std::int64_t> claimed_;
};

} // namespace game
