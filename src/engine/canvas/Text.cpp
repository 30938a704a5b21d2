/*
 * Lays a caption out in ems, fits it to its node's box and draws it as quads of glyph pictures. A
 * new text, alignment or literal flag drops the cached shapes and invalidates the layout.
 * CurrentSetting then picks the font size and the line breaks when they are next asked for, and
 * again when the box changes. Draw turns that setting into stamps placed in whole pixels, which it
 * keeps until the setting or the scale changes.
 */
#include "engine/canvas/Text.h"

#include "base/Numbers.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Attributes.h"
#include "engine/text/GlyphAtlas.h"

#include <utility>

namespace engine {
namespace {

/// How far below a line's middle its baseline is, in ems. No font's own metrics are asked, so that a screen has the
/// same measures in every language.
constexpr float BaselineDrop = 0.36f;
/// Rounding must not wrap a text in a rectangle that was made for it.
constexpr float Tolerance = 0.5f;
constexpr float ShrinkStep = 2;
/// A label enlarged beyond this is rasterised at twice the canvas's scale; any other at the canvas's own, so that a
/// scale tween rasterises nothing.
constexpr float EnlargedFrom = 1.3f;
/// Glyphs smaller than this many pixels are spaced by halves of a pixel.
constexpr float FinelySpacedBelow = 40;

// A text that starts with '@' is a key: the rest of it goes to the localize function. If none is
// set, the key is shown with its '@'.
std::string Caption(std::string text) {
    if (!text.starts_with('@'))
        return text;
    const auto& localize = Resources::Get().Localize;
    return localize ? localize(std::string_view(text).substr(1)) : text;
}

} // namespace

REGISTER_COMPONENT(Text);

void Text::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    font_ = attributes.GetText("font", font_);
    fontSize_ = attributes.GetFloat("fontSize", fontSize_);
    minFontSize_ = attributes.GetFloat("minFontSize", minFontSize_);
    lineHeight_ = attributes.GetFloat("lineHeight", lineHeight_);
    outlineWidth_ = attributes.GetFloat("outline", outlineWidth_);
    OutlineColor = attributes.GetColor("outlineColor", OutlineColor);
    horizontal_ = ReadAlign(attributes, 0, horizontal_);
    vertical_ = ReadAlign(attributes, 1, vertical_);
    literal_ = attributes.GetBool("literal", literal_);
    wrap_ = attributes.GetBool("wrap", wrap_);
    ellipsis_ = attributes.GetBool("ellipsis", ellipsis_);
    collapseWhenEmpty_ = attributes.GetBool("collapse", collapseWhenEmpty_);
    // Comes last, as parsing the text depends on the literal flag read above.
    SetText(Caption(attributes.GetText("text")));
}

void Text::SetText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    Invalidate();
}

void Text::SetAlignment(Align horizontal, Align vertical) {
    if (horizontal == horizontal_ && vertical == vertical_)
        return;
    horizontal_ = horizontal;
    vertical_ = vertical;
    Invalidate();
}

void Text::SetLiteral(bool literal) {
    if (std::exchange(literal_, literal) != literal)
        Invalidate();
}

void Text::Invalidate() {
    content_ = literal_ ? RichText::Literal(text_) : RichText::Parse(text_);
    // Without a shape the cached setting counts as out of date, so CurrentSetting works it out
    // anew.
    unwrapped_ = wrapped_ = setting_.Shape = nullptr;
    GetNode().InvalidateLayout();
}

// Shapes are measured in ems, so one unwrapped shape serves all font sizes. A width of 0 or less
// means no wrapping. The unwrapped shape is made first in any case, since its width tells whether
// wrapping is needed at all.
std::shared_ptr<const ShapedText> Text::ShapeAt(float fontSize, float width) const {
    ShapedText::Request request{content_.Plain, font_, Resources::Get().Language};
    if (!unwrapped_)
        unwrapped_ = std::make_shared<ShapedText>(ShapedText::Shape(request));
    if (!wrap_ || width <= 0 || unwrapped_->Width * fontSize <= width + Tolerance)
        return unwrapped_;
    // A box 320 wide at font size 32 holds 10 ems.
    request.Width = width / fontSize;
    // Only the last wrapped shape is kept. The width alone does not prove it valid, because
    // Invalidate drops the shape and leaves the width.
    if (std::exchange(wrappedAt_, *request.Width) != *request.Width || !wrapped_)
        wrapped_ = std::make_shared<ShapedText>(ShapedText::Shape(request));
    return wrapped_;
}

