/*
 * Measures and places a tree of nodes in one walk from the root down. Inspect wraps each node in
 * an Item, the Preferred functions measure content upwards from the children, and Distribute hands
 * the room of a parent down to them, one axis at a time. Arrange then repeats this for stale
 * children, whose own sizes are settled by that time. Measurements are cached in each node's
 * Layout and dropped once per pass if the node is stale. The x axis must be done before the y axis
 * throughout, as heights are asked for at a final width.
 */
#include "engine/canvas/LayoutPass.h"

#include "base/Numbers.h"
#include "engine/canvas/Graphic.h"

#include <utility>

namespace engine {
namespace {

// Slack against rounding, used when counting columns, squeezing a line and reporting overflow.
constexpr float Tolerance = 1;

bool running = false;
// The first pass gets number 1, so it differs from the 0 that a new Layout holds in
// measuredInPass_.
std::int64_t passCount = 0;

float Before(const Insets& insets, int axis) {
    return axis == 0 ? insets.Left : insets.Top;
}

float Both(const Insets& insets, int axis) {
    return axis == 0 ? insets.Left + insets.Right : insets.Top + insets.Bottom;
}

bool RunsAlong(const Layout& layout, int axis) {
    return layout.Flow == (axis == 0 ? Flow::Row : Flow::Column);
}

bool SpansAnchors(const Node& node, int axis) {
    return node.AnchorMin()[axis] != node.AnchorMax()[axis];
}

// The count is signed so that an empty list gives no gaps instead of wrapping around.
float Gaps(const Layout& layout, int axis, std::ptrdiff_t count) {
    return layout.Gap[axis] * std::max<std::ptrdiff_t>(count - 1, 0);
}

template <class T>
std::span<T> GridRow(std::span<T> items, std::size_t first, std::size_t columns) {
    // The last row may be shorter than the others.
    return items.subspan(first, std::min(columns, items.size() - first));
}

} // namespace

const LayoutSettings& LayoutPass::Item::Settings() const {
    static const LayoutSettings defaults;
    return Rules ? *Rules : defaults;
}

float LayoutPass::Item::Margins(int axis) const {
    return Both(Settings().Margin, axis);
}

// The minimum is applied last, so it wins over a smaller maximum.
float LayoutPass::Item::Limited(int axis, float size) const {
    return std::max(std::min(size, Settings().MaxSize[axis]), Settings().MinSize[axis]);
}

// Elastic means that a parent may stretch or squeeze the node: its size is not fixed on this axis,
// and it is a container, has no graphic, or has a graphic that allows it.
bool LayoutPass::Item::IsElastic(int axis) const {
    return Rules && Rules->fits_[axis] && (Rules->Flow != Flow::None || !Content || Content->IsElastic());
}

LayoutPass::LayoutPass() : number_(++passCount) {
    running = true;
}

LayoutPass::~LayoutPass() {
    running = false;
}

bool LayoutPass::IsRunning() {
    return running;
}

void LayoutPass::Run(Node& root) {
    const Item item = Inspect(root);
    FitContent(item);
    Arrange(item);
}

LayoutPass::Item LayoutPass::Inspect(Node& node) const {
    Layout* rules = node.Get<Layout>();
    // The exchange runs only for stale nodes and succeeds once per pass. Later calls in the same
    // pass keep what was measured, though FlowingChildren inspects the same child several times.
    if (rules && node.LayoutIsStale && std::exchange(rules->measuredInPass_, number_) != number_) {
        rules->contentWidth_.reset();
        rules->contentHeight_.reset();
        // A size other than the one the layout gave was set from outside, and ends the fitting on
        // that axis until Configure turns it on again. Spanning axes are exempt, since their size
        // changes with the parent.
        for (int axis = 0; axis < 2; ++axis)
            rules->fits_[axis] &= SpansAnchors(node, axis) || node.Size()[axis] == rules->given_[axis];
    }
    return {&node, rules, node.Get<Graphic>()};
}

LayoutPass::Items LayoutPass::FlowingChildren(const Node& parent) const {
    Items items;
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf())
            continue;
        Item item = Inspect(*child);
        if (item.Settings().Floating || (item.Content && item.Content->IsCollapsed()))
            continue;
        // The height stays 0 here; SettleWidths fills it in once the final width is known.
        item.Size.x = PreferredWidth(item);
        items.push_back(item);
    }
    return items;
}

