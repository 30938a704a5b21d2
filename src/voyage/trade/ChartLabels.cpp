#include "voyage/trade/ChartLabels.h"

#include <array>
#include <limits>

namespace game {
namespace {

float Covered(const Rect& a, const Rect& b) {
    if (!a.Overlaps(b))
        return 0;
    const Rect both = a.Intersection(b);
    return both.Width * both.Height;
}

/// The places beside a picture, in the order they are tried; y is up.
std::array<Vec2, 8> Places(const Rect& picture, Vec2 size) {
    const Vec2 middle = picture.Center();
    const Vec2 half = size / 2.0f;
    const float below = picture.Y - ChartLabels::Gap - half.y;
    const float above = picture.Max().y + ChartLabels::Gap + half.y;
    const float right = picture.Max().x + ChartLabels::Gap + half.x;
    const float left = picture.X - ChartLabels::Gap - half.x;
    return {Vec2(middle.x, below), Vec2(middle.x, above), Vec2(right, middle.y), Vec2(left, middle.y),
            Vec2(right, below),    Vec2(left, below),     Vec2(right, above),    Vec2(left, above)};
}

} // namespace

std::vector<Rect> ChartLabels::Place(const std::vector<Label>& labels, const std::vector<Rect>& pictures) {
    std::vector<Rect> placed;
    placed.reserve(labels.size());
    for (const Label& label : labels) {
        Rect best;
        float least = std::numeric_limits<float>::max();
        for (const Vec2 middle : Places(label.Picture, label.Size)) {
            const Rect here = Rect::Between(middle - label.Size / 2.0f, middle + label.Size / 2.0f);
            float covered = 0;
            for (const Rect& picture : pictures)
                covered += Covered(here, picture);
            for (const Rect& name : placed)
                covered += Covered(here, name);
            if (covered < least) {
                least = covered;
                best = here;
            }
            if (covered == 0)
                break;
        }
        placed.push_back(best);
    }
    return placed;
}

} // namespace game
