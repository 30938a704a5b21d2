/*
 * Gathers, as bits, the reasons why a building's run cannot start, and adds up the gold that
 * stands in for missing inputs. The constructor compares the row with what the user has; Explain
 * later turns the bits into text and takes the row again to name the makers. A missing input that
 * is on sale only adds to the price and sets no bit.
 */
#include "town/panel/ProductionCheck.h"

#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/ItemTableData.h"

namespace game {
namespace {

/// A product's index is that of the building that makes it, plus this.
constexpr int ProductIdxOffset = 100;

RowPtr<ItemTableData> InputRow(const BuildingTableData& row, const ItemData& input) {
    return TableDataManager::Instance().GetItemTableData(row.ProductType, input.Idx);
}

bool IsSold(const RowPtr<ItemTableData>& item) {
    // An input without a table row counts as unsold, and so becomes an obstacle.
    return item && item->NeedBuildTreeIdx != 0;
}

/// The buildings that make the inputs which gold cannot buy.
std::string MakersOfUnsoldInputs(const BuildingTableData& row) {
    std::string names;
    for (const ItemData& input : row.NeedProductItemList) {
        // Index 0 is an empty slot. Unsold inputs are named even when the player holds enough of
        // them.
        if (input.Idx == 0 || IsSold(InputRow(row, input)))
            continue;
        // Product 105 is made by building 5.
        const std::string name = TextData::GetItemTypeText(ItemType::Builds, input.Idx - ProductIdxOffset);
        // Names are joined in pairs from the left: A with B, then that result with C.
        names = names.empty() ? name : Format(TextData::Formats[29], names, name);
    }
    return names;
}

} // namespace

ProductionCheck::ProductionCheck(const BuildingTableData& row) {
    UserDataManager& user = UserDataManager::Instance();
    if (!user.CheckUserGoods(GoodsType::DevExp, row.NeedDevPoint.Cnt, false))
        Add(ProductionState::NotEnoughDevExp);
    if (user.GetUserBuildTree(row.ProductType, row.Idx)->Cnt == 0)
        Add(ProductionState::NotInvest);
    for (const ItemData& input : row.NeedProductItemList) {
        if (input.Idx < 1 || user.CheckUserItem(input.Idx, input.Cnt, false))
            continue;
        isShort = true;
        const auto item = InputRow(row, input);
        // With 5 needed, 2 held and a price of 30, this adds 3 * 30 = 90. Saturating steps keep a
        // huge sum from wrapping round.
        if (item)
            goldPrice =
                SaturatingAdd(goldPrice, SaturatingMul(SaturatingSub(input.Cnt, user.GetUserItem(input.Idx)->Cnt),
                                                       item->BuyItem.Cnt));
        if (!IsSold(item))
            Add(ProductionState::IsProductionItem);
    }
}

std::string ProductionCheck::Explain(const BuildingTableData& row) const {
    const auto text = [](int idx) { return TextData::GetText(TextCategory::Market, idx); };
    // Several bits may be set, and the first match wins: NotInvest together with NotEnoughDevExp
    // gives text 89.
    if (Has(ProductionState::NotInvest))
        return text(89);
    if (Has(ProductionState::IsProductionItem))
        return Format(TextData::Formats[11], text(90), Format(text(91), MakersOfUnsoldInputs(row)));
    return Has(ProductionState::NotEnoughDevExp) ? text(92) : "";
}

} // namespace game
