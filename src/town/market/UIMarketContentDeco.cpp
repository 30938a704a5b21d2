/*
 * Lists the decorations that pass the sale-time check and takes a tapped one straight to
 * placement, with no popup in between. The card supplies the lock and limit states, and Buy then
 * goes through room, count and price before StartPlacing.
 */
#include "town/market/UIMarketContentDeco.h"

#include "data/TableDataManager.h"
#include "data/rows/DecoTableData.h"
#include "town/BuildingManager.h"
#include "town/market/MarketTexts.h"
#include "town/market/UIMarketDecoListItem.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

using namespace market_texts;

constexpr int TryAnotherText = 76;

} // namespace

REGISTER_COMPONENT(UIMarketContentDeco);

void UIMarketContentDeco::RefreshBuildingList() {
    const TableDataManager& tables = TableDataManager::Instance();
    marketDataList = tables.GetBuildingBaseDataList(ItemType::Decos);
    // Filtering happens before the cards are shown, since ShowCards takes its count and its
    // indices from marketDataList.
    std::erase_if(marketDataList, [&](const auto& row) { return !tables.check_BuildBuyTime(row->ItemType, row->Idx); });
    ShowCards<UIMarketDecoListItem>(OnClickMarketItem);
}

void UIMarketContentDeco::OnClickMarketItem(const UIMarketDecoListItem& card) {
    if (card.IsLock())
        PopupNormal::Tell(Market(LevelTooLowText));
    else if (card.IsMax)
        PopupNormal::Tell(Format("{0} {1}", Market(LimitReachedText), Market(TryAnotherText)));
    else
        Buy(card.BuildingBaseData);
}

void UIMarketContentDeco::Buy(const RowPtr<BuildingBaseData>& row) {
    if (!CheckRoom(*row))
        return;
    // Without a popup there is no choice of price: the first entry is used, and at() throws if the
    // row has none.
    const int buyItIdx = row->BuyItemList.at(0).Idx;
    BuildingManager::Instance().BuyItIdx = buyItIdx;
    if (row->IsBuildCntMax(false))
        return;
    // A free decoration skips CheckPrice altogether, so a player without the goods can still place
    // it. The cast holds because this page lists only Decos rows.
    if (UIMarketDecoListItem::IsFree(*row.As<DecoTableData>()) || CheckPrice(*row, buyItIdx))
        StartPlacing(row);
}

} // namespace game
