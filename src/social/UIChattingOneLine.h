#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/CustomButton.h"

namespace game {

class ChatData;

/// The HUD's strip that shows the newest line of the chat for a few seconds, on one line.
class UIChattingOneLine : public Component {
public:
    static constexpr float showTime = 3;
    static constexpr float chatMsgPadding = 30;

    void SetActive(bool active);
    void RecvChatMessage(const std::shared_ptr<ChatData>& line);

    std::shared_ptr<ChatData> chatData;
    bool isActive = false;
    float showTimer = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    Bound<Node> RectTrChatMsg{this, "RectTrChatMsg"};
    Bound<Text> TxtChatMsg{this, "TxtChatMsg"};
    Bound<Image> ImgEmoticon{this, "ImgEmoticon"};
};

} // namespace game
