#include "voyage/BattleShipData.h"

#include "core/JsonDecode.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/ShipTableData.h"

namespace game {

BattleTeamType TeamOf(int battleShipIdx) {
    return static_cast<BattleTeamType>(battleShipIdx / 10);
}

BattleShipData::BattleShipData(const Json& record)
    : BattleShipIdx(JsonDecode::To<int>("BtlSpIdx", record)), ShipTableIdx(JsonDecode::To<int>("SpTbIdx", record)),
      ShipTableData(TableDataManager::Instance().GetShipTableData(ShipTableIdx)),
      ShipLukIdx(JsonDecode::To<int>("SpLukIdx", record)), Atk(JsonDecode::To<float>("Atk", record)),
      MaxHp(JsonDecode::To<float>("MaxHp", record)), Hp(JsonDecode::To<float>("Hp", record)),
      LukPer(JsonDecode::To<float>("LukPer", record)), BuffBit(JsonDecode::To<int>("BufBit", record)),
      BattleTeamType(TeamOf(BattleShipIdx)) {}

std::string BattleShipData::GetPrefixShipName() const {
    std::string ship = ShipTableData ? ShipTableData->GetShipName() : "";
    if (ShipLukIdx <= 0)
        return ship;
    return Format("{0} ", TextData::GetItemTypeText(ItemType::SpLukNm, ShipLukIdx)) + ship;
}

} // namespace game