float Text::PreferredWidth() const {
    return std::ceil(ShapeAt(fontSize_, 0)->Width * fontSize_);
}

float Text::PreferredHeightAt(float width) const {
    // Three lines at size 32 and line height 1.25 take 120 units.
    return std::ceil(ShapeAt(fontSize_, width)->Lines.size() * lineHeight_ * fontSize_);
}

bool Text::FitsIn(const Setting& setting) const {
    // The blank above the first line and below the last may hang over.
    const Vec2 ems(setting.Shape->Width, (setting.Shape->Lines.size() - 1) * lineHeight_ + 1);
    // For three lines at line height 1.25 this counts 3.5 ems, not 3.75.
    const Vec2 excess = ems * setting.FontSize - setting.Box;
    return excess.x <= Tolerance && excess.y <= Tolerance;
}

const Text::Setting& Text::CurrentSetting() const {
    const Vec2 box = GetNode().Size();
    if (setting_.Shape && setting_.Box == box)
        return setting_;

    // No scale in use equals 0, so the next Draw makes the stamps again.
    stampScale_ = 0;
    setting_ = {box, fontSize_, ShapeAt(fontSize_, box.x)};
    // From 32 down to a minimum of 26 this tries 32, 30, 28 and 26. The minimum itself is tried
    // too, even if the last step has to be shorter.
    while (!FitsIn(setting_) && setting_.FontSize > minFontSize_) {
        setting_.FontSize = std::max(setting_.FontSize - ShrinkStep, minFontSize_);
        setting_.Shape = ShapeAt(setting_.FontSize, box.x);
    }
    if (ellipsis_ && !FitsIn(setting_)) {
        // At least one em each way, so that a tiny box still gets one line.
        const Vec2 ems = glm::max(box / setting_.FontSize, Vec2(1));
        // The inverse of the height in FitsIn: a box 100 high at size 26 has 3.85 ems, and 1 +
        // floor(2.85 / 1.25) gives 3 lines.
        const int lines = wrap_ ? 1 + FloorToInt((ems.y - 1) / lineHeight_) : 1;
        ShapedText shape = ShapedText::Shape({content_.Plain, font_, Resources::Get().Language, ems.x, lines});
        // Cuts off lines beyond the limit; the smaller of the two counts keeps it from adding
        // empty ones.
        shape.Lines.resize(std::min<std::size_t>(shape.Lines.size(), lines));
        setting_.Shape = std::make_shared<ShapedText>(std::move(shape));
    }
    return setting_;
}

bool Text::Fits() const {
    return content_.Plain.empty() || ellipsis_ || FitsIn(CurrentSetting());
}

Vec2 Text::TopLeft() const {
    const Setting& setting = CurrentSetting();
    const Rect rect = GetNode().LocalRect();
    const float height = setting.Shape->Lines.size() * lineHeight_ * setting.FontSize;
    // y grows upwards, so the blank above is taken from the top edge. A text taller than its
    // rectangle makes the blank negative and may stick out at the top.
    return {rect.X, rect.Max().y - (rect.Height - height) * ShareBefore(vertical_)};
}

Vec2 Text::PenOf(const ShapedText::Line& line, float x) const {
    const float indent = (setting_.Box.x - line.Width * setting_.FontSize) * ShareBefore(horizontal_);
    return Vec2(indent, 0) + Vec2(x, -(line.Number + 0.5f) * lineHeight_ - BaselineDrop) * setting_.FontSize;
}

Rect Text::CaretAt(std::size_t byte) const {
    const auto& lines = CurrentSetting().Shape->Lines;
    // The search leaves out the last line, so that finding nothing yields that line and not the
    // end. This needs at least one line. A byte at the end of a line belongs to that line, not to
    // the next.
    const auto& line = *std::find_if(lines.begin(), lines.end() - 1, [=](auto& any) { return byte <= any.EndByte; });
    const auto glyph = std::ranges::find_if(line.Glyphs, [=](auto& any) { return any.Byte >= byte; });
    const Vec2 pen = TopLeft() + PenOf(line, glyph == line.Glyphs.end() ? line.Width : glyph->Pen.x);
    // From the baseline up to the line's middle, then down half a line: the caret's lower edge.
    return {pen.x, pen.y + (BaselineDrop - lineHeight_ / 2) * setting_.FontSize, 0, lineHeight_ * setting_.FontSize};
}

