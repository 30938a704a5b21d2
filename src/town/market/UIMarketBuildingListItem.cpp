/*
 * Fills the market card of a production building from its table row: icon, count, price, lock and
 * what it makes from what. Draw relies on the base class for the shared parts and leaves the
 * production details to DrawProduction.
 */
#include "town/market/UIMarketBuildingListItem.h"

#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/rows/BuildingTableData.h"

namespace game {

REGISTER_COMPONENT(UIMarketBuildingListItem);

void UIMarketBuildingListItem::Draw() {
    const BuildingTableData& row = *BuildingBaseData.As<BuildingTableData>();
    ShowFittedIcon(*ImgBuilding);
    // ShowCount writes the count and also answers whether the limit is reached, which is kept for
    // users of the card.
    IsMax = ShowCount(*TxtBuildingCnt, row.GetBuildCntMax());
    DrawProduction(row);
    // The price shown is the gold entry, wherever it stands in the list; without one the text is
    // left alone.
    const auto gold = std::ranges::find(row.BuyItemList, GoodsType::Gold, &ItemData::Goods);
    if (gold != row.BuyItemList.end())
        TxtPrice->SetText(Format(TextData::CommaFormat, gold->Cnt));
    ShowLock(!row.Constructionable());
}

void UIMarketBuildingListItem::DrawProduction(const BuildingTableData& row) {
    TxtProductionTime->SetText(TimeManager::GetTimeText(row.GetUserProductTime()));
    TxtNeedDevPoint->SetText(Format("x{0}", row.NeedDevPoint.Cnt));
    // The whole group is hidden when no points are needed, not just the number.
    TxtNeedDevPoint->GetNode().Parent()->SetActive(row.NeedDevPoint.Cnt != 0);
    TxtExp->SetText(Format("x{0}", row.ProductExp));
    ImgProduction->SetSprite(row.ProductItem.GetSprite());
    TxtProduction->SetText(Format("x{0}", row.GetUserProductCnt()));
    // The three lists of need widgets run in step with the row's list and must be at least as
    // long. An entry whose Idx is 0 is an unused slot, so its widget is hidden.
    for (int i = 0; i < std::ssize(row.NeedProductItemList); ++i) {
        const ItemData& need = row.NeedProductItemList[i];
        objNeedItems[i]->SetActive(need.Idx > 0);
        if (need.Idx > 0) {
            ImgNeedItems[i]->SetSprite(need.GetSprite());
            TxtNeedItems[i]->SetText(Format("x{0}", need.Cnt));
        }
    }
}

} // namespace game
