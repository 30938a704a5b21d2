/*
 * Decides, building by building, whether one more run can be paid for, without changing the
 * player's data. Stock is read from the user data at each call, while what earlier runs used is
 * kept in the budget's own maps and balances. One budget must therefore serve the whole command,
 * as a new one knows nothing of the runs already granted.
 */
#include "town/buildings/ProductionBudget.h"

#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/ItemTableData.h"

namespace game {

namespace {

std::int64_t Stock(int productIdx) {
    return std::max<std::int64_t>(UserDataManager::Instance().GetUserItem(productIdx)->Cnt, 0);
}

} // namespace

ProductionBudget::ProductionBudget()
    : devExp_(UserDataManager::Instance().GetUserGoods(GoodsType::DevExp)->Cnt),
      gold_(UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt) {}

bool ProductionBudget::ClaimWithoutBuying(const BuildingTableData& row) {
    return std::ranges::all_of(row.NeedProductItemList, [this](const ItemData& need) {
        // The claim is added before the comparison: with 10 in stock and 4 needed each time,
        // claims of 4 and 8 pass and 12 is refused.
        return need.Idx < 1 || Stock(need.Idx) >= (claimed_[need.Idx] += need.Cnt);
    });
}

bool ProductionBudget::TrySpend(const BuildingTableData& row) {
    const bool isInvested = UserDataManager::Instance().GetUserBuildTree(row.ProductType, row.Idx)->Cnt > 0;
    if (!isInvested && !ClaimWithoutBuying(row))
        return false;
    const std::int64_t devCost = std::max<std::int64_t>(row.NeedDevPoint.Cnt, 0);
    if (devCost > 0 && devExp_ < devCost)
        return false;

    // A copy, so that a refusal at a later input leaves the earlier ones unused; the members
    // change only at the end.
    auto used = used_;
    std::int64_t cost = 0;
    for (const ItemData& need : row.NeedProductItemList) {
        if (need.Idx < 1)
            continue;
        // With 10 in stock, 7 used and 5 needed, 3 are taken and 2 bought; at a price of 20 that
        // adds 40 to the cost.
        const std::int64_t taken = std::min(need.Cnt, SaturatingSub(Stock(need.Idx), used[need.Idx]));
        used[need.Idx] += taken;
        if (taken == need.Cnt)
            continue;
        const auto product = TableDataManager::Instance().GetItemTableData(row.ProductType, need.Idx);
        if (!product || product->NeedBuildTreeIdx == 0)
            return false;
        cost = SaturatingAdd(cost, SaturatingMul(need.Cnt - taken, product->BuyItem.Cnt));
        if (gold_ < cost)
            return false;
    }
    used_ = std::move(used);
    gold_ -= cost;
    devExp_ -= devCost;
    return true;
}

} // namespace game
