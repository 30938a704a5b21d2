#pragma once

#include "core/JsonDecode.h"
#include "core/JsonKey.h"

namespace game {

/// A ship, docked or stored.
// TODO(ships): only what others use is declared.
class ShipData {
public:
    ShipData(const Json& record, bool inStorage)
        : Idx(JsonDecode::To<int>(JsonKey::SpIdx, record)), bStorage(inStorage) {}

    /// The colour code of a luck option's grade.
    static std::string GetPrefixShipColor(int /*lukIdx*/, bool /*dark*/) { return "FFFFFFFF"; }

    int Idx;
    bool bStorage;
};

} // namespace game
