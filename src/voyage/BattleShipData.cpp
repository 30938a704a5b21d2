/*
 * Turns one ship record of a server reply into a plain data object and builds the name to display.
 * The team is not read from the record but derived from the battle index.
 */
#include "voyage/BattleShipData.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/ShipTableData.h"

namespace game {

BattleTeamType TeamOf(int battleShipIdx) {
    // Integer division drops the units digit: 14 gives 1 (Ally), 23 gives 2 (Enemy), and 0 to 9
    // give None.
    return static_cast<BattleTeamType>(battleShipIdx / 10);
}

// Members initialise in declaration order, so the table lookup and TeamOf rely on ShipTableIdx and
// BattleShipIdx being declared before the members built from them.
BattleShipData::BattleShipData(const Json& record)
    : BattleShipIdx(JsonDecode::To<int>(JsonKey::BtlSpIdx, record)),
      ShipTableIdx(JsonDecode::To<int>(JsonKey::SpTbIdx, record)),
      ShipTableData(TableDataManager::Instance().GetShipTableData(ShipTableIdx)),
      ShipLukIdx(JsonDecode::To<int>(JsonKey::SpLukIdx, record)), Atk(JsonDecode::To<float>(JsonKey::Atk, record)),
      MaxHp(JsonDecode::To<float>(JsonKey::MaxHp, record)), Hp(JsonDecode::To<float>(JsonKey::Hp, record)),
      LukPer(JsonDecode::To<float>(JsonKey::LukPer, record)), BuffBit(JsonDecode::To<int>(JsonKey::BufBit, record)),
      BattleTeamType(TeamOf(BattleShipIdx)) {}

std::string BattleShipData::GetPrefixShipName() const {
    std::string ship = ShipTableData ? ShipTableData->GetShipName() : "";
    if (ShipLukIdx <= 0)
        return ship;
    return Format("{0} ", TextData::GetItemTypeText(ItemType::SpLukNm, ShipLukIdx)) + ship;
}

} // namespace game
