#include "voyage/BattleLogData.h"

#include "core/JsonDecode.h"

namespace game {

AttackLog::AttackLog(const Json& record)
    : AttackBattleShipIdx(JsonDecode::To<int>("AtkBtlSpIdx", record)), Atk(JsonDecode::To<int>("Atk", record)),
      ChangeHp(JsonDecode::To<int>("ChgHp", record)), IsCritical(JsonDecode::To<bool>("Cri", record)),
      BattleTeamType(TeamOf(AttackBattleShipIdx)) {}

BattleLogData::BattleLogData(const Json& record)
    : BattleShipIdx(JsonDecode::To<int>("BtlSpIdx", record)), Heal(JsonDecode::To<int>("Heal", record)),
      ChangeHp(JsonDecode::To<int>("ChgHp", record)), BattleTeamType(TeamOf(BattleShipIdx)) {
    for (const Json& hit : record["AtkLog"].Items())
        AttackLogs.emplace_back(hit);
}

} // namespace game
