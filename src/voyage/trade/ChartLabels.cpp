/*
 * Chooses places for names and ship tags beside pictures on the chart. Both methods get candidate
 * middles from Beside and let FirstFree score each candidate by the area it covers. Place also
 * counts the names it has already set, so the order of the labels affects the result.
 */
#include "voyage/trade/ChartLabels.h"

#include <array>
#include <functional>
#include <limits>

namespace game {
namespace {

float Covered(const Rect& a, const Rect& b) {
    if (!a.Overlaps(b))
        return 0;
    const Rect both = a.Intersection(b);
    return both.Width * both.Height;
}

// Areas are added up one by one, so a spot that lies under two rectangles counts twice.
float Covered(const Rect& here, std::span<const Rect> others) {
    float covered = 0;
    for (const Rect& other : others)
        covered += Covered(here, other);
    return covered;
}

/// The middles of the places beside a picture; y is up.
struct Places {
    // Beside fills these by position, so a change of order here needs the same change there.
    Vec2 Below, Above, Right, Left, RightBelow, LeftBelow, RightAbove, LeftAbove;
};

// For a picture from (0, 0) to (20, 20) and a size of 10 by 4, below has its middle at y -4, above
// at 24, right at x 27 and left at -7.
Places Beside(const Rect& picture, Vec2 size) {
    const Vec2 middle = picture.Center();
    const Vec2 half = size / 2.0f;
    const float below = picture.Y - ChartLabels::Gap - half.y;
    const float above = picture.Max().y + ChartLabels::Gap + half.y;
    const float right = picture.Max().x + ChartLabels::Gap + half.x;
    const float left = picture.X - ChartLabels::Gap - half.x;
    return {{middle.x, below}, {middle.x, above}, {right, middle.y}, {left, middle.y},
            {right, below},    {left, below},     {right, above},    {left, above}};
}

/// The first of the places, in their order, that covers nothing; where each covers something, the one that covers
/// least.
template <std::size_t N>
Rect FirstFree(const std::array<Vec2, N>& middles, Vec2 size, const std::function<float(const Rect&)>& covering) {
    Rect best;
    float least = std::numeric_limits<float>::max();
    for (const Vec2 middle : middles) {
        const Rect here = Rect::Between(middle - size / 2.0f, middle + size / 2.0f);
        const float covered = covering(here);
        // The strict comparison lets the earlier place win a tie. The first place is taken
        // whatever it covers, as least starts at the largest float.
        if (covered < least) {
            least = covered;
            best = here;
        }
        if (covered == 0)
            break;
    }
    return best;
}

} // namespace

std::vector<Rect> ChartLabels::Place(const std::vector<Label>& labels, const std::vector<Rect>& pictures) {
    std::vector<Rect> placed;
    placed.reserve(labels.size());
    for (const Label& label : labels) {
        const Places at = Beside(label.Picture, label.Size);
        // A label is measured against the names set before it and never moves them, so the labels
        // listed first get the better places.
        placed.push_back(FirstFree(
            std::array{at.Below, at.Above, at.Right, at.Left, at.RightBelow, at.LeftBelow, at.RightAbove, at.LeftAbove},
            label.Size, [&](const Rect& here) { return Covered(here, pictures) + Covered(here, placed); }));
    }
    return placed;
}

Rect ChartLabels::PlaceTag(const Rect& ship, Vec2 size, std::span<const Rect> names, std::span<const Rect> pictures) {
    // Covering 2 units of a name scores 200 and loses to covering 150 units of a picture, which
    // scores 150.
    constexpr float NameWeight = 100;
    const Places at = Beside(ship, size);
    return FirstFree(std::array{at.Above, at.Below, at.Right, at.Left}, size,
                     [&](const Rect& here) { return NameWeight * Covered(here, names) + Covered(here, pictures); });
}

} // namespace game
