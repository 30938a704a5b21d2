/*
 * Shows a ship's name and leg in a list row, and passes a tap on with the ship. LegOf decides the
 * leg from the clock alone.
 */
#include "voyage/trade/UISailingShipListItem.h"

#include "core/TextData.h"
#include "core/TimeManager.h"

namespace game {

// The halfway moment still counts as outbound: of 600 seconds, 300 is Sailing and anything later
// is ReturnVoyage.
TradeState LegOf(const ShipData& ship, DateTime now) {
    const double returnSec = (ship.KindEndTime - ship.KindStartTime).TotalSeconds() * 0.5;
    const double elapsed = (now - ship.KindStartTime).TotalSeconds();
    return elapsed <= returnSec && returnSec > 0 ? TradeState::Sailing : TradeState::ReturnVoyage;
}

REGISTER_COMPONENT(UISailingShipListItem);

void UISailingShipListItem::OnCreate() {
    BtnItem->AddOnPointClick([this] {
        if (onClick && ShipData)
            onClick(ShipData);
    });
}

void UISailingShipListItem::Init(ShipDataPtr ship, Action tap) {
    SetActive(true);
    ShipData = std::move(ship);
    onClick = std::move(tap);
    TxtName->SetText(ShipData->GetPrefixShipName(true, true));
    RefreshState();
}

void UISailingShipListItem::RefreshState() {
    TradeState = LegOf(*ShipData, TimeManager::Now());
    TxtState->SetText(TextData::GetText(TextCategory::Trade, TradeState == TradeState::Sailing ? 15 : 16));
}

// Once the ship has turned for home the leg cannot change again, so the clock is compared only
// while it is outbound.
void UISailingShipListItem::LateUpdate() {
    if (ShipData && TradeState == TradeState::Sailing && LegOf(*ShipData, TimeManager::Now()) != TradeState)
        RefreshState();
}

} // namespace game
