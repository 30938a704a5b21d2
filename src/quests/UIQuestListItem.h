#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "quests/QuestData.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// A quest in the quest screen's list: its giver and its number, or the daily quest's name.
class UIQuestListItem : public ListItem {
public:
    void Init(QuestDataPtr quest, std::function<void(UIQuestListItem&)> onClick, int uiNum);
    void SetSelect(bool select);
    void RefreshNewIcon();

    QuestDataPtr QuestData;

private:
    std::function<void(UIQuestListItem&)> onClick;
    Bound<Node> ImgSelect{this, "ImgSelect"};
    Bound<Image> ImgCharacter{this, "ImgCharacter"};
    Bound<Node> ObjNewIcon{this, "ObjNewIcon"};
    Bound<Text> TxtQuest{this, "TxtQuest"};
    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Node> m_QuestNameObj{this, "m_QuestNameObj"};
};

} // namespace game
