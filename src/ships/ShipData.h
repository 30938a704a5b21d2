#pragma once

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "town/TimeKind.h"

namespace game {

NAMED_ENUM(BattleResult, BeforeBattle, Setting, Win, Lose, Escape);

/// A ship, docked or stored.
// TODO(ships): only what others use is declared.
class ShipData {
public:
    ShipData(const Json& record, bool inStorage)
        : Idx(JsonDecode::To<int>(JsonKey::SpIdx, record)), bStorage(inStorage) {}

    /// The colour code of a luck option's grade.
    static std::string GetPrefixShipColor(int /*lukIdx*/, bool /*dark*/) { return "FFFFFFFF"; }

    bool TimeKindComplete() const { return false; }
    std::string GetPrefixShipName() const { return {}; }
    int MaxLoad() const { return 0; }
    std::string NotColorShipName() const { return {}; }

    int Idx;
    bool bStorage;
    int TableIdx = 0;
    game::TimeKind TimeKind = TimeKind::Wait;
    DateTime KindStartTime;
    DateTime KindEndTime;
    int BattleTimePer = 0;
    game::BattleResult BattleResult = BattleResult::BeforeBattle;
};

} // namespace game
