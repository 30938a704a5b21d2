#include "engine/canvas/Canvas.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/host/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Attributes.h"

#include <ranges>

namespace engine {
namespace {

/// How far, in its own units, the contents of a template may reach beyond its root, and a label beyond its node.
constexpr float TemplateReach = 400;
constexpr float LabelReach = 60;

struct Parts {
    Graphic* Shown = nullptr;
    bool BlocksPointer = false;
};

/// Lets the node's parts change the state, and tells what they are.
Parts Enter(const Node& node, PaintState& state) {
    Parts parts;
    for (const auto& component : node.Components()) {
        CanvasPart* part = component->AsCanvasPart();
        if (!part)
            continue;
        parts.BlocksPointer |= part->BlocksPointer();
        if (!part->Enabled())
            continue;
        part->Modify(state);
        if (Graphic* graphic = part->AsGraphic())
            parts.Shown = graphic;
    }
    return parts;
}

bool IsInView(const Node& node, float reach, const PaintState& state) {
    const Rect rect = node.LocalRect();
    return node.LocalToWorld()(Rect::Between(rect.Min() - reach, rect.Max() + reach)).Overlaps(state.Visible);
}

class Painter {
public:
    explicit Painter(DrawList& list) : list_(list) {}

    void Paint(const Node& node, PaintState state) {
        if (!node.ActiveSelf() || (!node.Source.empty() && !IsInView(node, TemplateReach, state)))
            return;
        const bool textWasOnTop = state.TextOnTop;
        Graphic* graphic = Enter(node, state).Shown;
        if (state.Tint.A <= 0 || state.Visible.IsEmpty())
            return;

        if (graphic && graphic->IsText() && state.TextOnTop)
            heldBack_.emplace_back(graphic, state);
        else if (graphic)
            Draw(*graphic, state);
        // A layer may hold thousands of children, most of them hidden: each is asked for some steps before it is
        // reached, so that many wait for memory at once.
        constexpr std::size_t Ahead = 8;
        const auto& children = node.Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + Ahead < children.size())
                __builtin_prefetch(&children[i + Ahead]->Source);
            Paint(*children[i], state);
        }
        if (state.TextOnTop && !textWasOnTop) {
            for (const auto& [label, itsState] : std::exchange(heldBack_, {}))
                Draw(*label, itsState);
        }
    }

private:
    void Draw(Graphic& graphic, const PaintState& state) {
        if (state.Tint.A * graphic.Color.A <= 0 ||
            !IsInView(graphic.GetNode(), graphic.IsText() ? LabelReach : 0, state))
            return;
        list_.SetClip(state.Clipped ? std::optional(state.Visible) : std::nullopt);
        if (Covers(graphic, state))
            list_.Cover();
        graphic.Draw(list_, state);
    }

    /// Whether the graphic hides the whole screen, and all that was drawn before it with it.
    static bool Covers(const Graphic& graphic, const PaintState& state) {
        if (state.Clipped || state.Tint.A < 1 || graphic.Color.A < 1)
            return false;
        const Node& node = graphic.GetNode();
        const Affine toScreen = node.LocalToWorld();
        // Turned, it leaves corners of the screen uncovered; shrunk, as while it scales in, its edges.
        if (toScreen.B != 0 || toScreen.C != 0)
            return false;
        const Rect covered = toScreen(graphic.OpaqueRect());
        const Vec2 screen = Screen::Get().Size();
        return covered.X <= 0 && covered.Y <= 0 && covered.Max().x >= screen.x && covered.Max().y >= screen.y;
    }

    DrawList& list_;
    std::vector<std::pair<Graphic*, PaintState>> heldBack_;
};

Node* Hit(Node& node, Vec2 point, PaintState state) {
    if (!node.ActiveSelf())
        return nullptr;
    const Parts parts = Enter(node, state);
    if (!state.TakesPointer || !state.Visible.Contains(point))
        return nullptr;
    for (const auto& child : node.Children() | std::views::reverse) {
        if (Node* hit = Hit(*child, point, state))
            return hit;
    }
    // The bounds come first: a node scaled to nothing maps every point to its origin.
    const bool isHit =
        parts.BlocksPointer && node.WorldRect().Contains(point) && node.LocalRect().Contains(node.WorldToLocal(point));
    return isHit ? &node : nullptr;
}

PaintState WholeScreen(float scale) {
    return {.Visible = Rect::Between({}, Screen::Get().Size()), .CanvasScale = scale};
}

} // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Configure(const Attributes& attributes) {
    Order = attributes.GetInt("order", Order);
    ReferenceSize = attributes.GetVec2("referenceSize", ReferenceSize);
    ConstantPixelSize = attributes.GetBool("constantPixelSize", ConstantPixelSize);
    if (attributes.Has("match"))
        Match = attributes.GetFloat("match");
}

float Canvas::ScaleFactor() const {
    if (ConstantPixelSize)
        return 1;
    if (!Match)
        return FitScale(Screen::Get().Size(), ReferenceSize);
    const Vec2 ratio = glm::max(Screen::Get().Size(), Vec2(1)) / ReferenceSize;
    return std::pow(ratio.x, 1 - *Match) * std::pow(ratio.y, *Match);
}

float Canvas::FitScale(Vec2 screen, Vec2 reference) {
    const Vec2 ratio = glm::max(screen, Vec2(1)) / reference;
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
    const Vec2 screen = Screen::Get().Size();
    const float scale = ScaleFactor();
    GetNode().SetLocalScale(scale);
    GetNode().SetAnchoredPosition(screen * GetNode().Pivot());
    GetNode().SetSize(screen / scale);
}

void Canvas::Prepare() {
    Layout::Rebuild(GetNode());
}

void Canvas::Draw(DrawList& list) {
    list.SetDetail(ScaleFactor());
    Painter(list).Paint(GetNode(), WholeScreen(ScaleFactor()));
    list.SetClip(std::nullopt);
}

Node* Canvas::Raycast(Vec2 point) const {
    return Hit(GetNode(), point, WholeScreen(ScaleFactor()));
}

PaintState Canvas::StateOf(const Node& node) {
    const auto* canvas = node.Get<Canvas>();
    PaintState state =
        canvas || !node.Parent() ? WholeScreen(canvas ? canvas->ScaleFactor() : 1) : StateOf(*node.Parent());
    Enter(node, state);
    return state;
}

} // namespace engine
