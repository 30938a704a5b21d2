#include "town/buildings/PathTiles.h"

namespace game {

namespace {

/// To the neighbours, in the order of their bits.
constexpr std::array<std::array<std::int64_t, 2>, 4> Steps{{{-2, 0}, {2, 0}, {0, -2}, {0, 2}}};
constexpr std::array CourseByNeighbours{1, 2, 3, 6, 4, 10, 9, 15, 5, 8, 11, 14, 7, 13, 12, 16};

/// By course.
constexpr std::array<PathTiles::Look, 17> Looks{{
    {2},
    {1},
    {2, {1, -1}},
    {2, {-1, 1}},
    {2},
    {2, {-1, -1}},
    {3, {-1, 1}},
    {3},
    {4, {1, -1}},
    {4},
    {5},
    {5, {-1, 1}},
    {6, {-1, 1}},
    {6, {1, -1}},
    {6, {-1, -1}},
    {6},
    {7},
}};

/// This row is not flat, so it cannot be turned upside down: it has pictures of its own for those courses.
constexpr int UprightRow = 1901;

int UpsideDownVariant(int variant) {
    return 7 + variant / 2;
}

} // namespace

PathTiles::PathTiles(const std::vector<BuildingData*>& tiles) {
    for (const BuildingData* tile : tiles)
        places_.push_back({tile->TableIdx, tile->XPos, tile->YPos});
    std::ranges::sort(places_);
}

int PathTiles::CourseIdxOf(const BuildingData& tile) const {
    std::size_t matches = 0;
    unsigned neighbours = 0;
    for (unsigned side = 0; side < Steps.size(); ++side) {
        const Place place{tile.TableIdx, tile.XPos + Steps[side][0], tile.YPos + Steps[side][1]};
        const auto found = std::ranges::equal_range(places_, place);
        matches += found.size();
        neighbours |= found.empty() ? 0 : 1u << side;
    }
    return matches > Steps.size() ? 0 : CourseByNeighbours[neighbours];
}

PathTiles::Look PathTiles::LookOf(int tableIdx, int courseIdx) {
    if (courseIdx >= std::ssize(Looks))
        return {0};
    const Look look = Looks[std::max(courseIdx, 0)];
    if (tableIdx == UprightRow && look.Scale.y < 0)
        return {UpsideDownVariant(look.Variant), {look.Scale.x, 1}};
    return look;
}

} // namespace game
