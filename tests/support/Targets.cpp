/*
 * Finds the object that a test means and works out a point of the screen where a touch reaches it,
 * or the reason why none does. AimAt gathers the candidates and chooses the check by whether a
 * node lies under a canvas: canvas nodes are tried at the centre of their visible part, world
 * objects at several spots of their collider. Nothing is kept between calls, so an aim holds only
 * for the scene as it was at that moment.
 */
#include "tests/support/Targets.h"

#include "base/Format.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/host/Screen.h"
#include "engine/overlay/Overlay.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/PolygonCollider.h"

namespace drive {
namespace {

// Visits parents before their children, but not the starting node itself. An inactive child hides
// its whole subtree, even children that are active themselves.
void VisitActive(const Node& node, const std::function<void(const Node&, int depth)>& visit, int depth = 0) {
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) {
            visit(*child, depth);
            VisitActive(*child, visit, depth + 1);
        }
    }
}

// Matches a path from its last part upwards, and levels may be skipped: "A/C" fits a C that lies
// under B under A.
bool HasName(const Node& node, std::string_view name) {
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos || node.Name != name.substr(slash + 1))
        return node.Name == name;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (HasName(*above, name.substr(0, slash)))
            return true;
    }
    return false;
}

Rect ScreenRect() {
    return Rect::Between(Vec2(0), Screen::Get().Size());
}

/// The part of the screen that a node of the canvas shows on.
Rect ShownRect(const Node& node) {
    const PaintState state = Canvas::StateOf(node);
    return state.Tint.A > 0 ? node.WorldRect().Intersection(state.Visible) : Rect();
}

/// Compares as the canvases are drawn: later is in front.
std::vector<int> DrawingOrder(const Node& node) {
    std::vector<int> order;
    // Builds the path of sibling indices from the root down, with the canvas's order put in front
    // afterwards. As lists, [0, 2, 1] is in front of [0, 1, 5], and a child is in front of its
    // parent, whose list is the beginning of its own.
    for (const Node* step = &node; step; step = step->Parent())
        order.insert(order.begin(), step->SiblingIndex());
    order.insert(order.begin(), node.GetInParents<Canvas>()->Order);
    return order;
}

Aim AimOnCanvas(const Node& node) {
    const Rect shown = ShownRect(node);
    if (shown.IsEmpty())
        return {.Obstacle = "it is out of sight"};
    const Node* hit = EventSystem::Raycast(shown.Center());
    // A hit on the node's own child still touches the node, and a hit that is drawn behind it
    // covers nothing.
    if (hit && !hit->IsWithin(node) && DrawingOrder(*hit) > DrawingOrder(node))
        return {.Obstacle = "it is covered by " + hit->Path()};
    return {.Point = shown.Center()};
}

const Camera* WorldCamera() {
    for (const View* view : View::All()) {
        if (const auto* camera = dynamic_cast<const Camera*>(view); camera && camera->Layer == 0)
            return camera;
    }
    return nullptr;
}

Aim AimInWorld(const Node& node) {
    const Camera* camera = WorldCamera();
    const auto* collider = node.GetInChildren<PolygonCollider>();
    if (!camera || !collider || collider->Points.empty())
        return {.Obstacle = "it has no shape to touch"};

    // Its middle may be hidden while a side is not.
    const Vec2 middle = collider->InnerPoint();
    std::vector<Vec2> spots{middle};
    // Each corner is pulled in towards the middle, so that the spot is not on the very edge: with
    // the middle at 0, 0 and a corner at 10, 0 it is 6, 0.
    for (const Vec2 corner : collider->Points)
        spots.push_back(Lerp(middle, collider->GetNode().LocalToWorld()(corner), 0.6f));
    Aim aim{.Obstacle = "it is out of sight"};
    for (const Vec2 spot : spots) {
        const Vec2 point = camera->WorldToScreen(spot);
        const auto hits = PolygonCollider::At(spot);
        // A spot of a concave shape can lie outside the shape, where there may be no collider at
        // all.
        if (!ScreenRect().Contains(point) || hits.empty())
            continue;
        const Node* cover = EventSystem::Raycast(point);
        // The canvas lies over the world, so a touch reaches the collider only if no canvas node
        // takes it and the collider is the first one at that spot.
        if (!cover && hits.front() == collider)
            return {.Point = point};
        aim.Obstacle = "it is covered by " + (cover ? *cover : hits.front()->GetNode()).Path();
    }
    return aim;
}

