#pragma once

#include "data/rows/BuildingBaseData.h"

namespace game {

NAMED_ENUM(DecoKind, None, DevPointProduction, DevPointProductionUp, AutomaticProduction, AutomaticHarvesting);

/// A decoration.
class DecoTableData : public BuildingBaseData {
public:
    explicit DecoTableData(JsonDecoder& row);

    /// The picture of a decoration in shops and rewards.
    static SpritePtr IconOf(int idx);

    DateTime GetKindEndTime(TimeKind timeKind, DateTime kindStartTime) const override;
    bool IsBuildCntMax(bool bStorage) const override;
    bool Constructionable() const override;
    SpritePtr GetMarketIcon() const override { return IconOf(Idx); }
    SpritePtr GetResourceSprite() const override;
    std::int64_t SellPrice() const override { return SellItem.Cnt; }

    int UnlockLevel;
    game::DecoKind DecoKind;
    /// The strength of its kind's effect.
    float DecoValue;
    /// How many may exist; 0 or less is no limit.
    int BuildCnt;
};

} // namespace game
