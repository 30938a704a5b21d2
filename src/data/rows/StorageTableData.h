#pragma once

#include "data/rows/BuildingBaseData.h"

namespace game {

/// One level of the storage building.
class StorageTableData : public BuildingBaseData {
public:
    explicit StorageTableData(JsonDecoder& row);

    SpritePtr GetResourceSprite() const override;

    /// How many products it holds.
    int StorageValue;
};

} // namespace game