float LayoutPass::PreferredWidth(const Item& item) const {
    Layout* rules = item.Rules;
    // A fixed size is taken as it is, without the minimum and maximum.
    if (!rules || !rules->fits_[0])
        return item.Owner->Size().x;
    if (!rules->contentWidth_ && rules->Flow == Flow::None) {
        rules->contentWidth_ = item.Content ? item.Content->PreferredWidth() : 0;
    } else if (!rules->contentWidth_) {
        const Items items = FlowingChildren(*item.Owner);
        // With no column count a grid asks for the width of all its children side by side;
        // SettleWidths wraps them if it gets less.
        const int columns = rules->Columns > 0 ? rules->Columns : std::ssize(items);
        rules->contentWidth_ = Needed(*rules, items, 0, columns) + Both(rules->Padding, 0);
    }
    return item.Limited(0, *rules->contentWidth_);
}

float LayoutPass::PreferredHeight(const Item& item, float width) const {
    Layout* rules = item.Rules;
    if (!rules || !rules->fits_[1])
        return item.Owner->Size().y;
    // Only the height at the latest width is kept, so a question about another width measures
    // again.
    const bool isKnown = rules->contentHeight_ && rules->contentHeight_->x == width;
    if (!isKnown && rules->Flow == Flow::None) {
        rules->contentHeight_ = Vec2(width, item.Content ? item.Content->PreferredHeightAt(width) : 0);
    } else if (!isKnown) {
        Items items = FlowingChildren(*item.Owner);
        const int columns = SettleWidths(*rules, items, width);
        rules->contentHeight_ = Vec2(width, Needed(*rules, items, 1, columns) + Both(rules->Padding, 1));
    }
    return item.Limited(1, rules->contentHeight_->y);
}

int LayoutPass::SettleWidths(const Layout& parent, Items& items, float width) const {
    const float room = width - Both(parent.Padding, 0);
    // At least 1, so that empty cells without a gap do not divide by zero.
    const float pitch = std::max(Largest(items, 0) + parent.Gap.x, 1.0f);
    // The last column needs no gap after it, hence the extra gap in the room. Cells of 100 with
    // gaps of 10 need 320 for three columns; a room of 319.5 still gets them, as 330.5 / 110
    // rounds down to 3.
    const int columns =
        parent.Columns > 0 ? parent.Columns : std::max(FloorToInt((room + parent.Gap.x + Tolerance) / pitch), 1);
    // Final widths come first, since each child's height below is measured at its own.
    Distribute(parent, items, 0, room, columns);
    for (Item& item : items)
        item.Size.y = PreferredHeight(item, item.Size.x);
    return columns;
}

float LayoutPass::Largest(std::span<const Item> items, int axis) {
    float largest = 0;
    for (const Item& item : items)
        largest = std::max(largest, item.Outer(axis));
    return largest;
}

// Leaves out the parent's padding, which callers add. For a grid's height, columns must be at
// least 1 or the loop would not advance.
float LayoutPass::Needed(const Layout& parent, const Items& items, int axis, int columns) {
    if (parent.Flow == Flow::Grid && axis == 0)
        return Largest(items, 0) * columns + Gaps(parent, 0, columns);
    if (parent.Flow == Flow::Grid) {
        float height = 0;
        for (std::size_t first = 0; first < items.size(); first += columns)
            height += Largest(GridRow(std::span(items), first, columns), 1) + (first > 0 ? parent.Gap.y : 0);
        return height;
    }
    if (!RunsAlong(parent, axis))
        return Largest(items, axis);

    // Growing children keep their proportions, so the neediest of them decides.
    float length = Gaps(parent, axis, std::ssize(items)), shares = 0, perShare = 0;
    for (const Item& item : items) {
        const float grow = item.Settings().Grow;
        length += grow > 0 ? item.Margins(axis) : item.Outer(axis);
        shares += grow;
        // Children of 50 with Grow 1 and 60 with Grow 2 need 50 and 30 per share. The larger
        // counts, so the pair asks for 3 * 50 = 150 and gets 50 and 100.
        perShare = std::max(perShare, grow > 0 ? item.Size[axis] / grow : 0);
    }
    return length + shares * perShare;
}

