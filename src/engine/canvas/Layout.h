#pragma once

#include "base/EnumNames.h"
#include "engine/canvas/Alignment.h"
#include "engine/scene/Component.h"

#include <array>
#include <limits>

namespace engine {

/// How a node places its children. With `None` they hang on their anchors. Templates write it in lower case.
NAMED_ENUM(Flow, None, Row, Column, Grid, Stack);

struct LayoutSettings {
    // As a parent.
    engine::Flow Flow = engine::Flow::None;
    Insets Padding;
    Vec2 Gap{0};
    std::array<Align, 2> ChildAlign{Align::Stretch, Align::Stretch};
    /// Of a grid; 0 takes as many as there is room for.
    int Columns = 0;

    // As a child.
    /// Stays on its anchors, and takes no room in its parent's flow.
    bool Floating = false;
    /// Its share of the room that the others leave in a row or a column.
    float Grow = 0;
    /// False keeps it at its preferred size where the parent stretches its children.
    bool Stretches = true;
    std::array<std::optional<Align>, 2> Place;
    Insets Margin;
    Vec2 MinSize{0};
    Vec2 MaxSize{std::numeric_limits<float>::max()};
};

/// How a node of the canvas takes its size and places its children; templates give every such node one.
///
/// On each axis the node fits its content until it is given a size, by its template or by `Node::SetSize`. A node
/// without this component keeps its size. Call `Node::InvalidateLayout` after changing a member.
class Layout final : public Component, public LayoutSettings {
public:
    /// Brings the sizes and places on the node's canvas up to date now, instead of before the next drawing.
    static void Rebuild(Node& node);
    /// Whether the children needed more room than there was.
    bool Overflows() const { return overflows_; }

    void Configure(const Attributes& attributes) override;

private:
    friend class LayoutPass;

    std::array<bool, 2> fits_{true, true};
    /// The size that the layout gave last; any other was set from outside.
    Vec2 given_{0};
    bool overflows_ = false;

    std::int64_t measuredInPass_ = 0;
    std::optional<float> contentWidth_;
    /// A width, and the content's height at it.
    std::optional<Vec2> contentHeight_;
};

} // namespace engine
