/*
 * Shows the land on sale beside the size that comes before it, with the price on the button of its
 * currency. Open takes the row attached to the popup, finds the earlier size in the land table and
 * hands each to its own ExpansionInfoObj. Nothing is bought here: both buy buttons give the same
 * Yes, and the purchase is left to whoever opened the popup.
 */
#include "town/market/PopupExpansion.h"

#include "base/Log.h"
#include "data/TableDataManager.h"
#include "data/rows/LandTableData.h"
#include "town/market/MarketTexts.h"
#include "town/market/UIMarketExpansionListItem.h"

namespace game {
namespace {

/// None for a land's first size.
RowPtr<BuildingBaseData> SizeBefore(const BuildingBaseData& land) {
    RowPtr<BuildingBaseData> before;
    for (const auto& row : TableDataManager::Instance().GetBuildingBaseDataList(ItemType::Lands)) {
        // Sizes of one land form a chain in which each is wider than the last by LandSizeStep, so
        // the earlier one is found by exact width.
        if (row->LandKind == land.LandKind && row->Width == land.Width - LandSizeStep)
            before = row;
    }
    return before;
}

} // namespace

REGISTER_COMPONENT(ExpansionInfoObj);
REGISTER_COMPONENT(PopupExpansion);

void ExpansionInfoObj::set_Init(const RowPtr<BuildingBaseData>& row) {
    // A null row is logged and leaves the panel as it was.
    if (!row)
        return Log::Error("_buildingBaseData == null");
    m_BuildingBaseData = row;
    m_TextLandName->SetText(row->GetItemTypeName());
    m_ImgBuilding->SetSprite(row->GetMarketIcon());
    m_ImgBuilding->SetNativeSize();
    m_TextSize->SetText(market_texts::SizeOf(*row));
    m_DevName->SetText(market_texts::DevLevelName(row.As<LandTableData>()->OpenDevLevel));
}

void PopupExpansion::Open() {
    PopupBase::Open();
    m_CloseBtn->AddOnPointClick([this] { OnClickNo(); });
    m_BuyDia->AddOnPointClick([this] { OnClickYes(); });
    m_BuyGold->AddOnPointClick([this] { OnClickYes(); });

    // The opener must attach a row, as it is dereferenced at once.
    const auto row = Attached<RowPtr<BuildingBaseData>>(PopupData.PopupObject);
    const auto before = SizeBefore(*row);
    // The first panel holds the earlier size and the second the one on sale. A land's first size
    // has nothing before it, so the first panel and the arrow are hidden.
    m_ExpansionInfoObj[0]->GetNode().SetActive(before != nullptr);
    arrow_->SetActive(before != nullptr);
    if (before)
        m_ExpansionInfoObj[0]->set_Init(before);
    m_ExpansionInfoObj[1]->set_Init(row);
    ShowPrice(*row);
}

void PopupExpansion::ShowPrice(const BuildingBaseData& row) {
    // Only the first entry counts as the price, so the row must have one.
    const ItemData& price = row.BuyItemList.at(0);
    const std::string amount = Format(TextData::CommaFormat, price.Cnt);
    if (price.Goods() == GoodsType::Gold) {
        m_BuyDia->GetNode().SetActive(false);
        m_BuyGoldText->SetText(amount);
    } else if (price.Goods() == GoodsType::Dia) {
        m_BuyGold->GetNode().SetActive(false);
        m_BuyDiaText->SetText(amount);
    }
}

} // namespace game
