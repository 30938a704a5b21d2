/*
 * Fills one row of the quest list and reports a press on it through the callback it was given.
 * Init stores the quest before refreshing the new mark, because the mark is looked up from the
 * stored quest, and SetSelect looks it up again whenever the selection changes.
 */
#include "quests/UIQuestListItem.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/QuestTextData.h"
#include "quests/QuestManager.h"

namespace game {

REGISTER_COMPONENT(UIQuestListItem);

void UIQuestListItem::Init(QuestDataPtr quest, std::function<void(UIQuestListItem&)> click, int uiNum) {
    SetActive(true);
    QuestData = std::move(quest);
    onClick = std::move(click);
    BtnItem->AddOnPointClick([this] {
        if (onClick)
            onClick(*this);
    });
    RefreshNewIcon();

    // Daily and repeated quests show one fixed text instead of their number; the title is only
    // tested for being empty and is not itself displayed.
    if (QuestData->QuestType == QuestType::DailyQuest || QuestData->IsRepeated()) {
        if (!QuestData->GetQuestTitle().empty()) {
            m_QuestNameObj->SetActive(true);
            TxtQuest->SetText(TextData::GetText(TextCategory::Quest, 2));
        }
    } else if (TextData::GetQuestTextData(QuestData->QuestTableIdx)) {
        m_QuestNameObj->SetActive(false);
        TxtQuest->SetText(std::to_string(uiNum));
    }
    ImgCharacter->SetSprite(
        ResourceManager::Instance().GetSprite(AtlasName::Char, Format("pcs_{0}", QuestData->GetCharacterIdx())));
}

void UIQuestListItem::SetSelect(bool select) {
    ImgSelect->SetActive(select);
    RefreshNewIcon();
}

void UIQuestListItem::RefreshNewIcon() {
    ObjNewIcon->SetActive(QuestData && QuestManager::Instance().CheckNewQuest(*QuestData));
}

} // namespace game