void LayoutPass::Distribute(const Layout& parent, Items& items, int axis, float room, int columns) {
    if (parent.Flow == Flow::Grid) {
        PlaceInGrid(parent, items, axis, room, columns);
    } else if (RunsAlong(parent, axis)) {
        PlaceInLine(parent, items, axis, room);
    } else {
        // Across a row or column, and on both axes of a stack, each child has the whole room to
        // itself.
        for (Item& item : items)
            PlaceInCell(item, axis, parent.ChildAlign[axis], 0, room);
    }
}

void LayoutPass::PlaceInCell(Item& item, int axis, Align align, float start, float room) {
    const LayoutSettings& settings = item.Settings();
    align = settings.Place[axis].value_or(align);
    room -= item.Margins(axis);
    // A child's own Place of Stretch counts even where Stretches is false.
    const bool stretches = align == Align::Stretch && (settings.Stretches || settings.Place[axis]);
    // A fitting child that is too big shrinks under any alignment, though not below its minimum
    // size.
    const bool shrinks = item.Rules && item.Rules->fits_[axis] && item.Size[axis] > room;
    if (shrinks || (stretches && item.IsElastic(axis)))
        item.Size[axis] = item.Limited(axis, room);
    item.Offset[axis] = start + Before(settings.Margin, axis) + (room - item.Size[axis]) * ShareBefore(align);
}

void LayoutPass::PlaceInLine(const Layout& parent, Items& items, int axis, float room) {
    const auto spareRoom = [&] {
        float spare = room - Gaps(parent, axis, std::ssize(items));
        for (const Item& item : items)
            spare -= item.Outer(axis);
        return spare;
    };
    float shares = 0;
    for (Item& item : items) {
        shares += item.Settings().Grow;
        // Growing children start from nothing, so their content does not skew the shares. In a
        // room of 310 with two gaps of 10 and a fixed child of 90, 200 is left; Grow 1 and 3 turn
        // it into 50 and 150.
        if (item.Settings().Grow > 0)
            item.Size[axis] = 0;
    }
    const float toShare = spareRoom();
    for (Item& item : items) {
        if (item.Settings().Grow > 0)
            item.Size[axis] = item.Limited(axis, toShare * item.Settings().Grow / shares);
    }
    // Minimum sizes can push the line past the room again, so the spare room is counted anew. What
    // a maximum leaves unused is not shared out again but goes to the alignment below.
    Squeeze(items, axis, -spareRoom());

    const Align align = parent.ChildAlign[axis];
    const bool spreads = align == Align::Spread && items.size() > 1;
    const float spare = spareRoom();
    float at = spreads ? 0 : spare * ShareBefore(align);
    for (Item& item : items) {
        item.Offset[axis] = at + Before(item.Settings().Margin, axis);
        // Three spread children with 40 to spare get 20 more in each gap; a line that is too long
        // gets none.
        at += item.Outer(axis) + parent.Gap[axis] + (spreads ? std::max(spare, 0.0f) / (items.size() - 1) : 0);
    }
}

/// Takes the excess from the longest children first, so that a short label beside a long one stays whole.
void LayoutPass::Squeeze(Items& items, int axis, float excess) {
    // Twenty halvings narrow a range of 1000 to about 0.001.
    constexpr int Halvings = 20;
    if (excess <= Tolerance / 2)
        return;
    const auto cappedSize = [axis](const Item& item, float cap) {
        const bool yields = item.IsElastic(axis) || item.Settings().Grow > 0;
        return yields ? item.Limited(axis, std::min(item.Size[axis], cap)) : item.Size[axis];
    };
    // Searches for the cap on length that saves just enough. For children of 100 and 40 and an
    // excess of 30 it closes in on 70, and the shorter one keeps its 40. If even a cap of 0 saves
    // too little, low stays 0, the yielding children fall to their minimums and the line
    // overflows.
    float low = 0, high = Largest(items, axis);
    for (int i = 0; i < Halvings; ++i) {
        const float cap = (low + high) / 2;
        float saved = 0;
        for (const Item& item : items)
            saved += item.Size[axis] - cappedSize(item, cap);
        (saved >= excess ? low : high) = cap;
    }
    for (Item& item : items)
        item.Size[axis] = cappedSize(item, low);
}

