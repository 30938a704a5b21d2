#include "quests/PopupQuestResult.h"

#include "core/TextData.h"
#include "quests/UIQuestMsgListItem.h"

namespace game {

REGISTER_COMPONENT(PopupQuestResult);

void PopupQuestResult::Open() {
    PopupBase::Open();
    resultQuestData = Attached<QuestDataPtr>(PopupData.PopupObject);
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    BtnOk->AddOnPointClick([this] { OnClickOk(); });
    TxtTitle->SetText(TextData::GetText(TextCategory::Quest, 3));
    TxtRewardTitle->SetText(TextData::GetText(TextCategory::Quest, 5));
    TxtOk->SetText(TextData::GetText(TextCategory::Common, 24));
    if (!resultQuestData)
        return;
    TxtQuestTitle->SetText(resultQuestData->GetQuestTitle());
    ShowQuestRewards(resultQuestData->GetRewardItemList(), ObjRewardList, ImgRewardItemList, TxtRewardCntList);

    auto conditions = std::make_shared<std::vector<QuestCodeData>>(resultQuestData->GetQuestCodeDataList());
    // The list is as tall as its rows, so that a quest of one condition leaves no empty line below it.
    ScrollQuestMsg->FitLines(conditions->size());
    ScrollQuestMsg->Show<UIQuestMsgListItem>(std::ssize(*conditions), [conditions](UIQuestMsgListItem& row, int i) {
        row.Init(conditions->at(i), nullptr, true, false);
    });
}

} // namespace game
