#pragma once

#include "data/rows/BuildingBaseData.h"

namespace game {

/// One level of the exchange building.
class ExchangeTableData : public BuildingBaseData {
public:
    explicit ExchangeTableData(JsonDecoder& row);

    SpritePtr GetResourceSprite() const override;

    /// How many products may be listed at once.
    int ExchangeValue;
};

} // namespace game
