/*
 * Shows how worn a ship is and what its repair costs in gold and in diamonds. Open fills
 * everything in from the attached ship, and each repair button answers Yes with its own goods; the
 * balance is not checked here.
 */
#include "ships/popups/PopupShipRepair.h"

#include "core/TextData.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(PopupShipRepair);

void PopupShipRepair::Open() {
    PopupBase::Open();
    BtnRepairGold->AddOnPointClick([this] { SendPopupResult(PopupResult::Yes, static_cast<int>(GoodsType::Gold)); });
    BtnRepairDia->AddOnPointClick([this] { SendPopupResult(PopupResult::Yes, static_cast<int>(GoodsType::Dia)); });
    BtnCnacel->AddOnPointClick([this] { OnClickNo(); });
    TxtCnacel->SetText(PopupData.BtnNoText());
    ShipData = Attached<ShipDataPtr>(PopupData.PopupObject);
    if (!ShipData || !ShipData->ShipTableData)
        return;

    const game::ShipData& ship = *ShipData;
    TxtMsg->SetText(Format(TextData::GetText(TextCategory::Ship, 31), ship.GetPrefixShipName(true, true)));
    // std::max keeps a type durability of 0 out of the divisor. The percentage is rounded down:
    // 149 of 300 is 49.67 and shows as 49, so a ship just under half does not read as 50.
    const double share = static_cast<double>(ship.Durability) / std::max(ship.ShipTableData->Durability, 1);
    TxtCurrentDurability->SetText(Format(TextData::GetText(TextCategory::Ship, 32), ToInt(std::floor(share * 100))));
    TxtSubMsg->SetText(Format(TextData::GetText(TextCategory::Ship, 33), HalfSpeedDurability));
    TxtRepairGoldPrice->SetText(Format(TextData::CommaFormat, ship.GetRepairPrice(GoodsType::Gold)));
    // A type that diamonds cannot buy cannot be repaired with them either.
    const int dia = ship.GetRepairPrice(GoodsType::Dia);
    TxtRepairDiaPrice->SetText(Format(TextData::CommaFormat, dia));
    BtnRepairDia->GetNode().SetActive(dia != 0);
}

} // namespace game
