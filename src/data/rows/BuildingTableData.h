#pragma once

#include "data/rows/BuildingBaseData.h"

namespace game {

class BuildingData;

/// A production building. The player's points on the build-tree node of the same index unlock and improve it.
class BuildingTableData : public BuildingBaseData {
public:
    explicit BuildingTableData(JsonDecoder& row);

    bool IsBuildCntMax(bool bStorage) const override;
    bool Constructionable() const override;
    SpritePtr GetResourceSprite() const override;
    std::int64_t SellPrice() const override;

    /// With the build tree's bonus.
    TimeSpan GetUserProductTime() const;
    std::int64_t GetUserProductCnt() const;
    /// With the doublings of that building's current run, but without the build tree's bonus.
    int GetUserProductCnt(const BuildingData& building) const;
    /// Whether the player holds what one run consumes.
    bool CheckNeedItems() const;
    int GetBuildCntMax() const;

    ItemData NeedDevPoint;
    /// Always two entries; index 0 stands for no product.
    std::vector<ItemData> NeedProductItemList;
    ItemData ProductItem;
    game::ProductType ProductType;
    /// In lucky coins.
    int DoublePrice;

private:
    TimeSpan RunTime() const override { return GetUserProductTime(); }
    std::int64_t TreePoints() const;
    RowPtr<BuildTreeLevelTableData> TreeLevel() const;
};

/// What a friend's help with a production building takes.
class BuildHelpTableData {
public:
    explicit BuildHelpTableData(JsonDecoder& row);

    int TableIdx;
    int HeartCnt;
    int HelpAddGold;
};

/// The sale window of a building or a decoration.
class BdBuyTmTableData {
public:
    explicit BdBuyTmTableData(JsonDecoder& row);

    /// Whether the window is open now.
    bool chk_buyTm() const;

    DateTime BuySTm;
    DateTime BuyETm;
};

} // namespace game
