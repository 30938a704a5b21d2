#pragma once

#include "ships/ShipData.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// Out to the port for the first half of a voyage, then home.
NAMED_ENUM(TradeState, None, Sailing, ReturnVoyage);

/// The leg a voyage is on at that moment. A voyage without length is on its way home.
TradeState LegOf(const ShipData& ship, DateTime now);

/// A row of the trade map's list of ships at sea: the ship's name and its leg.
class UISailingShipListItem : public ListItem {
public:
    using Action = std::function<void(const ShipDataPtr&)>;

    void Init(ShipDataPtr ship, Action onClick);

    ShipDataPtr ShipData;
    game::TradeState TradeState = TradeState::None;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void RefreshState();

    Action onClick;

    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Text> TxtName{this, "TxtName"};
    Bound<Text> TxtState{this, "TxtState"};
};

} // namespace game
