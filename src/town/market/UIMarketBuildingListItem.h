/*
 * Declares the card for production buildings, which adds production details to the common market
 * card and exposes whether it is locked or at its limit.
 */
#pragma once

#include "town/market/UIMarketListItem.h"

namespace game {

class BuildingTableData;

/// The market's card of a production building.
class UIMarketBuildingListItem : public UIMarketListItem {
public:
    /// Its build-tree node has not been raised.
    bool IsLock() const { return ShowsLock(); }

    // Set by Draw, so it is meaningful only once the card has been drawn and can lag behind the
    // player's data until the next Draw.
    bool IsMax = false;

private:
    void Draw() override;
    void DrawProduction(const BuildingTableData& row);

    Bound<Image> ImgBuilding{this, "ImgBuilding"};
    Bound<Text> TxtBuildingCnt{this, "TxtBuildingCnt"};
    Bound<Text> TxtProductionTime{this, "TxtProductionTime"};
    Bound<Text> TxtNeedDevPoint{this, "TxtNeedDevPoint"};
    Bound<Text> TxtExp{this, "TxtExp"};
    Bound<Image> ImgProduction{this, "ImgProduction"};
    Bound<Text> TxtProduction{this, "TxtProduction"};
    BoundList<Node> objNeedItems{this, "NeedItem"};
    BoundList<Image> ImgNeedItems{this, "ImgNeedItem"};
    BoundList<Text> TxtNeedItems{this, "TxtNeedItem"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
};

} // namespace game
