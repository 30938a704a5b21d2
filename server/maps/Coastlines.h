#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace server {

class NetcdfFile;

/// One piece of coast in one bin, with the level of the ground on its inner side.
struct ShoreSegment {
    int Level = 0;
    /// It closes on itself inside the bin, rather than entering and leaving it.
    bool Closed = false;
    /// From the bin's south-west corner, in 65535ths of a bin.
    std::vector<std::uint16_t> X;
    std::vector<std::uint16_t> Y;
};

/// One stretch of coast between two points, from south to north.
struct ShoreEdge {
    float X0, Y0, X1, Y1;
    int Level;
};

/// One square of the world with the coasts that cross it.
struct ShoreBin {
    static constexpr int Bands = 256;

    /// Three bits a corner: north-west, north-east, south-east, south-west.
    int CornerLevels = 0;
    std::vector<ShoreSegment> Segments;
    /// The edges that reach into each horizontal band of the bin, so that a row looks only at those of its band.
    std::array<std::vector<ShoreEdge>, Bands> Edges;
    /// Where coasts meet the west side, from the south.
    std::vector<std::pair<float, int>> WestEnds;
};

/// One resolution of a binned shoreline data set: the world cut into square bins, each with the pieces of coast that
/// cross it and the kind of ground at its corners. A bin's coasts are read when first asked for.
class ShoreBins {
public:
    explicit ShoreBins(const std::filesystem::path& file);
    ~ShoreBins();

    const ShoreBin& Bin(int row, int column);

    double BinDegrees = 0;
    int BinsAcross = 0;
    int BinsDown = 0;

private:
    std::mutex mutex_;
    std::unique_ptr<NetcdfFile> file_;
    std::vector<int> firstSegment_;
    std::vector<int> segmentCount_;
    std::vector<int> cornerLevels_;
    std::map<int, std::unique_ptr<ShoreBin>> read_;
};

/// Reads the shorelines of the geography data set from its folder, each resolution once for the whole process, when
/// first needed, since they never change and are large. Levels are 0 for the sea, 1 for land, 2 for a lake, 3 for an
/// island in a lake, 4 for a pond on such an island.
class Coastlines {
public:
    explicit Coastlines(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The finest resolution that the folder holds at or below the one asked for ('f', 'h', 'i', 'l', 'c'), or none.
    ShoreBins* Bins(char finest);

    /// The level of the ground along one row of latitude, at each of the longitudes, which grow from west to east by
    /// the same step. Longitudes may run past 180 degrees.
    static void LevelsAlong(ShoreBins& bins, double latitude, double firstLongitude, double step,
                            std::vector<int>& levels);

private:
    std::filesystem::path folder_;
};

} // namespace server
