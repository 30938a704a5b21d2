#include "server/maps/Coastlines.h"

#include "base/Format.h"
#include "base/Log.h"

#include <hdf5.h>
#include <netcdf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

namespace server {
namespace {

constexpr double Steps = 65535;
/// A segment that closes within its bin neither enters nor leaves it.
constexpr int Inside = 4;

class NetcdfFile {
public:
    explicit NetcdfFile(const std::filesystem::path& file) { Check(nc_open(file.c_str(), NC_NOWRITE, &id_)); }
    ~NetcdfFile() { nc_close(id_); }
    NetcdfFile(const NetcdfFile&) = delete;
    NetcdfFile& operator=(const NetcdfFile&) = delete;

    int Scalar(const char* name) { return Ints(name).at(0); }

    std::vector<int> Ints(const char* name) {
        std::vector<int> values(Length(name));
        Check(nc_get_var_int(id_, Variable(name), values.data()));
        return values;
    }

    std::vector<std::uint16_t> Shorts(const char* name) {
        std::vector<short> values(Length(name));
        Check(nc_get_var_short(id_, Variable(name), values.data()));
        return {values.begin(), values.end()};
    }

private:
    int Variable(const char* name) {
        int variable = 0;
        Check(nc_inq_varid(id_, name, &variable));
        return variable;
    }

    std::size_t Length(const char* name) {
        int dimension = 0;
        Check(nc_inq_vardimid(id_, Variable(name), &dimension));
        std::size_t length = 0;
        Check(nc_inq_dimlen(id_, dimension, &length));
        return length;
    }

    static void Check(int result) {
        if (result != NC_NOERR)
            throw std::runtime_error(nc_strerror(result));
    }

    int id_ = 0;
};

std::unique_ptr<ShoreBins> Load(const std::filesystem::path& file) {
    NetcdfFile data(file);
    auto bins = std::make_unique<ShoreBins>();
    bins->BinDegrees = data.Scalar("Bin_size_in_minutes") / 60.0;
    bins->BinsAcross = data.Scalar("N_bins_in_360_longitude_range");
    bins->BinsDown = data.Scalar("N_bins_in_180_degree_latitude_range");
    bins->FirstSegment = data.Ints("Id_of_first_segment_in_a_bin");
    for (const std::uint16_t count : data.Shorts("N_segments_in_a_bin"))
        bins->SegmentCount.push_back(count);
    for (const std::uint16_t corners : data.Shorts("Embedded_node_levels_in_a_bin"))
        bins->CornerLevels.push_back(corners);
    bins->SegmentInfo = data.Ints("Embedded_npts_levels_exit_entry_for_a_segment");
    bins->FirstPoint = data.Ints("Id_of_first_point_in_a_segment");
    bins->PointX = data.Shorts("Relative_longitude_from_SW_corner_of_bin");
    bins->PointY = data.Shorts("Relative_latitude_from_SW_corner_of_bin");
    const auto count = static_cast<std::size_t>(bins->BinsAcross) * bins->BinsDown;
    if (bins->FirstSegment.size() < count || bins->SegmentCount.size() < count || bins->CornerLevels.size() < count)
        throw std::runtime_error("the bins are fewer than the grid");
    return bins;
}

/// Crossing a coast of that level leads from one side of it to the other.
int Across(int current, int level) {
    return current == level ? level - 1 : level;
}

struct Crossing {
    double X;
    int Level;
};

} // namespace

const ShoreBins* Coastlines::Bins(char finest) {
    // By file; none for one that is missing or unsound.
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::unique_ptr<ShoreBins>> loaded;
    const std::scoped_lock lock(mutex);
    constexpr std::string_view Resolutions = "fhilc";
    for (std::size_t i = Resolutions.find(finest); i < Resolutions.size(); ++i) {
        const auto file = folder_ / base::Format("binned_GSHHS_{0}.nc", std::string(1, Resolutions[i]));
        if (const auto found = loaded.find(file); found != loaded.end()) {
            if (found->second)
                return found->second.get();
            continue;
        }
        try {
            return (loaded[file] = Load(file)).get();
        } catch (const std::exception& error) {
            loaded[file] = nullptr;
            if (std::filesystem::exists(file))
                base::Log::Error(base::Format("{0}: {1}", file.string(), error.what()));
        }
    }
    return nullptr;
}

void Coastlines::LevelsAlong(const ShoreBins& bins, double latitude, double firstLongitude, double step,
                             std::vector<int>& levels) {
    const double size = bins.BinDegrees;
    const int row = std::clamp(static_cast<int>(std::floor((90 - latitude) / size)), 0, bins.BinsDown - 1);
    const double south = 90 - (row + 1) * size;
    const double y = (latitude - south) / size * Steps;

    std::size_t pixel = 0;
    std::vector<Crossing> crossings;
    while (pixel < levels.size()) {
        const double longitude = firstLongitude + step * static_cast<double>(pixel);
        const double wrapped = std::fmod(std::fmod(longitude, 360.0) + 360.0, 360.0);
        const int column = std::clamp(static_cast<int>(std::floor(wrapped / size)), 0, bins.BinsAcross - 1);
        const double west = longitude - (wrapped - column * size);
        const std::size_t bin = static_cast<std::size_t>(row) * bins.BinsAcross + column;

        // Up the west side from the south-west corner, then east along the row.
        int level = (bins.CornerLevels[bin] >> 9) & 7;
        crossings.clear();
        const int first = bins.FirstSegment[bin];
        for (int segment = first; segment < first + bins.SegmentCount[bin]; ++segment) {
            const int info = bins.SegmentInfo.at(static_cast<std::size_t>(segment));
            const int points = info >> 9;
            const int side = (info >> 6) & 7;
            const bool closed = (info & 7) == Inside;
            // Levels above 4 mark ice shelves, which count as land.
            const int segmentLevel = side > 4 ? 1 : side;
            const auto start = static_cast<std::size_t>(bins.FirstPoint.at(static_cast<std::size_t>(segment)));
            for (const std::size_t end : {start, start + points - 1}) {
                if (!closed && points > 0 && bins.PointX.at(end) == 0 && bins.PointY.at(end) > 0 &&
                    bins.PointY.at(end) < y)
                    level = Across(level, segmentLevel);
            }
            const int edges = closed ? points : points - 1;
            for (int k = 0; k < edges; ++k) {
                const std::size_t a = start + k;
                const std::size_t b = start + (k + 1) % points;
                const double y0 = bins.PointY.at(a), y1 = bins.PointY.at(b);
                if ((y0 <= y) == (y1 <= y))
                    continue;
                const double x0 = bins.PointX.at(a), x1 = bins.PointX.at(b);
                crossings.push_back({x0 + (y - y0) / (y1 - y0) * (x1 - x0), segmentLevel});
            }
        }
        std::ranges::sort(crossings, {}, &Crossing::X);

        auto next = crossings.begin();
        while (pixel < levels.size()) {
            const double at = firstLongitude + step * static_cast<double>(pixel);
            const double x = (at - west) / size * Steps;
            if (x >= Steps)
                break;
            for (; next != crossings.end() && next->X <= x; ++next)
                level = Across(level, next->Level);
            levels[pixel++] = level;
        }
    }
}

} // namespace server
