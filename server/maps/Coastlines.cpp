/*
 * Tells on which side of the coasts each pixel of a map's row lies, from netCDF files that divide
 * the world into bins. `Coastlines::Bins` opens a file once per process and falls back on the next
 * resolution. `ShoreBins::Bin` reads a bin when it is first asked for and sorts its edges into
 * horizontal bands. `LevelsAlong` starts from the level of a bin's corner and changes it at each
 * coast it crosses on the way to a pixel. One mutex guards the files opened so far, another the
 * bins read from a file.
 */
#include "server/maps/Coastlines.h"

#include "base/Format.h"
#include "base/Log.h"

#include <dlfcn.h>
#include <hdf5.h>
#include <netcdf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

namespace server {
namespace {

// A bin's width and height in the units of its points: 0 is the west or south side, 65535 the east
// or north side.
constexpr double Steps = 65535;
/// A segment that closes within its bin neither enters nor leaves it.
constexpr int Inside = 4;

/// Crossing a coast of that level leads from one side of it to the other.
int Across(int current, int level) {
    // A coast of level 1 turns 0 into 1 and 1 into 0; one of level 2 turns 1 into 2 and 2 into 1.
    return current == level ? level - 1 : level;
}

// Where a row of pixels meets an edge, in the bin's units, and the level of that coast.
struct Crossing {
    double X;
    int Level;
};

} // namespace

/// The data set's library, loaded when its first file is opened rather than with the process: the server reads the data
/// set only to draw a map, and the library brings six more of its own, for its storage format, its compression and
/// reading over the network.
struct NetcdfLibrary {
    // `decltype` takes just the types from the headers and does not refer to the functions, so
    // these fields create no need to link the library.
    decltype(&nc_open) Open;
    decltype(&nc_close) Close;
    decltype(&nc_get_vara_int) GetInts;
    decltype(&nc_get_vara_short) GetShorts;
    decltype(&nc_inq_varid) VariableId;
    decltype(&nc_inq_vardimid) VariableDimensions;
    decltype(&nc_inq_dimlen) DimensionLength;
    decltype(&nc_strerror) Error;
    decltype(&H5Eset_auto2) SetErrorReport;

    /// Throws when it cannot be loaded.
    static const NetcdfLibrary& Get() {
        // Initialized once, even when several threads arrive together. If `Load` throws, the next
        // call tries again.
        static const NetcdfLibrary library = Load();
        return library;
    }

private:
    static NetcdfLibrary Load() {
        // Kept for the rest of the process: the files opened through it are never closed.
        void* const handle = dlopen(TESSARA_NETCDF_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw std::runtime_error(base::Format("cannot load the data set's library: {0}", dlerror()));
        // The cast takes its type from the field and cannot compare it with the symbol, so each
        // name below must belong to its field.
        const auto find = [handle]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(handle, name));
            if (!function)
                throw std::runtime_error(base::Format("the data set's library lacks {0}", name));
        };
        NetcdfLibrary library{};
        find(library.Open, "nc_open");
        find(library.Close, "nc_close");
        find(library.GetInts, "nc_get_vara_int");
        find(library.GetShorts, "nc_get_vara_short");
        find(library.VariableId, "nc_inq_varid");
        find(library.VariableDimensions, "nc_inq_vardimid");
        find(library.DimensionLength, "nc_inq_dimlen");
        find(library.Error, "nc_strerror");
        // Of the storage format's library, which the data set's brings in.
        find(library.SetErrorReport, "H5Eset_auto2");
        return library;
    }
};

/// An open file of the data set, read by variable, whole or in part.
class NetcdfFile {
public:
    explicit NetcdfFile(const std::filesystem::path& file) : nc_(NetcdfLibrary::Get()) {
        // The library below reports on standard error what it only looks for, such as attributes the file lacks.
        nc_.SetErrorReport(H5E_DEFAULT, nullptr, nullptr);
        // If this throws, the destructor does not run, so a file that was not opened is not closed
        // either.
        Check(nc_.Open(file.c_str(), NC_NOWRITE, &id_));
    }
    ~NetcdfFile() { nc_.Close(id_); }
    NetcdfFile(const NetcdfFile&) = delete;
    NetcdfFile& operator=(const NetcdfFile&) = delete;

    int Scalar(const char* name) { return Ints(name, 0, 1).at(0); }

