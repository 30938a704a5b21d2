#pragma once

#include "core/Game.h"
#include "engine/Math.h"

#include <span>
#include <vector>

namespace game {

/// Where the names of the ports go on the sea chart: beside each port's picture, where they cover no picture and no
/// other name, so that every name can be read however close the ports lie.
class ChartLabels {
public:
    struct Label {
        /// The port's picture, which its name goes beside.
        Rect Picture;
        Vec2 Size{0};
    };

    /// The names' rectangles, in the order of the labels. Each takes the first free place of: below its picture
    /// (where a name is looked for first), above, right, left, then the four corners; where none is free, the place
    /// that covers least. Names placed earlier keep their place.
    static std::vector<Rect> Place(const std::vector<Label>& labels, const std::vector<Rect>& pictures);

    /// Where a ship's tag goes as it sails: above the ship, else below it, right or left of it, wherever it covers no
    /// port's name and no port's picture; where each covers something, the place that covers least, a name counting
    /// far more than a picture, so that the names stay readable.
    static Rect PlaceTag(const Rect& ship, Vec2 size, std::span<const Rect> names, std::span<const Rect> pictures);

    /// Room between a picture and its name.
    static constexpr float Gap = 2;
};

} // namespace game
