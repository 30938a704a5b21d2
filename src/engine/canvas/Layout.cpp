/*
 * Turns a template's attributes into a node's layout rules, anchors and first size, and brings
 * stale layouts up to date on demand. Configure leaves two marks for LayoutPass: fits_, the axes
 * that follow the content, and given_, the size against which a later change from outside is
 * noticed. Rebuild arranges nothing itself; it picks the nodes to start from and runs passes on
 * each, outermost first.
 */
#include "engine/canvas/Layout.h"

#include "base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutPass.h"
#include "engine/scene/Attributes.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

/// A node that is resized may change the content again; after this many rounds the rest waits for the next frame.
constexpr int MostPasses = 3;

/// The anchors as a rectangle of fractions.
Rect ReadAnchors(const Attributes& attributes) {
    static const std::map<std::string, Rect> presets{
        {"top-left", {0, 1}},
        {"top", {0.5f, 1}},
        {"top-right", {1, 1}},
        {"left", {0, 0.5f}},
        {"center", {0.5f, 0.5f}},
        {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}},
        {"bottom", {0.5f, 0}},
        {"bottom-right", {1, 0}},
        {"top-fill", {0, 1, 1, 0}},
        {"middle-fill", {0, 0.5f, 1, 0}},
        {"bottom-fill", {0, 0, 1, 0}},
        {"left-fill", {0, 0, 0, 1}},
        {"center-fill", {0.5f, 0, 0, 1}},
        {"right-fill", {1, 0, 0, 1}},
        {"fill", {0, 0, 1, 1}},
    };
    // A missing attribute counts as "center"; text that names no preset is read as numbers.
    if (const auto preset = presets.find(attributes.GetText("anchor", "center")); preset != presets.end())
        return preset->second;
    const auto n = attributes.GetFloats("anchor");
    if (n.size() != 2 && n.size() != 4)
        throw std::runtime_error("an anchor is a name, two numbers or four");
    // Two numbers make both corners the same point. Four, such as 0.2, 0, 0.8 and 1, span the
    // middle 60% of the width and the full height.
    return Rect::Between({n[0], n[1]}, {n[n.size() - 2], n.back()});
}

std::array<std::optional<Align>, 2> ReadPlace(const Attributes& attributes) {
    std::array<std::optional<Align>, 2> place;
    for (const std::string& word : SplitWords(attributes.GetText("place"))) {
        if (!ParseAlign(word, 0) && !ParseAlign(word, 1))
            throw std::runtime_error("no place " + word);
        // The first word that fits an axis keeps it, and a word valid on both axes fills both. An
        // axis left empty follows the parent's ChildAlign.
        for (int axis = 0; axis < 2; ++axis)
            place[axis] = place[axis] ? place[axis] : ParseAlign(word, axis);
    }
    return place;
}

} // namespace

void Layout::Configure(const Attributes& attributes) {
    Flow = attributes.GetEnum("flow", Flow::None, NameCase::Lower);
    Padding = attributes.GetInsets("padding");
    Gap = attributes.GetVec2("gap");
    Columns = attributes.GetInt("columns");
    const bool isRow = Flow == Flow::Row;
    const bool fromTop = Flow == Flow::Column;
    ChildAlign = {ReadAlign(attributes, 0, isRow ? Align::Start : Align::Stretch),
                  ReadAlign(attributes, 1,
                            isRow     ? Align::Center
                            : fromTop ? Align::Start
                                      : Align::Stretch)};

    Floating = attributes.Has("anchor");
    Grow = attributes.GetFloat("grow");
    Stretches = attributes.GetBool("stretch", Stretches);
    Place = ReadPlace(attributes);
    Margin = attributes.GetInsets("margin");
    MinSize = {attributes.GetFloat("minWidth"), attributes.GetFloat("minHeight")};
    MaxSize = {attributes.GetFloat("maxWidth", MaxSize.x), attributes.GetFloat("maxHeight", MaxSize.y)};

    Node& node = GetNode();
    const Rect anchors = ReadAnchors(attributes);
    node.SetAnchors(anchors.Min(), anchors.Max());
    // The default pivot is the middle of the anchors, so "top-left" gives (0, 1) and hangs the
    // node by that corner.
    node.SetPivot(attributes.GetVec2("pivot", anchors.Center()));

    Vec2 size = attributes.GetVec2("size");
    Vec2 position = node.AnchoredPosition();
    const Vec2 low(Margin.Left, Margin.Bottom), both = low + Vec2(Margin.Right, Margin.Top);
    for (int axis = 0; axis < 2; ++axis) {
        const std::string_view name = axis == 0 ? "width" : "height";
        fits_[axis] = !attributes.Has(name) && !attributes.Has("size");
        size[axis] = attributes.GetFloat(name, size[axis]);
        const bool spans = anchors.Size()[axis] > 0;
        // With margins of 10 left and 30 right, a node anchored at 0 moves by 10, at 1 by -30 and
        // at 0.5 by -10. A spanning node is weighted by its pivot instead, which with the size of
        // -40 set below leaves 10 and 30 free.
        position[axis] += low[axis] - both[axis] * (spans ? node.Pivot() : anchors.Min())[axis];
        if (spans)
            size[axis] = -both[axis];
    }
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
    given_ = node.Size();
}

void Layout::Rebuild(Node& node) {
    // A pass nested in another would clear the running flag when it ends, while the outer one is
    // still at work.
    if (LayoutPass::IsRunning() || !node.IsAlive())
        return;
    auto* canvas = node.GetInParents<Canvas>();
    if (canvas)
        canvas->FitToScreen();

    // A pass leaves hidden branches alone, so each hidden node on the way down starts one of its own.
    const Node* top = canvas ? &canvas->GetNode() : &node;
    // Ordered from the top down, because an inner node's size can depend on the outer ones.
    std::vector<Node*> starts;
    for (Node* step = &node; step != top->Parent(); step = step->Parent()) {
        if (step == top || !step->ActiveSelf())
            starts.insert(starts.begin(), step);
    }
    for (Node* start : starts) {
        for (int pass = 0; pass < MostPasses && start->LayoutIsStale; ++pass)
            LayoutPass().Run(*start);
    }
}

} // namespace engine