// Must not be called for a point, for which the last std::get would throw; AimAt has answered
// points before it comes here.
std::vector<const Node*> Candidates(const Target& target) {
    std::vector<const Node*> nodes;
    if (const auto* name = std::get_if<std::string>(&target.What)) {
        VisitActive(Scene::Get().Root(), [&](const Node& node, int) {
            if (HasName(node, *name))
                nodes.push_back(&node);
        });
    } else if (const auto* label = std::get_if<Label>(&target.What)) {
        for (const Text* text : VisibleLabels()) {
            if (text->PlainText() == label->Text)
                nodes.push_back(&text->GetNode());
        }
    } else if (const Node* node = std::get<Handle<const Node>>(target.What); node && node->ActiveInHierarchy()) {
        nodes.push_back(node);
    }
    return nodes;
}

} // namespace

std::string Target::ToString() const {
    if (const auto* label = std::get_if<Label>(&What))
        return '"' + label->Text + '"';
    // Prints y as counted from the top: on a screen 720 high, a point with y 700 reads as 20.
    if (const auto* point = std::get_if<Vec2>(&What))
        return Format("{0} {1}", point->x, Screen::Get().Size().y - point->y);
    if (const auto* node = std::get_if<Handle<const Node>>(&What))
        return *node ? (*node)->Path() : "a destroyed object";
    return std::get<std::string>(What);
}

Aim AimAt(const Target& target) {
    if (const auto* point = std::get_if<Vec2>(&target.What))
        return ScreenRect().Contains(*point) ? Aim{.Point = *point} : Aim{.Obstacle = "it is outside the window"};
    if (const auto* label = std::get_if<Label>(&target.What)) {
        // Captions of the overlay are tried before the labels of the scene, and without a check
        // for cover.
        for (const Overlay::Item& item : Overlay::VisibleItems()) {
            if (item.Caption == label->Text)
                return {.Point = item.Area.Center()};
        }
    }
    // If no candidate can be touched, the obstacle and node of the last one tried are what the
    // caller gets.
    Aim aim{.Obstacle = "nothing like it is shown"};
    for (const Node* node : Candidates(target)) {
        aim = node->GetInParents<Canvas>() ? AimOnCanvas(*node) : AimInWorld(*node);
        aim.Found = node;
        if (aim.Point)
            break;
    }
    return aim;
}

std::vector<const Text*> VisibleLabels() {
    std::vector<const Text*> labels;
    VisitActive(Scene::Get().Root(), [&](const Node& node, int) {
        const Text* text = node.Get<Text>();
        if (text && text->Enabled() && !text->PlainText().empty() && text->Color.A > 0 && !ShownRect(node).IsEmpty())
            labels.push_back(text);
    });
    return labels;
}

std::string DescribeTree() {
    std::string tree;
    VisitActive(Scene::Get().Root(), [&](const Node& node, int depth) {
        tree += std::string(2 * static_cast<std::size_t>(depth), ' ') + node.Name;
        if (const Rect rect = node.WorldRect(); !rect.IsEmpty()) {
            // Gives the upper left corner, with y counted from the top as in Target::ToString,
            // then the size.
            tree += Format("  {0:0} {1:0} {2:0}x{3:0}", rect.X, Screen::Get().Size().y - rect.Max().y, rect.Width,
                           rect.Height);
        }
        tree += '\n';
    });
    return tree;
}

} // namespace drive
