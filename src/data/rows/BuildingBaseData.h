#pragma once

#include "data/ItemData.h"
#include "data/rows/RowFwd.h"
#include "town/LandKind.h"
#include "town/TimeKind.h"

namespace game {

class JsonDecoder;

NAMED_ENUM(EtcBuildingType, None, Storage, Exchange, Max);

/// What the rows of buildings, decorations, lands, the storage building and the exchange have in common.
class BuildingBaseData {
public:
    virtual ~BuildingBaseData() = default;

    /// When a timer that started then ends; the minimum date when it has no end.
    virtual DateTime GetKindEndTime(TimeKind timeKind, DateTime kindStartTime) const;
    /// Whether no further copy may be bought or, with `bStorage`, taken out of storage.
    virtual bool IsBuildCntMax(bool /*bStorage*/) const { return false; }
    /// Whether the player has unlocked it.
    virtual bool Constructionable() const { return false; }
    virtual SpritePtr GetMarketIcon() const { return GetResourceSprite(); }
    /// Its picture in the town.
    virtual SpritePtr GetResourceSprite() const { return nullptr; }
    virtual std::string GetItemTypeName() const;
    /// In gold.
    virtual std::int64_t SellPrice() const { return 0; }
    /// What that many copies sell for, in gold.
    std::int64_t SellPriceOf(std::int64_t copies) const;
    /// The name of its object template.
    std::string ResourceName() const;

    game::ItemType ItemType;
    game::EtcBuildingType EtcBuildingType = game::EtcBuildingType::None;
    game::LandKind LandKind = game::LandKind::None;
    int Idx = 0;
    /// In cells; footprints are square.
    int Width = 0;
    int Height = 0;
    int BuildingExp = 0;
    int ProductExp = 0;
    /// One production run, or one cycle of a decoration.
    TimeSpan ProductTime;
    /// One price for each of the goods that it can be paid with.
    std::vector<ItemData> BuyItemList;
    /// Decorations only.
    ItemData SellItem;
    /// The storage building and the exchange only.
    int Level = 0;
    bool bAni = false;

protected:
    explicit BuildingBaseData(game::ItemType type) : ItemType(type) {}

    virtual TimeSpan RunTime() const { return ProductTime; }
    /// The copies that count against the limit.
    int CountCopies(bool placedOnly) const;
};

} // namespace game
