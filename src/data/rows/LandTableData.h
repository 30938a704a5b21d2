#pragma once

#include "data/rows/BuildingBaseData.h"

namespace game {

/// One size of a land.
class LandTableData : public BuildingBaseData {
public:
    explicit LandTableData(JsonDecoder& row);

    SpritePtr GetMarketIcon() const override;
    std::string GetItemTypeName() const override;

    int OpenDevLevel;
};

} // namespace game
