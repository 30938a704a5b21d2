#pragma once

#include "town/market/UIMarketListItem.h"

namespace game {

class DecoTableData;

/// The market's card of a decoration.
class UIMarketDecoListItem : public UIMarketListItem {
public:
    /// A decoration with a skill costs nothing while no skill of its kind has been started.
    static bool IsFree(const DecoTableData& row);
    /// The player's level is too low.
    bool IsLock() const { return ShowsLock(); }

    bool IsMax = false;

private:
    void Draw() override;
    void DrawEffect(const DecoTableData& row);
    void DrawPrice(const DecoTableData& row);
    void DrawCount(const DecoTableData& row);
    void DrawSaleWindow(const DecoTableData& row);

    Bound<Image> ImgDeco{this, "ImgDeco"};
    Bound<Node> TxtGoods{this, "TxtGoods"};
    Bound<Node> starIcon_{this, "ImgStar"};
    Bound<Text> TxtProductionCnt{this, "TxtProductionCnt"};
    Bound<Node> ObjProductionTime{this, "ObjProductionTime"};
    Bound<Text> TxtProductionTime{this, "TxtProductionTime"};
    Bound<Text> TxtBuildingCnt{this, "TxtBuildingCnt"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Image> ImgPrice{this, "ImgPrice"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
    Bound<Text> TxtLock{this, "TxtLock"};
    Bound<Text> BuyTimeLeftTxt{this, "BuyTimeLeftTxt"};
};

} // namespace game
