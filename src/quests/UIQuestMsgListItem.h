#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "quests/QuestData.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// One condition of a quest: its picture, sentence and progress, with the skip and the shortcut. The result popup
/// shows it cleared.
class UIQuestMsgListItem : public ListItem {
public:
    using PassDel = std::function<void(CustomButton&)>;

    void Init(const QuestCodeData& data, PassDel onClick, bool isClear, bool waitStory);
    void OnClickPass(CustomButton& button);

    /// Whether the condition leads somewhere.
    bool check_ShortcutQuest() const;
    /// The kind of the quest's row, 0 without one.
    int get_QuestKind() const;
    /// Closes the quest screen and goes where the condition is worked on.
    void OnClickShortcut(CustomButton& button);

    std::optional<QuestCodeData> m_QuestCodeData;
    bool m_bShortcut = false;

private:
    void ShortcutNormal(const QuestTableData& row);

    PassDel onClick;
    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Text> TxtMsgCnt{this, "TxtMsgCnt"};
    Bound<Image> ImgMsgCnt{this, "ImgMsgCnt"};
    Bound<Node> ObjComplte{this, "ObjComplte"};
    Bound<CustomButton> BtnPass{this, "BtnPass"};
    Bound<Text> TxtPassMsg{this, "TxtPassMsg"};
    Bound<Text> TxtPassPrice{this, "TxtPassPrice"};
    Bound<CustomButton> BtnShortcut{this, "BtnShortcut"};
};

} // namespace game
