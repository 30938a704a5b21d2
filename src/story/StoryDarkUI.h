#pragma once

#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// The dark veil that a story fades over the game, with an optional line of text on it.
class StoryDarkUI : public UIBase {
public:
    /// Shows the line, when there is a place for one.
    void set_Text(std::string_view text);

    Bound<Image> backImg{this, "backImg"};
    Bound<Text> Text_StoryText{this, "Text_StoryText", Binding::Optional};
    float FadeTimer = 0;

protected:
    void OnCreate() override;
};

} // namespace game
