#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class ChatData;

/// One line of the chat screen: a speaker's portrait, name and bubble, mirrored to the right for the player's own
/// lines; or a system line of one text.
class UIChattingListItem : public ListItem {
public:
    /// Shows the filtered line at that index, or hides the row past the end.
    void ScrollCellIndex(int idx);
    void Init(const std::shared_ptr<ChatData>& line);
    /// Every speaker's line is the list's cell height, and every line of the game a lower one.
    static float HeightOf(const ChatData& line, float chatLineHeight);

    std::shared_ptr<ChatData> chatData;

private:
    static bool IsChatLine(const ChatData& line);
    bool IsChatLine() const { return IsChatLine(*chatData); }
    bool IsOwnLine() const;
    void InitInfoView();
    void SetChatData();
    void SetRelocation();

    BoundList<CustomButton> BtnUserTooltips{this, "BtnUserTooltip"};
    Bound<Node> ObjChatInfo{this, "ObjChatInfo"};
    Bound<Image> ImgThumbnail{this, "ImgThumbnail"};
    Bound<Text> TxtNickname{this, "TxtNickname"};
    Bound<Node> ChatContentInfo{this, "ChatContentInfo"};
    Bound<Node> ChatMsgInfo{this, "ChatMsgInfo"};
    Bound<Image> ImgChatMsg{this, "ImgChatMsg"};
    Bound<Text> TxtChatMsg{this, "TxtChatMsg"};
    Bound<Image> ImgEmoticon{this, "ImgEmoticon"};
    Bound<Node> ObjSystemInfo{this, "ObjSystemInfo"};
    Bound<CustomButton> BtnSystemMsg{this, "BtnSystemMsg"};
    Bound<Text> TmpSystemMsg{this, "TmpSystemMsg"};
};

} // namespace game