    std::vector<int> Ints(const char* name, std::size_t start = 0, std::optional<std::size_t> count = {}) {
        // A count left out means the length of the whole variable, which fits a start of 0.
        std::vector<int> values(count.value_or(Length(name)));
        if (!values.empty())
            Check(nc_.GetInts(id_, Variable(name), &start, std::array{values.size()}.data(), values.data()));
        return values;
    }

    std::vector<std::uint16_t> Shorts(const char* name, std::size_t start = 0, std::optional<std::size_t> count = {}) {
        std::vector<short> values(count.value_or(Length(name)));
        if (!values.empty())
            Check(nc_.GetShorts(id_, Variable(name), &start, std::array{values.size()}.data(), values.data()));
        // The library delivers signed numbers, and the conversion brings back the upper half of
        // the range: -1 becomes 65535.
        return {values.begin(), values.end()};
    }

private:
    int Variable(const char* name) {
        int variable = 0;
        Check(nc_.VariableId(id_, name, &variable));
        return variable;
    }

    std::size_t Length(const char* name) {
        // Has room for one dimension, so the variable may have no more than that. For a variable
        // without dimensions the 0 stays; `Scalar` gives a count of its own and does not use the
        // length found.
        int dimension = 0;
        Check(nc_.VariableDimensions(id_, Variable(name), &dimension));
        std::size_t length = 0;
        Check(nc_.DimensionLength(id_, dimension, &length));
        return length;
    }

    void Check(int result) const {
        if (result != NC_NOERR)
            throw std::runtime_error(nc_.Error(result));
    }

    const NetcdfLibrary& nc_;
    int id_ = 0;
};

ShoreBins::ShoreBins(const std::filesystem::path& file) : file_(std::make_unique<NetcdfFile>(file)) {
    // The file gives minutes: 120 of them are 2 degrees, which makes 180 bins around the globe.
    BinDegrees = file_->Scalar("Bin_size_in_minutes") / 60.0;
    BinsAcross = file_->Scalar("N_bins_in_360_longitude_range");
    BinsDown = file_->Scalar("N_bins_in_180_degree_latitude_range");
    firstSegment_ = file_->Ints("Id_of_first_segment_in_a_bin");
    for (const std::uint16_t count : file_->Shorts("N_segments_in_a_bin"))
        segmentCount_.push_back(count);
    for (const std::uint16_t corners : file_->Shorts("Embedded_node_levels_in_a_bin"))
        cornerLevels_.push_back(corners);
    // The cast comes first so that the product is not computed as an int.
    const auto count = static_cast<std::size_t>(BinsAcross) * BinsDown;
    // `Bin` looks into all three lists with one index, so each must cover the whole grid.
    if (BinDegrees <= 0 || firstSegment_.size() < count || segmentCount_.size() < count || cornerLevels_.size() < count)
        throw std::runtime_error("the bins are fewer than the grid");
}

// Defined here because destroying the `std::unique_ptr` needs the complete `NetcdfFile`.
ShoreBins::~ShoreBins() = default;

