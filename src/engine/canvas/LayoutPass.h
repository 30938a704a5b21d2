#pragma once

#include "engine/canvas/Layout.h"

#include <span>

namespace engine {

class Graphic;

/// One walk that sizes and places the stale nodes of a tree. Widths are settled before heights, since wrapped text
/// is as high as its width makes it. Nodes that are not stale cost nothing.
class LayoutPass {
public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

    static bool IsRunning();
    void Run(Node& root);

private:
    /// A node, and where it goes: from the left and from the top of its parent's padding.
    struct Item {
        Node* Owner;
        Layout* Rules;
        const Graphic* Content;
        Vec2 Offset{0};
        Vec2 Size{0};

        const LayoutSettings& Settings() const;
        float Margins(int axis) const;
        float Outer(int axis) const { return Size[axis] + Margins(axis); }
        float Limited(int axis, float size) const;
        bool IsElastic(int axis) const;
    };
    using Items = std::vector<Item>;

    Item Inspect(Node& node) const;
    /// The children that take part in the flow, at their preferred widths.
    Items FlowingChildren(const Node& parent) const;
    float PreferredWidth(const Item& item) const;
    float PreferredHeight(const Item& item, float width) const;

    /// Settles the children's widths, and gives them their preferred heights at those. Answers a grid's columns.
    int SettleWidths(const Layout& parent, Items& items, float width) const;
    static float Needed(const Layout& parent, const Items& items, int axis, int columns);
    static void Distribute(const Layout& parent, Items& items, int axis, float room, int columns);
    static void PlaceInLine(const Layout& parent, Items& items, int axis, float room);
    static void PlaceInCell(Item& item, int axis, Align align, float start, float room);
    static void PlaceInGrid(const Layout& parent, Items& items, int axis, float room, int columns);
    static void Squeeze(Items& items, int axis, float excess);
    static float Largest(std::span<const Item> items, int axis);

    void FitContent(const Item& item) const;
    void PlaceChildren(const Item& parent) const;
    void Arrange(const Item& item) const;

    std::int64_t number_;
};

} // namespace engine