std::size_t Text::ByteAt(Vec2 point) const {
    // Also brings the setting up to date, which the lines below read directly.
    point -= TopLeft();
    const auto& lines = setting_.Shape->Lines;
    const int number = FloorToInt(-point.y / (lineHeight_ * setting_.FontSize));
    // A point above or below the text counts as on the first or last line.
    const auto& line = lines[std::clamp(number, 0, lines.back().Number)];
    // The end of the line is a candidate as well, so that a caret can stand behind the last glyph.
    std::size_t nearest = line.EndByte;
    float least = std::abs(PenOf(line, line.Width).x - point.x);
    for (const auto& glyph : line.Glyphs) {
        if (const float distance = std::abs(PenOf(line, glyph.Pen.x).x - point.x); distance < least) {
            least = distance;
            nearest = glyph.Byte;
        }
    }
    return nearest;
}

void Text::Rasterise(float scale) {
    constexpr int Steps = GlyphAtlas::StepsPerPixel;
    const float size = setting_.FontSize * scale;
    const float spacing = size < FinelySpacedBelow ? 0.5f : 1;
    const auto stampAll = [&](int outline) {
        for (const auto& line : setting_.Shape->Lines) {
            for (const auto& glyph : line.Glyphs) {
                const Vec2 pen = PenOf(line, glyph.Pen.x) * scale + Vec2(0, glyph.Pen.y * size);
                // A pen at 10.3 goes to 10.5 when spaced by halves: the stamp lies at 10 and the
                // remaining half is part of the glyph request. With whole pixels it goes to 10.
                const float x = std::round(pen.x / spacing) * spacing;
                const Vec2 at(std::floor(x), std::round(pen.y));
                auto image = Resources::Get().Glyphs().Get(
                    {glyph.Face, glyph.Id, RoundToInt(size * Steps), RoundToInt((x - at.x) * Steps), outline});
                const auto color = image->HasOwnColors ? engine::Color::White() : content_.ColorAt(glyph.Byte);
                if (image->Page)
                    stamps_.push_back({std::move(image), at, color, outline > 0});
            }
        }
    };
    stamps_.clear();
    // All outlines go in before the first fill, as stamps are drawn in order; otherwise a glyph's
    // outline would cover its neighbour.
    if (outlineWidth_ > 0)
        stampAll(CeilToInt(outlineWidth_ * scale * Steps));
    stampAll(0);
    stampScale_ = scale;
}

void Text::Draw(DrawList& list, const PaintState& state) {
    if (content_.Plain.empty())
        return;
    // Has to precede the comparison of scales, because it may reset stampScale_.
    const Vec2 topLeft = TopLeft();
    const Affine& toWorld = GetNode().LocalToWorld();
    // The length of the transformed axis, so that turning a label does not count as enlarging it.
    const bool enlarged = std::hypot(toWorld.A, toWorld.B) > state.CanvasScale * EnlargedFrom;
    const float scale = state.CanvasScale * (enlarged ? 2 : 1);
    if (scale != stampScale_)
        Rasterise(scale);

    // Stamps are in pixels at the chosen scale; dividing by it leads back to the node's units.
    Affine toScreen = toWorld * Affine{1 / scale, 0, 0, 1 / scale, topLeft.x, topLeft.y};
    if (toWorld.A == scale && toWorld.D == scale) {
        // Pixel for pixel, so that it is sharp.
        toScreen = {.X = std::round(toScreen.X), .Y = std::round(toScreen.Y)};
    }
    // Colours from tags and outlines fade with the label's alpha but do not take on its colour.
    const engine::Color fading = engine::Color::White().WithAlpha(Color.A);
    for (const Stamp& stamp : stamps_) {
        const Rect& box = stamp.Image->Box;
        const engine::Color color = stamp.IsOutline ? OutlineColor * fading
                                    : stamp.Color   ? *stamp.Color * fading
                                                    : Color;
        list.AddQuad(stamp.Image->Page, toScreen, {stamp.At.x + box.X, stamp.At.y + box.Y, box.Width, box.Height},
                     stamp.Image->Uv, color * state.Tint);
    }
}

} // namespace engine
