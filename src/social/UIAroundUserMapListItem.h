#pragma once

#include "social/UIAroundUserItemBase.h"

namespace game {

/// A nearby player on the location map: a pin with the portrait, the level and the peerage medal.
class UIAroundUserMapListItem : public UIAroundUserItemBase<UIAroundUserMapListItem> {
public:
    using AroundUserMapListItemClickDel = ClickDel;

    void Init(const AroundUserDataPtr& record, AroundUserMapListItemClickDel callback);
    /// Where the player is from the map's centre, 1000 units a kilometre by the game's own measure.
    void RefreshPosition();

    bool IsMine = false;

private:
    Bound<Image> ImgPointer{this, "ImgPointer"};
    Bound<Image> ImgUserLevel{this, "ImgUserLevel"};
};

} // namespace game
