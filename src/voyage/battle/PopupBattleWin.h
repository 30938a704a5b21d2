#pragma once

#include "core/Game.h"
#include "data/ItemData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/PopupBase.h"

namespace game {

/// A won battle and what it brought.
class PopupBattleWin : public PopupBase {
public:
    void Open() override;

    std::vector<ItemData> rewardItemList;
    BoundList<Image> ImgRewardList{this, "ImgReward"};
    BoundList<Text> TxtRewardList{this, "TxtReward"};
    /// Each slot's frame, hidden with its reward.
    BoundList<Node> ObjRewardSlotList{this, "RewardSlot"};
    Bound<Text> TxtMsg0{this, "TxtMsg0"};
    Bound<Text> TxtMsg1{this, "TxtMsg1"};
    Bound<Text> TxtTabToContinue{this, "TxtTabToContinue"};
    Bound<CustomButton> BtnTabToContinue{this, "BtnTabToContinue"};
};

} // namespace game
