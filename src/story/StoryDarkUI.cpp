/*
 * Gives the veil a zero size delta and a zero anchored position on creation, and restarts its
 * half-second fade time with each text set.
 */
#include "story/StoryDarkUI.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace game {

REGISTER_COMPONENT(StoryDarkUI);

namespace {

constexpr float TextFade = 0.5f;

} // namespace

void StoryDarkUI::OnCreate() {
    UIBase::OnCreate();
    GetNode().SetSizeDelta(Vec2(0));
    GetNode().SetAnchoredPosition(Vec2(0));
}

void StoryDarkUI::set_Text(std::string_view text) {
    if (Text_StoryText)
        Text_StoryText->SetText(text);
    FadeTimer = TextFade;
}

} // namespace game
