#pragma once

#include "social/UIAroundUserItemBase.h"

namespace game {

/// A nearby player in the list beside the location map.
class UIAroundUserListItem : public UIAroundUserItemBase<UIAroundUserListItem> {
public:
    using AroundUserListItemClickDel = ClickDel;

    void Init(const AroundUserDataPtr& record, AroundUserListItemClickDel callback);

private:
    Bound<Image> ImgBg{this, "ImgBg"};
    Bound<Node> ObjHeartCnt{this, "ObjHeartCnt"};
    Bound<Text> TxtHeartCnt{this, "TxtHeartCnt"};
};

} // namespace game
