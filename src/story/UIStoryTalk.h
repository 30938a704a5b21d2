#pragma once

#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

struct StorySubData;

/// The talk box of a story: a character's portrait on one side and a line that types itself out. A tap anywhere
/// completes the line, and the next one moves the story on.
class UIStoryTalk : public UIBase {
public:
    using EndDel = std::function<void()>;

    void set_Data(const StorySubData& step, EndDel endDel);
    /// A portrait number of 0 or less keeps the portrait and the side.
    void set_Unit(int characterIdx, int monDir);
    void set_Text(std::string_view text, int monDir, EndDel endDel);
    void TouchTalkBox();
    /// Breaks the line at spaces where it would run past the text's width.
    std::string GetStringNewLine(std::string_view text);
    /// How often `find` occurs in the text, counting at most 7.
    static int StringCnt(std::string_view text, std::string_view find);
    void Release() {}

    /// Seconds for each character.
    float TextInputSpeedSec = 0.05f;
    /// The line as it is typed out, whole.
    const std::string& TextInfo() const { return textInfo; }
    bool IsComplete() const { return textIndex >= static_cast<int>(textInfo.size()); }

    Bound<Image> ImgCharacter{this, "ImgCharacter"};
    Bound<Text> TxtMsg{this, "TxtMsg"};

    void Configure(const Attributes& attributes) override;

private:
    void Update() override;
    void ShowRevealed();

    const StorySubData* storySubData = nullptr;
    EndDel endDel;
    int textIndex = 0;
    float textTimer = 0;
    std::string textInfo;
    /// The line is never broken.
    bool offLineChange = false;
};

} // namespace game