void LayoutPass::PlaceInGrid(const Layout& parent, Items& items, int axis, float room, int columns) {
    const Align align = parent.ChildAlign[axis];
    const float spare = room - Needed(parent, items, axis, columns);
    float start = align == Align::Stretch ? 0 : std::max(spare, 0.0f) * ShareBefore(align);
    if (axis == 0) {
        // Three cells of 100 with gaps of 10 need 320. A room of 350 stretches them to 110, and
        // one of 290 narrows them to 90 under any alignment.
        const float cell = Largest(items, 0) + (align == Align::Stretch || spare < 0 ? spare / columns : 0);
        for (std::size_t i = 0; i < items.size(); ++i)
            PlaceInCell(items[i], 0, Align::Stretch, start + (i % columns) * (cell + parent.Gap.x), cell);
        return;
    }
    for (std::size_t first = 0; first < items.size(); first += columns) {
        const auto row = GridRow(std::span(items), first, columns);
        // Each row is as high as its tallest child; spare height moves the rows but does not
        // stretch them.
        const float height = Largest(row, 1);
        for (Item& item : row)
            PlaceInCell(item, 1, Align::Stretch, start, height);
        start += height + parent.Gap.y;
    }
}

// For nodes that no flow has placed: the root, floating children and those of a parent without a
// flow. Spanning axes are left to the anchors.
void LayoutPass::FitContent(const Item& item) const {
    if (!item.Rules)
        return;
    Node& node = *item.Owner;
    Vec2 size = node.Size(), delta = node.SizeDelta();
    if (!SpansAnchors(node, 0))
        size.x = delta.x = PreferredWidth(item);
    if (!SpansAnchors(node, 1))
        size.y = delta.y = PreferredHeight(item, size.x);
    item.Rules->given_ = size;
    node.SetSizeDelta(delta);
}

// Needs a Layout on the parent, which Arrange ensures: without one the flow is None.
void LayoutPass::PlaceChildren(const Item& parent) const {
    Layout& rules = *parent.Rules;
    const Vec2 size = parent.Owner->Size();
    const Vec2 room = size - Vec2(Both(rules.Padding, 0), Both(rules.Padding, 1));
    Items items = FlowingChildren(*parent.Owner);
    // SettleWidths runs first, as an argument, and leaves the widths, horizontal offsets and
    // preferred heights in items.
    Distribute(rules, items, 1, room.y, SettleWidths(rules, items, size.x));

    rules.overflows_ = false;
    for (const Item& item : items) {
        const Vec2 excess = glm::max(-item.Offset, item.Offset + item.Size - room);
        // Negative margins let a child stick out on purpose: a sum of -20 raises the limit from 1
        // to 21.
        for (int axis = 0; axis < 2; ++axis)
            rules.overflows_ |= excess[axis] > Tolerance - std::min(item.Margins(axis), 0.0f);

        Node& node = *item.Owner;
        // Offsets count downwards from the top, while the node's y axis points up.
        const Vec2 topLeft(rules.Padding.Left + item.Offset.x, -rules.Padding.Top - item.Offset.y);
        if (item.Rules)
            item.Rules->given_ = item.Size;
        node.SetAnchors({0, 1}, {0, 1});
        // Moves from the top left corner to the pivot: for a size of 100 by 40 and a centred
        // pivot, by (50, -20).
        node.SetAnchoredPosition(topLeft + item.Size * (node.Pivot() - Vec2(0, 1)));
        node.SetSizeDelta(item.Size);
    }
}

void LayoutPass::Arrange(const Item& item) const {
    Node& node = *item.Owner;
    const bool flows = item.Settings().Flow != Flow::None;
    if (flows)
        PlaceChildren(item);

    const auto needsLayout = [](const auto& child) { return child->LayoutIsStale && child->ActiveSelf(); };
    // Shared copies keep the children alive and the loop valid if a component changes the child
    // list in answer to a new size.
    std::vector<std::shared_ptr<Node>> stale;
    std::ranges::copy_if(node.Children(), std::back_inserter(stale), needsLayout);
    for (const auto& child : stale) {
        const Item childItem = Inspect(*child);
        // Children in the flow got their size from PlaceChildren, and fitting them again would
        // undo stretching and growing.
        if (!flows || childItem.Settings().Floating)
            FitContent(childItem);
        Arrange(childItem);
    }
    // A component that answers a new size with a change of content leaves its node stale, for the next pass.
    node.LayoutIsStale = std::ranges::any_of(node.Children(), needsLayout);
}

} // namespace engine