// Returns a bin, reading it if this is the first request. The lock is held while reading, so two
// threads neither read a bin twice nor use this file at once. The map holds pointers, so a
// returned bin stays in place when others are added.
const ShoreBin& ShoreBins::Bin(int row, int column) {
    // Rows count from the north: with 180 bins across, row 2 and column 5 give 365.
    const int index = row * BinsAcross + column;
    const std::scoped_lock lock(mutex_);
    if (const auto found = read_.find(index); found != read_.end())
        return *found->second;
    auto bin = std::make_unique<ShoreBin>();
    bin->CornerLevels = cornerLevels_.at(static_cast<std::size_t>(index));
    const auto segments = static_cast<std::size_t>(segmentCount_.at(static_cast<std::size_t>(index)));
    if (segments > 0) {
        const auto first = static_cast<std::size_t>(firstSegment_.at(static_cast<std::size_t>(index)));
        const std::vector<int> info = file_->Ints("Embedded_npts_levels_exit_entry_for_a_segment", first, segments);
        const std::vector<int> starts = file_->Ints("Id_of_first_point_in_a_segment", first, segments);
        const auto from = static_cast<std::size_t>(starts.front());
        // One read covers the points of all segments, which are expected to follow one another in
        // the file. If the first starts at 100 and the last at 140 with 25 points, it takes 100 up
        // to but not including 165.
        const auto to = static_cast<std::size_t>(starts.back()) + static_cast<std::size_t>(info.back() >> 9);
        const std::vector<std::uint16_t> x = file_->Shorts("Relative_longitude_from_SW_corner_of_bin", from, to - from);
        const std::vector<std::uint16_t> y = file_->Shorts("Relative_latitude_from_SW_corner_of_bin", from, to - from);
        for (std::size_t i = 0; i < segments; ++i) {
            // One number packs several: 12868 is 25 * 512 + 1 * 64 + 4, thus 25 points, level 1
            // and, by the 4 in the lowest three bits, a closed segment.
            const int side = (info[i] >> 6) & 7;
            ShoreSegment& segment = bin->Segments.emplace_back();
            // Levels above 4 mark ice shelves, which count as land.
            segment.Level = side > 4 ? 1 : side;
            segment.Closed = (info[i] & 7) == Inside;
            const auto start = static_cast<std::size_t>(starts[i]) - from;
            const auto points = static_cast<std::size_t>(info[i] >> 9);
            // Keeps the iterators below within the vectors; `y` was read with the same count as
            // `x`.
            if (start + points > x.size())
                throw std::runtime_error("a segment runs past the points");
            segment.X.assign(x.begin() + start, x.begin() + start + points);
            segment.Y.assign(y.begin() + start, y.begin() + start + points);
        }
    }
    // The added 1 keeps the highest point in the last band: with 16 bands of 4096, 65535 falls in
    // band 15.
    constexpr double BandHeight = (Steps + 1) / ShoreBin::Bands;
    for (const ShoreSegment& segment : bin->Segments) {
        const std::size_t points = segment.X.size();
        // For an empty segment `points - 1` would wrap around to a huge number.
        if (points == 0)
            continue;
        // An open segment that ends on the west side marks a coast met on the way up from the
        // south-west corner. An end in the corner itself, at Y 0, is left out.
        for (const std::size_t end : {std::size_t{0}, points - 1}) {
            if (!segment.Closed && segment.X[end] == 0 && segment.Y[end] > 0)
                bin->WestEnds.emplace_back(static_cast<float>(segment.Y[end]), segment.Level);
        }
        // A closed segment has one more edge, from its last point back to the first: four points
        // make four edges, or three when it is open.
        const std::size_t edges = segment.Closed ? points : points - 1;
        for (std::size_t k = 0; k < edges; ++k) {
            const std::size_t next = (k + 1) % points;
            const auto at = [](std::uint16_t step) { return static_cast<float>(step); };
            ShoreEdge edge{at(segment.X[k]), at(segment.Y[k]), at(segment.X[next]), at(segment.Y[next]), segment.Level};
            // A level edge crosses no row, and `LevelsAlong` would divide by its height of zero.
            if (edge.Y0 == edge.Y1)
                continue;
            // `LevelsAlong` expects Y0 to be the lower end, whichever way the coast runs.
            if (edge.Y0 > edge.Y1) {
                std::swap(edge.X0, edge.X1);
                std::swap(edge.Y0, edge.Y1);
            }
            // An edge goes into every band it touches, so that a row has to search one band alone.
            // With bands of 4096, an edge from 4000 to 9000 goes into 0, 1 and 2.
            const int low = static_cast<int>(edge.Y0 / BandHeight);
            const int high = std::min(static_cast<int>(edge.Y1 / BandHeight), ShoreBin::Bands - 1);
            for (int band = low; band <= high; ++band)
                bin->Edges[band].push_back(edge);
        }
    }
    // `LevelsAlong` stops at the first end that is not below its row, which needs them in order of
    // height.
    std::ranges::sort(bin->WestEnds);
    return *(read_[index] = std::move(bin));
}

