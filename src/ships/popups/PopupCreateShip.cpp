/*
 * Shows a ship's values and price before it is built, and answers Yes with the price row it was
 * opened with. Open goes from the attached price row to the ship row it names, fills in the facts
 * and then the price. OnClickYes passes the attachment back as it came.
 */
#include "ships/popups/PopupCreateShip.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/rows/ShipTableData.h"
#include "ships/popups/ShipFacts.h"

namespace game {
namespace {
/// What a build that takes no time claims to take.
constexpr int NoBuildTime = 4;
} // namespace

REGISTER_COMPONENT(PopupCreateShip);

std::string PopupCreateShip::BuildTimeText(const ShipPriceTableData& price) {
    if (price.BuildTime == TimeSpan())
        return Format(TextData::GetText(TextCategory::Time, 7), NoBuildTime);
    return TimeManager::GetTimeText(price.BuildTime, false);
}

void PopupCreateShip::Open() {
    PopupBase::Open();
    // The buttons are wired before the rows are checked, so the popup can still be closed when a
    // row is missing.
    BtnYes->AddOnPointClick([this] { OnClickYes(); });
    BtnClose->AddOnPointClick([this] { OnClickNo(); });
    TxtYes->SetText(PopupData.BtnYesText());
    shipPriceTableData = Attached<RowPtr<ShipPriceTableData>>(PopupData.PopupObject);
    if (!shipPriceTableData)
        return;
    shipTableData = TableDataManager::Instance().GetShipTableData(shipPriceTableData->ShipTableIdx);
    if (!shipTableData)
        return;

    const ShipTableData& row = *shipTableData;
    // Speed is stored in hundredths: a row value of 250 shows as 2.5. The cast to float keeps the
    // fraction, which an integer division would drop.
    ShowShipFacts(GetNode(), row.GetShipName(), row,
                  {ShipFact{14, BuildTimeText(*shipPriceTableData)},
                   ShipFact{10, Format("{0}", static_cast<float>(row.Speed) / 100)},
                   ShipFact{9, Format("{0}", row.MaxLoad)}});

    const ItemData& price = shipPriceTableData->BuyItem;
    // Only diamonds change the icon; other goods keep the sprite of the template.
    if (price.Goods() == GoodsType::Dia)
        ImgPrice->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New, "icon_dia"));
    TxtPrice->SetText(Format(TextData::CommaFormat, price.Cnt));
}

void PopupCreateShip::OnClickYes() {
    SendPopupResult(PopupResult::Yes, PopupData.PopupObject);
}

} // namespace game
