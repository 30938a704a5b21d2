/*
 * Reads ports, docks and voyage events, whose columns must be taken in table order, and picks a
 * port's icon from the standing that TradeManager holds for it.
 */
#include "data/rows/PortTableData.h"

#include "core/ResourceManager.h"
#include "data/rows/Columns.h"
#include "voyage/PortData.h"
#include "voyage/TradeManager.h"

namespace game {

namespace {

std::string_view PortIcon(int standing) {
    // Must run from the highest threshold down, since the first match wins: 75 fails 100, passes
    // 70 and gives "home_4". Below 20 nothing matches and "home_1" is left.
    constexpr std::pair<int, std::string_view> icons[] = {
        {100, "home_6"}, {70, "home_4"}, {40, "home_5"}, {20, "home_2"}};
    for (const auto& [least, icon] : icons) {
        if (standing >= least)
            return icon;
    }
    return "home_1";
}

} // namespace

PortTableData::PortTableData(JsonDecoder& row) {
    Idx = row.To<int>();
    OpenDevLevel = row.To<int>();
    PosX = row.To<int>();
    PosY = row.To<int>();
    Distance = row.To<int>();
    SpecialtiesRate = row.To<int>();
    BasicGoodsRate = row.To<int>();
    ReadInts(row, FoodRateList);
    ReadInts(row, GroceryRateList);
    SpecialtiesIdx = row.To<int>();
    BattlePer = row.To<int>();
    PreferredProductIdx = row.To<int>();
}

SpritePtr PortTableData::GetPortSprite() const {
    const auto port = TradeManager::Instance().GetPortData(Idx);
    // A port without trade data counts as standing 0.
    return ResourceManager::Instance().GetSprite(AtlasName::UI_New, PortIcon(port ? port->Point : 0));
}

PortSlotTableData::PortSlotTableData(JsonDecoder& row) {
    SlotCnt = row.To<int>();
    BuyItem = ReadItem(row, ItemType::UserGoods);
    OpenDevLevel = row.To<int>();
}

TradeEventTableData::TradeEventTableData(JsonDecoder& row) {
    Idx = row.To<int>();
    TradeEventKind = row.To<game::TradeEventKind>();
    Calculus = row.To<std::string>();
    Value = row.To<int>();
    // The hundreds of the index carry the type: 205 / 100 = 2, which is Negative.
    TradeEventType = static_cast<game::TradeEventType>(Idx / 100);
}

} // namespace game
