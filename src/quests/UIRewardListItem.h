#pragma once

#include "data/rows/RowFwd.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// The badge of a ship's luck, rare (2) or unique (3), in the first or the second holder; other values show none.
void ShowShipLuckBadges(BoundList<Text>& badges, int shipLukIdx);

/// One rung of the level-reward ladder: its reward, its level and its box, closed until claimed.
class UIRewardListItem : public ListItem {
public:
    using ClickDel = std::function<void(UIRewardListItem&)>;

    void Init(RowPtr<LevelUpRewardData> data, ClickDel click);
    void RefreshUI();
    void OnClickItem();
    void OnClickInfo();

    RowPtr<LevelUpRewardData> Data;
    Bound<Node> ObjMyPeerage{this, "ObjMyPeerage"};

private:
    ClickDel onClick;
    Bound<Image> ImgPeerageIcon{this, "ImgPeerageIcon"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Node> ImgMsg{this, "ImgMsg"};
    Bound<Node> ImgBox{this, "ImgBox"};
    Bound<Node> OpenBox{this, "OpenBox"};
    Bound<CustomButton> BtnBox{this, "BtnBox"};
    Bound<Node> m_newIcon{this, "m_newIcon"};
    Bound<CustomButton> m_InfoBtn{this, "m_InfoBtn"};
    BoundList<Text> TxtList{this, "TxtBadge"};
};

} // namespace game
