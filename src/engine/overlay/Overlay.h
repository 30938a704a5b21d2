#pragma once

#include "engine/render/View.h"

namespace engine {

/// An immediate-mode interface for testers, drawn over everything else. While enabled it invokes `Drawing` every
/// frame, whose listeners call the widgets below; while disabled it costs nothing. Widgets are placed in pixels from
/// the screen's top left.
class Overlay : public View {
public:
    /// A caption that is on show, and its place in screen pixels from the bottom left.
    struct Item {
        std::string Caption;
        Rect Area;
    };

    Overlay();
    ~Overlay() override;

    /// What the enabled overlays show.
    static std::vector<Item> VisibleItems();

    /// The colour and font size of the widgets that follow. Size 0 is the default.
    void SetStyle(Color tint, int fontSize);
    /// Keeps touches from the game beneath, until the next frame's drawing.
    void CaptureTouches() { wantsTouches_ = true; }

    void Box(const Rect& rect, const std::string& caption = {});
    void Label(const Rect& rect, const std::string& text);
    /// True in the frame in which it is tapped.
    bool Button(const Rect& rect, const std::string& caption);
    /// True when the text changed.
    bool TextField(const Rect& rect, std::string& text, int maxLength);
    /// Wrapped text that keeps its scroll position.
    void ScrollText(const Rect& rect, const std::string& text, float barWidth);

    Event<> Drawing;

    void Prepare() override;
    void Draw(DrawList& list) override;

private:
    struct Context;

    void OnDisable() override;
    /// Puts the next widget there, and gives it an identity that lasts while it stays there.
    std::string Place(const Rect& rect, const std::string& caption);

    std::unique_ptr<Context> context_;
    std::vector<Item> items_;
    bool wantsTouches_ = false;
};

} // namespace engine
