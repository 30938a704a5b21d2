#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// One resolution of a binned shoreline data set: the world cut into square bins, each with the pieces of coast that
/// cross it and the kind of ground at its corners.
struct ShoreBins {
    double BinDegrees = 0;
    int BinsAcross = 0;
    int BinsDown = 0;
    std::vector<int> FirstSegment;
    std::vector<int> SegmentCount;
    /// Three bits a corner: north-west, north-east, south-east, south-west.
    std::vector<int> CornerLevels;
    /// The number of points, the level of the ground on the inner side, and the sides where it leaves and enters.
    std::vector<int> SegmentInfo;
    std::vector<int> FirstPoint;
    /// From the bin's south-west corner, in 65535ths of a bin.
    std::vector<std::uint16_t> PointX;
    std::vector<std::uint16_t> PointY;
};

/// Reads the shorelines of the geography data set from its folder, each resolution once for the whole process, when
/// first needed, since they never change and are large. Levels
/// are 0 for the sea, 1 for land, 2 for a lake, 3 for an island in a lake, 4 for a pond on such an island.
class Coastlines {
public:
    explicit Coastlines(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The finest resolution that the folder holds at or below the one asked for ('f', 'h', 'i', 'l', 'c'), or none.
    const ShoreBins* Bins(char finest);

    /// The level of the ground along one row of latitude, at each of the longitudes, which grow from west to east by
    /// the same step. Longitudes may run past 180 degrees.
    static void LevelsAlong(const ShoreBins& bins, double latitude, double firstLongitude, double step,
                            std::vector<int>& levels);

private:
    std::filesystem::path folder_;
};

} // namespace server
