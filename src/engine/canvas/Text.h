#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Graphic.h"
#include "engine/text/ShapedText.h"

namespace engine {

struct GlyphImage;

/// A label. It understands `<color=#RRGGBB>...</color>`, wraps at its node's width, and shrinks when it must.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);
    /// What the player reads: the text without its tags.
    const std::string& PlainText() const { return content_.Plain; }

    /// Shows tags as they are written: for what other players have typed.
    void SetLiteral(bool literal);
    /// Makes other players' text safe to put into a text with tags.
    static std::string Escape(std::string_view text) { return RichText::Escape(text); }

    float FontSize() const { return fontSize_; }
    void SetAlignment(Align horizontal, Align vertical);

    engine::Color OutlineColor = engine::Color::Black();

    /// Whether the whole text is inside its rectangle, shrunk if need be. Text that may end in an ellipsis always is.
    bool Fits() const;
    /// Where a caret before that byte of the plain text stands, in the node's space.
    Rect CaretAt(std::size_t byte) const;
    /// The byte of the plain text whose caret is nearest to a point in the node's space.
    std::size_t ByteAt(Vec2 point) const;

    float PreferredWidth() const override;
    float PreferredHeightAt(float width) const override;
    bool IsText() const override { return true; }
    bool IsCollapsed() const override { return collapseWhenEmpty_ && text_.empty(); }
    void Draw(DrawList& list, const PaintState& state) override;
    void Configure(const Attributes& attributes) override;

private:
    /// The text as it is set in a rectangle of some size.
    struct Setting {
        Vec2 Box{0};
        float FontSize = 0;
        std::shared_ptr<const ShapedText> Shape;
    };
    /// A glyph's picture and its pen position, in whole pixels from the top left of the text.
    struct Stamp {
        std::shared_ptr<const GlyphImage> Image;
        Vec2 At;
        std::optional<engine::Color> Color;
        bool IsOutline;
    };

    void Invalidate();
    std::shared_ptr<const ShapedText> ShapeAt(float fontSize, float width) const;
    bool FitsIn(const Setting& setting) const;
    const Setting& CurrentSetting() const;
    Vec2 TopLeft() const;
    Vec2 PenOf(const ShapedText::Line& line, float x) const;
    void Rasterise(float scale);

    std::string text_;
    RichText content_;
    std::string font_ = "Sans";
    float fontSize_ = 32;
    float minFontSize_ = 26;
    float lineHeight_ = 1.25f;
    float outlineWidth_ = 0;
    Align horizontal_ = Align::Center;
    Align vertical_ = Align::Center;
    bool literal_ = false;
    bool wrap_ = true;
    bool ellipsis_ = false;
    bool collapseWhenEmpty_ = false;

    mutable std::shared_ptr<const ShapedText> unwrapped_;
    mutable std::shared_ptr<const ShapedText> wrapped_;
    mutable float wrappedAt_ = 0;
    mutable Setting setting_;
    std::vector<Stamp> stamps_;
    /// The scale that the stamps were made for; 0 when they are out of date.
    mutable float stampScale_ = 0;
};

} // namespace engine