// Tries the given resolution and then those after it in "fhilc": for 'h' these are h, i, l and c.
// Returns null when none of them opens or the letter is not in the list.
ShoreBins* Coastlines::Bins(char finest) {
    // By file; none for one that is missing or unsound.
    static std::mutex mutex;
    // Never closed: at the process's end the data set's library is gone before the statics.
    static auto& loaded = *new std::map<std::filesystem::path, std::unique_ptr<ShoreBins>>;
    const std::scoped_lock lock(mutex);
    constexpr std::string_view Resolutions = "fhilc";
    for (std::size_t i = Resolutions.find(finest); i < Resolutions.size(); ++i) {
        const auto file = folder_ / base::Format("binned_GSHHS_{0}.nc", std::string(1, Resolutions[i]));
        if (const auto found = loaded.find(file); found != loaded.end()) {
            // A null entry records an earlier failure, and the search goes on with the next
            // resolution.
            if (found->second)
                return found->second.get();
            continue;
        }
        try {
            return (loaded[file] = std::make_unique<ShoreBins>(file)).get();
        } catch (const std::exception& error) {
            // Remembered so that the file is not tried again and its error is logged once. A file
            // that does not exist is passed over without a message.
            loaded[file] = nullptr;
            if (std::filesystem::exists(file))
                base::Log::Error(base::Format("{0}: {1}", file.string(), error.what()));
        }
    }
    return nullptr;
}

// Fills `levels` from west to east, one bin after another. `step` is the degrees from one pixel to
// the next and must be positive, because crossings once passed are not looked at again.
void Coastlines::LevelsAlong(ShoreBins& bins, double latitude, double firstLongitude, double step,
                             std::vector<int>& levels) {
    const double size = bins.BinDegrees;
    // With bins of 2 degrees, latitude 51 lies in row 19, whose south side is at 50, so y is half
    // of 65535. The clamp brings the south pole, which would be row 90, into row 89.
    const int row = std::clamp(static_cast<int>(std::floor((90 - latitude) / size)), 0, bins.BinsDown - 1);
    const double south = 90 - (row + 1) * size;
    const double y = (latitude - south) / size * Steps;

    std::size_t pixel = 0;
    std::vector<Crossing> crossings;
    while (pixel < levels.size()) {
        const double longitude = firstLongitude + step * static_cast<double>(pixel);
        // The first remainder keeps the sign, so 360 is added and the remainder taken again: -9
        // becomes 351.
        const double wrapped = std::fmod(std::fmod(longitude, 360.0) + 360.0, 360.0);
        const int column = std::clamp(static_cast<int>(std::floor(wrapped / size)), 0, bins.BinsAcross - 1);
        // The bin's west side, counted like the pixels and not wrapped: for -9 in bins of 2
        // degrees, column 175 starts at 350 and `west` is -10. Pixels beyond the 180th or 0th
        // meridian thus need no special case.
        const double west = longitude - (wrapped - column * size);
        const ShoreBin& bin = bins.Bin(row, column);

        // Up the west side from the south-west corner, then east along the row.
        int level = (bin.CornerLevels >> 9) & 7;
        for (const auto& [endY, endLevel] : bin.WestEnds) {
            if (endY >= y)
                break;
            level = Across(level, endLevel);
        }
        crossings.clear();
        constexpr double BandHeight = (Steps + 1) / ShoreBin::Bands;
        // The band height must match the one in `ShoreBins::Bin`, or the row would search a band
        // without its edges.
        const int band = std::clamp(static_cast<int>(y / BandHeight), 0, ShoreBin::Bands - 1);
        for (const ShoreEdge& edge : bin.Edges[band]) {
            // Half open, so that a row through a point crosses one of its two edges.
            if (y < edge.Y0 || y >= edge.Y1)
                continue;
            // Interpolates along the edge: from (100, 0) to (300, 400), a row at 100 crosses at
            // 100 + 0.25 * 200 = 150.
            crossings.push_back({edge.X0 + (y - edge.Y0) / (edge.Y1 - edge.Y0) * (edge.X1 - edge.X0), edge.Level});
        }
        // The edges come in the order of their segments, but the walk below needs the crossings
        // from west to east.
        std::ranges::sort(crossings, {}, &Crossing::X);

        auto next = crossings.begin();
        while (pixel < levels.size()) {
            const double at = firstLongitude + step * static_cast<double>(pixel);
            const double x = (at - west) / size * Steps;
            // The pixel belongs to the next bin, so the outer loop looks that up and starts again
            // from its corner.
            if (x >= Steps)
                break;
            // All crossings up to the pixel count, and `next` keeps its place for the following
            // one. With coasts of level 1 at 10 and 20, pixels at 0, 15 and 30 that start from
            // level 0 get 0, 1 and 0.
            for (; next != crossings.end() && next->X <= x; ++next)
                level = Across(level, next->Level);
            levels[pixel++] = level;
        }
    }
}

} // namespace server
