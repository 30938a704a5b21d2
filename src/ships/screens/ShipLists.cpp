/*
 * Orders, pads and describes the entries of the ship lists. The two orders are comparators for
 * sorting ships, the padding then adds placeholder entries behind them, and the ship test tells
 * the two kinds apart again.
 */
#include "ships/screens/ShipLists.h"

#include "core/TextData.h"
#include "ships/ShipManager.h"

namespace game::ship_lists {

bool DockOrder(const ShipDataPtr& a, const ShipDataPtr& b) {
    const auto key = [](const ShipDataPtr& ship) {
        // False sorts before true, so an idle ship of unknown type (false, true) still comes
        // before a sailing one of known type (true, false).
        return std::pair{ship->TimeKind != TimeKind::Wait, !ship->ShipTableData || ship->ShipTableData->Idx == 0};
    };
    return key(a) < key(b);
}

bool StorageOrder(const ShipDataPtr& a, const ShipDataPtr& b) {
    return a->ShipTableData && !b->ShipTableData;
}

void AppendPlaceholders(std::vector<ShipDataPtr>& list, std::int64_t owned, int most, bool inStorage) {
    // With one ship, three owned slots and a most of five, this adds entries 2 and 3, and the step
    // below adds 4 as the row to buy. With five owned, nothing follows entry 5.
    while (std::ssize(list) < owned)
        list.push_back(std::make_shared<ShipData>(static_cast<int>(list.size()) + 1, inStorage));
    if (std::ssize(list) < most)
        list.push_back(std::make_shared<ShipData>(static_cast<int>(list.size()) + 1, inStorage));
}

bool IsShip(const ShipDataPtr& ship) {
    return ship && ship->TableIdx >= 1 && ship->Idx >= 1;
}

std::array<std::string, 5> InfoLines(const ShipData& ship) {
    const auto options = ShipManager::Instance().GetShipLukOptionData(ship.Idx, ship.bStorage);
    const float speed = static_cast<float>(ship.Speed) / 100;
    std::array<std::string, 5> lines;
    lines[0] = ship.GetGradeName(true);
    // The bonus in brackets appears only when its luck percentage is above zero.
    lines[1] = options->GetOptionPer(ShipOptionPercentType::MaxLoad) > 0
                   ? Format("{0} (+{1})", ship.MaxLoad, ship.GetAddLukValue(ShipOptionPercentType::MaxLoad))
                   : Format("{0}", ship.MaxLoad);
    lines[2] = options->GetOptionPer(ShipOptionPercentType::Speed) > 0
                   ? Format("{0:0.00} (+{1:0.00})", speed,
                            static_cast<float>(ship.GetAddLukValue(ShipOptionPercentType::Speed)) / 100)
                   : Format("{0:0.00}", speed);
    lines[3] = Format("{0}%", ship.LukPer);
    if (ship.RepairPer > 0)
        lines[4] = Format("{0}: -{1}%", TextData::GetText(TextCategory::Ship, 12), ship.RepairPer);
    return lines;
}

} // namespace game::ship_lists
