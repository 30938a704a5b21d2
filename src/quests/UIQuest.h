#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "quests/QuestData.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class UIQuestListItem;
class UIQuestMsgListItem;

/// The quests in progress: the list on the left, the chosen quest on the right. Open it with the path `Folder`.
class UIQuest : public UISingleton<UIQuest> {
public:
    /// The folder of its template, and of the level rewards and the attendance screens.
    static constexpr std::string_view Folder = "Quest";

    void Init() override;
    void Close() override;

    void RefreshScrollQuest();
    void MakeQuestMsgItem(int count);
    void OnClickQuestItem(UIQuestListItem& row);
    void RefreshQuestInfo();
    /// Buys the skip of the chosen quest.
    void OnClickQuestPass(CustomButton& button);
    void OnClickQuestHint();

    std::vector<QuestDataPtr> questDataList;
    QuestDataPtr selectQuestData;
    bool m_bCheckStoryWaiting = false;

private:
    void RefreshQuestItem(UIQuestListItem& row, int dataIdx);

    Handle<UIQuestListItem> selectQuestItem;
    Bound<Text> TxtRewardTitle{this, "TxtRewardTitle"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnClose1{this, "BtnClose1"};
    Bound<Text> TxtClose{this, "TxtClose"};
    Bound<RecycleScrollRect> ScrollQuest{this, "ScrollQuest"};
    Bound<Node> TrQuestMsg{this, "TrQuestMsg"};
    std::vector<Handle<UIQuestMsgListItem>> questMsgItemList;
    Bound<Image> ImgCharacter{this, "ImgCharacter"};
    Bound<Text> TxtQuestSpeechBubble{this, "TxtQuestSpeechBubble"};
    Bound<Text> TxtQuestTitle{this, "TxtQuestTitle"};
    BoundList<Node> ObjRewardList{this, "ObjReward"};
    BoundList<Image> ImgRewardItemList{this, "ImgRewardItem"};
    BoundList<Text> TxtRewardCntList{this, "TxtRewardCnt"};
    Bound<CustomButton> BtnQuestHint{this, "BtnQuestHint"};
    Bound<CustomButton> ImgQuestHint{this, "ImgQuestHint"};
    Bound<Text> TxtQuestHint{this, "TxtQuestHint"};
};

} // namespace game
