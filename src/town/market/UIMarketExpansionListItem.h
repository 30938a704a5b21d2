#pragma once

#include "town/market/UIMarketListItem.h"

namespace game {

/// How many cells a land's side grows by from one size to the next.
inline constexpr int LandSizeStep = 4;

/// The market's card of one size of a land.
class UIMarketExpansionListItem : public UIMarketListItem {
public:
    /// The development level is too low.
    bool IsLock = false;
    /// The player's land has this size already, or the one just below.
    bool IsComplete = false;
    bool IsPrevComplete = false;

private:
    void Draw() override;

    Bound<Image> ImgBuilding{this, "ImgBuilding"};
    /// The town rank at which it opens.
    Bound<Text> TxtDevName{this, "TxtDevName"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Node> objPriceInfo{this, "PriceInfo"};
    Bound<Image> ImgPrice{this, "ImgPrice"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
    Bound<Node> ImgComplete{this, "ImgComplete"};
};

} // namespace game
