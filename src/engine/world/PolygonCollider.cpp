/*
 * Finds the polygons under a world point. Corners are kept in the node's local space, taken from
 * the template or else from the sprite. Contains and InnerPoint both rest on Crossings, which cuts
 * the outline with a horizontal line. Enabled colliders sit in a shared roster, which At searches.
 */
#include "engine/world/PolygonCollider.h"

#include "engine/scene/Attributes.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

Roster<PolygonCollider> roster;

// Sorted in descending order by At: the higher sorting order comes first, then the lower z.
std::pair<int, float> Nearness(const Handle<PolygonCollider>& collider) {
    const Node& node = collider->GetNode();
    const auto* renderer = node.Get<WorldRenderer>();
    return {renderer ? renderer->SortingOrder : 0, -node.Position().z};
}

} // namespace

REGISTER_COMPONENT(PolygonCollider);

void PolygonCollider::Configure(const Attributes& attributes) {
    const auto numbers = attributes.GetFloats("points");
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        Points.emplace_back(numbers[i], numbers[i + 1]);
}

void PolygonCollider::OnCreate() {
    if (const auto* renderer = GetNode().Get<SpriteRenderer>(); renderer && Points.empty())
        SetFromSprite(renderer->GetSprite());
}

void PolygonCollider::SetFromSprite(const SpritePtr& sprite) {
    Points.clear();
    if (!sprite)
        return;
    Points = sprite->Outline;
    if (const Vec2 min = sprite->Trim.Min(), max = sprite->Trim.Max(); Points.empty())
        Points = {min, {max.x, min.y}, max, {min.x, max.y}};
    // Makes the pivot the origin: a pivot of 0.5 and a size of 64 shift each point by -32.
    for (Vec2& point : Points)
        point -= sprite->Pivot * sprite->Size;
}

std::vector<float> PolygonCollider::Crossings(float y) const {
    std::vector<float> crossings;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const Vec2& a = Points[i];
        const Vec2& b = Points[i == 0 ? Points.size() - 1 : i - 1];
        // Only a strictly higher end counts as above. An outline passing through a corner at this
        // height is thus counted once, and a level edge is skipped, so the division is never by 0.
        if ((a.y > y) != (b.y > y))
            crossings.push_back(Lerp(a.x, b.x, (y - a.y) / (b.y - a.y)));
    }
    return crossings;
}

bool PolygonCollider::Contains(Vec2 worldPoint) const {
    const Vec2 point = GetNode().WorldToLocal(worldPoint);
    // Going right from a point inside, the outline is crossed an odd number of times.
    return std::ranges::count_if(Crossings(point.y), [&](float x) { return x > point.x; }) % 2 == 1;
}

// The mean of the corners can fall outside a concave shape, so only its height is kept, and x
// moves to the middle of the widest stretch inside. Sorted crossings pair up as entry and exit: 0,
// 2, 5 and 9 give the stretches 0 to 2 and 5 to 9, and x = 7. Without corners the result is the
// node's origin.
Vec2 PolygonCollider::InnerPoint() const {
    Vec2 point(0);
    for (const Vec2 corner : Points)
        point += corner / static_cast<float>(Points.size());
    std::vector<float> crossings = Crossings(point.y);
    std::ranges::sort(crossings);
    float widest = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        if (const float width = crossings[i + 1] - crossings[i]; width > widest) {
            widest = width;
            point.x = crossings[i] + width / 2;
        }
    }
    return GetNode().LocalToWorld()(point);
}

std::vector<Handle<PolygonCollider>> PolygonCollider::At(Vec2 worldPoint) {
    std::vector<Handle<PolygonCollider>> hits;
    for (PolygonCollider* collider : roster.Members()) {
        if (collider->Contains(worldPoint))
            hits.emplace_back(collider);
    }
    std::ranges::stable_sort(hits, std::greater(), Nearness);
    return hits;
}

void PolygonCollider::OnEnable() {
    roster.Join(*this);
}

void PolygonCollider::OnDisable() {
    roster.Leave(*this);
}

} // namespace engine
