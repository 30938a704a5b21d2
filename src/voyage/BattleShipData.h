#pragma once

#include "core/Game.h"
#include "data/rows/RowPtr.h"

namespace game {

class ShipTableData;

/// The tens digit of a battle index: 10 to 19 fight for the player, 20 to 29 are the pirates.
NAMED_ENUM(BattleTeamType, None, Ally, Enemy);
/// The bits of a battle ship's buffs.
NAMED_ENUM(BtlBufKnd, None, AtkUp, HpUp);

/// The team of a battle index.
BattleTeamType TeamOf(int battleShipIdx);

/// One ship on the battle field, as the server set the battle up.
class BattleShipData {
public:
    explicit BattleShipData(const Json& record);

    /// The luck option's name and the ship type's, or the type's alone for a ship without luck.
    std::string GetPrefixShipName() const;
    bool Chk_Buf(int flag) const { return (BuffBit & flag) != 0; }

    int BattleShipIdx = 0;
    int ShipTableIdx = 0;
    RowPtr<game::ShipTableData> ShipTableData;
    int ShipLukIdx = 0;
    float Atk = 0;
    float MaxHp = 0;
    /// At the start of the battle; what happens to it comes from the log.
    float Hp = 0;
    float LukPer = 0;
    int BuffBit = 0;
    game::BattleTeamType BattleTeamType = game::BattleTeamType::None;
};

} // namespace game
