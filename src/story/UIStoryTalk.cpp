/*
 * Types a story line out bit by bit and calls back when the player taps on from it. set_Data keeps
 * the step, places the portrait and has set_Text cut off the speaker, break the line and reset the
 * progress. Update then moves textIndex, a byte offset into textInfo, and ShowRevealed draws the
 * text up to there. A tap first jumps to the end of the line and, once it is complete, runs
 * endDel. The step is held as a bare pointer, so it must stay alive while the box uses it.
 */
#include "story/UIStoryTalk.h"

#include "base/Strings.h"
#include "core/Define.h"
#include "core/MyDebug.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/host/Input.h"
#include "engine/scene/Attributes.h"
#include "story/StoryGroupData.h"
#include "ui/PopupManager.h"

namespace game {

REGISTER_COMPONENT(UIStoryTalk);

namespace {

constexpr float PortraitInset = 200;
/// Room that the line leaves on the portrait's side, and on the other.
constexpr float PortraitSide = 400;
constexpr float FarSide = 80;
constexpr int MostCounted = 7;

/// Sets the left and right edges of a rectangle that spans its anchors, keeping its vertical ones.
void SetHorizontalOffsets(Node& node, float left, float right) {
    const Vec2 size = node.SizeDelta();
    const Vec2 position = node.AnchoredPosition();
    // The size of such a rectangle is relative to its anchors, so it can be negative. Edges of 400
    // and -80 give a width of -480 and, with the pivot at 0.5, a position of 400 - 240 = 160.
    const float width = right - left;
    node.SetSizeDelta({width, size.y});
    node.SetAnchoredPosition({left + width * node.Pivot().x, position.y});
}

bool IsUtf8Continuation(char c) {
    // In UTF-8 the bytes after a character's first have 10 as their top two bits.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

void UIStoryTalk::Configure(const Attributes& attributes) {
    UIBase::Configure(attributes);
    offLineChange = attributes.GetBool("offLineChange", offLineChange);
}

void UIStoryTalk::set_Data(const StorySubData& step, EndDel del) {
    // The step must be set before the text, since set_Text cuts off a speaker only when there is
    // one.
    storySubData = &step;
    set_Unit(step.MonIdx(), step.MonCussor());
    set_Text(step.Text, step.MonCussor(), std::move(del));
}

void UIStoryTalk::set_Unit(int characterIdx, int monDir) {
    if (characterIdx <= 0)
        return;
    ImgCharacter->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Char, Format("pc_{0}", characterIdx)));
    ImgCharacter->SetNativeSize();
    Node& portrait = ImgCharacter->GetNode();
    // 0 stands for the left and any other value for the right, where the picture is mirrored and
    // its inset counts leftwards from the right corner.
    const bool right = monDir != 0;
    portrait.SetLocalScale(right ? Define::FlipX : Vec3(1));
    portrait.SetAnchors(Vec2(right ? 1 : 0, 0), Vec2(right ? 1 : 0, 0));
    portrait.SetAnchoredPosition({right ? -PortraitInset : PortraitInset, 0});
}

void UIStoryTalk::set_Text(std::string_view text, int monDir, EndDel del) {
    // The data writes a line break as a backslash and an n, which becomes a real one here.
    std::string line = ReplaceAll(text, "\\n", "\n");
    MyDebug::Log(line);
    // The speaker's name before the first colon is not shown, nor anything after a second one.
    if (const auto colon = line.find(':'); storySubData && colon != std::string::npos && colon > 0) {
        // "Ann:Hello:x" gives "Hello". A line that begins with a colon is left whole.
        const auto end = line.find(':', colon + 1);
        line = line.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    }
    textInfo = GetStringNewLine(line);
    textIndex = 0;
    textTimer = 0;
    // Measuring the line has left trial text in the box, so it is emptied before typing starts.
    TxtMsg->SetText("");
    endDel = std::move(del);
    if (monDir == 0)
        SetHorizontalOffsets(TxtMsg->GetNode(), PortraitSide, -FarSide);
    else
        SetHorizontalOffsets(TxtMsg->GetNode(), FarSide, -PortraitSide);
}

// Breaks greedily: each space is tried as the end of the line, and the last one that fitted
// becomes the break. The trials are written into TxtMsg itself, so the caller has to set its text
// afterwards.
std::string UIStoryTalk::GetStringNewLine(std::string_view text) {
    const float width = TxtMsg->GetNode().Size().x;
    const auto fits = [&](std::string candidate) {
        if (StringCnt(candidate, TextData::StartColor) % 2 == 1)
            candidate += TextData::EndColor;
        TxtMsg->SetText(candidate);
        return TxtMsg->PreferredWidth() <= width;
    };
    std::string result;
    std::size_t lineStart = 0;
    std::size_t lastSpace = 0;
    for (std::size_t p = 1; p < text.size(); ++p) {
        if (text[p] != ' ')
            continue;
        // With offLineChange each space passes unmeasured, so no break is made and the text comes
        // back as it was.
        if (offLineChange || fits(std::string(text.substr(lineStart, p - lineStart)))) {
            lastSpace = p;
        } else if (lastSpace > lineStart) {
            result += text.substr(lineStart, lastSpace - lineStart);
            result += '\n';
            lineStart = lastSpace + 1;
            // The word that did not fit starts the new line; it is measured again from there.
            p = lastSpace;
        }
    }
    // The loop measures only up to spaces, so the last word is tested here. If five characters
    // fit, "aa bb cc" leaves the loop unbroken and is split here before "cc".
    if (!offLineChange && lastSpace > lineStart && !fits(std::string(text.substr(lineStart)))) {
        result += text.substr(lineStart, lastSpace - lineStart);
        result += '\n';
        lineStart = lastSpace + 1;
    }
    result += text.substr(lineStart);
    return result;
}

int UIStoryTalk::StringCnt(std::string_view text, std::string_view find) {
    int count = 0;
    // The search goes on one byte after each hit, so overlapping finds count too: "aa" is found
    // twice in "aaa".
    for (auto hit = text.find(find); hit != std::string_view::npos; hit = text.find(find, hit + 1)) {
        if (++count == MostCounted)
            break;
    }
    return count;
}

void UIStoryTalk::Update() {
    const auto& touches = Input::Get().Touches();
    // Only the end of a touch counts, so a held finger does not repeat, and several lifted in one
    // frame make one tap.
    const bool released =
        std::ranges::any_of(touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    if (released || Input::Get().SpacePressed())
        TouchTalkBox();
    if (textInfo.empty() || IsComplete())
        return;
    textTimer += Time::Delta;
    if (textTimer <= TextInputSpeedSec)
        return;
    // The remainder is kept so that the pace holds on average: with frames of 0.03 seconds, the
    // second reaches 0.06, shows a character and leaves 0.01. A frame makes one step at most.
    textTimer -= TextInputSpeedSec;
    // A whole tag shows at once, and a character of several bytes as one.
    std::size_t next = textIndex + 1;
    if (textInfo[textIndex] == '<') {
        const auto close = textInfo.find('>', textIndex);
        // A tag that is never closed brings out the rest of the line.
        next = close == std::string::npos ? textInfo.size() : close + 1;
    }
    while (next < textInfo.size() && IsUtf8Continuation(textInfo[next]))
        ++next;
    textIndex = static_cast<int>(next);
    ShowRevealed();
}

void UIStoryTalk::ShowRevealed() {
    std::string shown = textInfo.substr(0, textIndex);
    if (shown.size() > 2 && shown.back() == '\\')
        shown += 'n';
    // The text may stop inside a coloured stretch, so each start tag still open gets an end tag
    // for this display only; textInfo is not touched.
    for (int open = StringCnt(shown, TextData::StartColor) - StringCnt(shown, TextData::EndColor); open > 0; --open)
        shown += TextData::EndColor;
    TxtMsg->SetText(shown);
}

void UIStoryTalk::TouchTalkBox() {
    if (PopupManager::Instance().bOpenAppQuit() || !storySubData)
        return;
    if (!IsComplete()) {
        textIndex = static_cast<int>(textInfo.size());
        ShowRevealed();
        return;
    }
    // The callback may set the next line and so replace endDel while it runs; the copy keeps the
    // running function alive.
    if (const EndDel del = endDel)
        del();
}

} // namespace game
