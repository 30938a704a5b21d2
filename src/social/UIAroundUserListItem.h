#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "social/AroundUserData.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// A nearby player in the list beside the location map.
class UIAroundUserListItem : public ListItem {
public:
    using AroundUserListItemClickDel = std::function<void(UIAroundUserListItem&)>;

    void Init(const AroundUserDataPtr& record, AroundUserListItemClickDel callback);

    AroundUserDataPtr aroundUserData;

protected:
    void OnCreate() override;

private:
    AroundUserListItemClickDel m_del;

    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<Image> ImgBg{this, "ImgBg"};
    Bound<Text> TxtNickname{this, "TxtNickname"};
    Bound<Text> TxtUserLevel{this, "TxtUserLevel"};
    Bound<Image> ImgRank{this, "ImgRank"};
    Bound<Node> ObjHeartCnt{this, "ObjHeartCnt"};
    Bound<Text> TxtHeartCnt{this, "TxtHeartCnt"};
    Bound<CustomButton> m_iconBtn{this, "m_iconBtn"};
};

} // namespace game
