/*
 * Fills one report row with a product's cost, sale value, count and profit. Only a Trade row gets
 * texts here; for a Battle row just the columns are set.
 */
#include "voyage/trade/UITradeReportListItem.h"

#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/ItemTableData.h"
#include "voyage/TradeManager.h"

namespace game {
namespace {
// Indexed by the value of TradeReportType, so the order must follow the enum: 5 columns for Trade,
// 4 for Battle.
constexpr int ColumnCount[] = {5, 4};
} // namespace

REGISTER_COMPONENT(UITradeReportListItem);

void UITradeReportListItem::Init(TradeReportType type, const ShipData& ship, const ItemData& item) {
    SetActive(true);
    if (!IsInit) {
        IsInit = true;
        for (int i = 0; i < TxtColList.Count(); ++i)
            TxtColList[i]->GetNode().SetActive(i < ColumnCount[static_cast<int>(type)]);
    }
    if (type != TradeReportType::Trade)
        return;
    const auto row = TableDataManager::Instance().GetItemTableData(item.ProductType(), item.Idx);
    const std::int64_t bought = row ? row->BuyItem.Cnt : 0;
    // The sale is valued at the quote fixed when the ship sailed.
    const std::int64_t sold = TradeManager::Instance().GetTradeGold(item, ship.TradePortIdx, ship.QuotedPer);
    const std::string gold = TextData::GetItemTypeText(ItemType::UserGoods, static_cast<int>(GoodsType::Gold));
    TxtColList[0]->SetText(item.ItemName());
    TxtColList[1]->SetText(Format("{0} {1}", bought, gold));
    TxtColList[2]->SetText(Format("{0} {1}", sold, gold));
    TxtColList[3]->SetText(Format("{0}", item.Cnt));
    // Both prices count per piece: 20 pieces bought at 100 and sold at 130 show 600, and a sale
    // below cost shows a negative number.
    TxtColList[4]->SetText(Format("{0} {1}", item.Cnt * (sold - bought), gold));
}

} // namespace game
