#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "quests/QuestData.h"
#include "ui/PopupBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// Tells that a quest is done and what it paid; the attached `QuestDataPtr` is the quest.
class PopupQuestResult : public PopupBase {
public:
    void Open() override;

    QuestDataPtr resultQuestData;

private:
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtRewardTitle{this, "TxtRewardTitle"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<Text> TxtOk{this, "TxtOk"};
    Bound<Text> TxtQuestTitle{this, "TxtQuestTitle"};
    Bound<RecycleScrollRect> ScrollQuestMsg{this, "ScrollQuestMsg"};
    BoundList<Node> ObjRewardList{this, "ObjReward"};
    BoundList<Image> ImgRewardItemList{this, "ImgRewardItem"};
    BoundList<Text> TxtRewardCntList{this, "TxtRewardCnt"};
};

/// Shows reward slots: those past the list, or of no type, stay hidden.
void ShowQuestRewards(std::span<const ItemData> rewards, BoundList<Node>& slots, BoundList<Image>& icons,
                      BoundList<Text>& counts);

} // namespace game
