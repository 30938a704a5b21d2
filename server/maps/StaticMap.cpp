/*
 * Draws a map picture around a point from shoreline data and returns it as PNG bytes.
 * DrawStaticMap projects each pixel row to a latitude, asks Coastlines for the ground levels along
 * it and keeps a mask of land (1) and water (0). SmoothShores rounds that mask first, because the
 * blurs taken from it afterwards serve as measures of nearness to the coast. Those blurs choose
 * each pixel's colour from the style's palette; grain and grid lines go on top, and Png encodes
 * the result.
 */
#include "server/maps/StaticMap.h"

#include <png.h>

#include <algorithm>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace server {
namespace {

using Rgb = std::array<float, 3>;

// Splits 0xRRGGBB into channels from 0 to 255. Colours stay on that scale as floats until the
// final bytes are written.
constexpr Rgb Hex(std::uint32_t colour) {
    return {static_cast<float>((colour >> 16) & 0xFF), static_cast<float>((colour >> 8) & 0xFF),
            static_cast<float>(colour & 0xFF)};
}

// The share is clamped, so callers may pass a ramp that runs below 0 or above 1 and get a plain
// end colour there.
Rgb Mix(const Rgb& a, const Rgb& b, float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    return {a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share, a[2] + (b[2] - a[2]) * share};
}

/// The colours of one style: the sea from shallow to deep, the beach, the land from its lit to its shaded side, the
/// coast's line and the grid's.
struct Palette {
    // PaletteOf fills these by position, so a change of order here must be made in each of its
    // lists too.
    Rgb Shallow, Deep, Beach, Land, LandShade, Coast, Grid;
    // A Grain or GridOpacity of 0 makes DrawStaticMap skip that step for the style.
    float CoastOpacity, GridOpacity, Grain;
    bool Beaches;
};

Palette PaletteOf(MapStyle style) {
    switch (style) {
    case MapStyle::roadmap:
        return {Hex(0x7FD0DA), Hex(0x3FB6C6), Hex(0xEBD9A6), Hex(0xF4E3C1), Hex(0xE9D3A8),
                Hex(0x3B2A1A), Hex(0xD9A441), 0.75f,         0.35f,         0,
                false};
    case MapStyle::terrain:
        return {Hex(0x3FB6C6), Hex(0x1F7FA3), Hex(0xEBD9A6),
                Hex(0x9CCB5E), Hex(0x6FA046), Hex(0x3B2A1A),
                Hex(0xFBF1DA), 0.7f,          0,
                0.04f,         true};
    case MapStyle::satellite:
        return {Hex(0x2C8FA8), Hex(0x134E6E), Hex(0xC9B88A),
                Hex(0x5E8F3A), Hex(0x3E6428), Hex(0x1E2A14),
                Hex(0xFFFFFF), 0.3f,          0,
                0.12f,         true};
    case MapStyle::hybrid:
        return {Hex(0x2C8FA8), Hex(0x134E6E), Hex(0xC9B88A), Hex(0x5E8F3A), Hex(0x3E6428), Hex(0xFBF1DA),
                Hex(0xFFFFFF), 0.8f,          0.45f,         0.12f,         true};
    }
    throw std::logic_error("no such style");
}

/// A running mean over a square, twice, which is close to a Gaussian blur and costs the same at any radius.
std::vector<float> Blurred(std::vector<float> values, int width, int height, int radius) {
    std::vector<float> line;
    // Takes an accessor that returns a reference, so the same code runs along rows and along
    // columns.
    const auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            // Running sums: line[k] is the sum of the first k values. They are complete before the
            // second loop overwrites the values, which is why the blur can work in place.
            line.assign(length + 1, 0);
            for (int k = 0; k < length; ++k)
                line[k + 1] = line[k] + at(i, k);
            for (int k = 0; k < length; ++k) {
                // The window is cut off at the picture's sides and divided by what is left of it.
                // With radius 2, the first value is the mean of 3 values rather than 5, so the
                // border does not fade towards 0.
                const int low = std::max(0, k - radius), high = std::min(length, k + radius + 1);
                at(i, k) = (line[high] - line[low]) / static_cast<float>(high - low);
            }
        }
    };
    for (int twice = 0; twice < 2; ++twice) {
        pass(height, width, [&](int y, int x) -> float& { return values[static_cast<std::size_t>(y) * width + x]; });
        pass(width, height, [&](int x, int y) -> float& { return values[static_cast<std::size_t>(y) * width + x]; });
    }
    return values;
}

/// The blur of a coarser copy, which costs a square of the factor less and looks the same for a wide radius, read back
/// at full size.
std::vector<float> BlurredCoarse(const std::vector<float>& values, int width, int height, int radius, int factor) {
    // Rounded up so that the last pixels have a cell: 10 pixels at factor 4 need 3 cells, since
    // pixel 9 falls in cell 2.
    const int coarseWidth = (width + factor - 1) / factor, coarseHeight = (height + factor - 1) / factor;
    std::vector<float> coarse(static_cast<std::size_t>(coarseWidth) * coarseHeight);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            coarse[static_cast<std::size_t>(y / factor) * coarseWidth + x / factor] +=
                values[static_cast<std::size_t>(y) * width + x] / static_cast<float>(factor * factor);
    }
    coarse = Blurred(std::move(coarse), coarseWidth, coarseHeight, std::max(1, radius / factor));
    std::vector<float> fine(values.size());
    for (int y = 0; y < height; ++y) {
        // Matches pixel centres to cell centres. At factor 4, row 5 gives 5.5 / 4 - 0.5 = 0.875,
        // mostly cell 1 with some of cell 0; row 0 gives -0.375 and is held at 0.
        const float cy = std::clamp((static_cast<float>(y) + 0.5f) / factor - 0.5f, 0.0f, coarseHeight - 1.0f);
        const int y0 = static_cast<int>(cy), y1 = std::min(y0 + 1, coarseHeight - 1);
        for (int x = 0; x < width; ++x) {
            const float cx = std::clamp((static_cast<float>(x) + 0.5f) / factor - 0.5f, 0.0f, coarseWidth - 1.0f);
            const int x0 = static_cast<int>(cx), x1 = std::min(x0 + 1, coarseWidth - 1);
            const auto at = [&](int row, int column) {
                return coarse[static_cast<std::size_t>(row) * coarseWidth + column];
            };
            const float top = at(y0, x0) + (at(y0, x1) - at(y0, x0)) * (cx - x0);
            const float bottom = at(y1, x0) + (at(y1, x1) - at(y1, x0)) * (cx - x0);
            fine[static_cast<std::size_t>(y) * width + x] = top + (bottom - top) * (cy - y0);
        }
    }
    return fine;
}

/// Small, fixed noise, so that the same place looks the same in every picture.
float Grain(std::int64_t x, std::int64_t y) {
    // Unsigned arithmetic, because these products overflow and must wrap; negative coordinates
    // convert in a defined way too.
    std::uint64_t h =
        static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    // Uses the low 16 bits, which the shifts above have mixed with the high ones, for a result
    // from -0.5 to 0.5.
    return static_cast<float>(h & 0xFFFF) / 65535.0f - 0.5f;
}

std::string Png(const std::vector<std::uint8_t>& rgb, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng cannot start");
    }
    std::string bytes;
    // libpng reports an error by jumping back to this point, where setjmp then returns non-zero.
    // It has to be set before the calls below, which may fail.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed");
    }
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The lowest level that still compresses: quicker to write, at the price of a larger picture.
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgb.data() + static_cast<std::size_t>(y) * width * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

char ResolutionFor(int zoom) {
    return zoom >= 10 ? 'f' : zoom >= 7 ? 'i' : zoom >= 4 ? 'l' : 'c';
}

} // namespace

void SmoothShores(std::vector<float>& land, int width, int height, double degreesPerPixel) {
    // Three quarters of a shoreline step, in pixels. At zoom 13 and scale 1 a pixel is about
    // 0.00017 degrees, which gives 7; at zoom 11 it gives 1, and the mask is left as it is.
    const int radius = static_cast<int>(0.75 * ShoreStepDegrees / degreesPerPixel);
    if (radius < 2)
        return;
    const std::vector<float> share = Blurred(land, width, height, radius);
    // The mask holds only 0 and 1 again afterwards; an exact half becomes water.
    for (std::size_t i = 0; i < land.size(); ++i)
        land[i] = share[i] > 0.5f ? 1.0f : 0.0f;
}

std::optional<std::string> DrawStaticMap(Coastlines& coastlines, const MapView& view) {
    ShoreBins* bins = coastlines.Bins(ResolutionFor(view.Zoom));
    if (!bins)
        return std::nullopt;
    const int width = view.Width * view.Scale;
    const int height = view.Height * view.Scale;
    const double world = 256.0 * std::pow(2.0, view.Zoom) * view.Scale;
    const double pi = std::numbers::pi;
    // The projection runs to infinity at the poles, so the centre is held within 85 degrees.
    const double latitude = std::clamp(view.Latitude, -85.0, 85.0) * pi / 180;
    const double centreX = (view.Longitude + 180) / 360 * world;
    const double centreY = (1 - std::log(std::tan(latitude) + 1 / std::cos(latitude)) / pi) / 2 * world;
    const double left = centreX - width / 2.0;
    const double top = centreY - height / 2.0;
    const double step = 360 / world;

    // The ground of each pixel: land is an odd level.
    std::vector<float> land(static_cast<std::size_t>(width) * height);
    std::vector<double> latitudes(height);
    std::vector<int> levels(width);
    for (int y = 0; y < height; ++y) {
        const double worldY = top + y + 0.5;
        // The inverse of the projection used for centreY, taken at the pixel's centre: half way
        // down the world gives latitude 0. The grid needs these latitudes again below.
        latitudes[y] = std::atan(std::sinh(pi * (1 - 2 * worldY / world))) * 180 / pi;
        Coastlines::LevelsAlong(*bins, latitudes[y], (left + 0.5) / world * 360 - 180, step, levels);
        for (int x = 0; x < width; ++x)
            land[static_cast<std::size_t>(y) * width + x] = levels[x] % 2 == 1 ? 1.0f : 0.0f;
    }

    // Has to come before the blurs, so that shading, beach and coast line follow the rounded
    // coast.
    SmoothShores(land, width, height, step);

    const Palette colours = PaletteOf(view.Style);
    const int reach = std::max(4, std::min(width, height) / 24);
    // Three widths for three uses: near for the depth of the sea and the relief of the land, edge
    // for the thin coast line, shore for the beach.
    const std::vector<float> near = BlurredCoarse(land, width, height, reach, 4);
    const std::vector<float> edge = Blurred(land, width, height, std::max(1, view.Scale));
    const std::vector<float> shore = BlurredCoarse(land, width, height, 7 * view.Scale, 2);
    // The grid's spacing: about a tenth of the picture, in whole steps of a hundredth, a tenth or a degree.
    const double span = width * step;
    // Grows through 0.01, 0.05, 0.1, 1 and 10 until at most 12 cells span the width. A span of
    // 0.88 degrees passes 0.01 and 0.05 and stops at 0.1, about 9 cells.
    double grid = 0.01;
    while (grid * 12 < span)
        grid *= grid < 0.1 ? (grid < 0.05 ? 5 : 2) : 10;

    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const bool isLand = land[i] > 0.5f;
            Rgb colour;
            if (isLand) {
                // Lit from the upper left.
                const std::size_t before = static_cast<std::size_t>(std::max(0, y - 2)) * width + std::max(0, x - 2);
                const std::size_t after =
                    static_cast<std::size_t>(std::min(height - 1, y + 2)) * width + std::min(width - 1, x + 2);
                // Positive where land increases towards the lower right, as on a north-west shore,
                // which lowers the share of shade. Far inland near is 1 and the slope 0, so the
                // colour is half way between Land and LandShade.
                const float slope = (near[after] - near[before]) * 6;
                colour = Mix(colours.Land, colours.LandShade, 0.5f - slope + (1 - near[i]) * 0.3f);
                // Fades in from nothing at a land share of 0.9 to full beach at 0.7.
                if (colours.Beaches && shore[i] < 0.9f)
                    colour = Mix(colour, colours.Beach, (0.9f - shore[i]) * 5);
            } else {
                // The root brings the shallow colour up quickly: a share of 0.25 gives 0.8, and
                // from about 0.39 the sea is fully shallow.
                colour = Mix(colours.Deep, colours.Shallow, std::sqrt(near[i]) * 1.6f);
                // The line is drawn on the water side only and reaches its full opacity at a share
                // of 0.4.
                if (edge[i] > 0.05f)
                    colour = Mix(colour, colours.Coast, colours.CoastOpacity * std::min(1.0f, edge[i] * 2.5f));
            }
            if (colours.Grain > 0) {
                // Counted in pixels of the world, not of the picture, so the grain stays with the
                // place when the view moves at the same zoom and scale. The divisions make patches
                // of 3 and 11 pixels.
                const auto wx = static_cast<std::int64_t>(left + x), wy = static_cast<std::int64_t>(top + y);
                const float grain = 1 + colours.Grain * (Grain(wx / 3, wy / 3) + 0.5f * Grain(wx / 11, wy / 11));
                for (float& channel : colour)
                    channel *= grain;
            }
            if (colours.GridOpacity > 0) {
                const double lon = (left + x + 0.5) / world * 360 - 180;
                // The distance to the nearest grid line, turned from degrees into pixels.
                const double dx = std::abs(lon / grid - std::round(lon / grid)) * grid / step;
                // The projection stretches latitude by 1 / cos, so a pixel covers fewer degrees
                // there: half as many at 60 degrees as at the equator.
                const double dy = std::abs(latitudes[y] / grid - std::round(latitudes[y] / grid)) * grid /
                                  (step * std::cos(latitudes[y] * pi / 180));
                if (dx < 0.75 * view.Scale || dy < 0.75 * view.Scale)
                    colour = Mix(colour, colours.Grid, colours.GridOpacity);
            }
            // Grain can lift a channel above 255, which must be clamped before the conversion to a
            // byte.
            for (int c = 0; c < 3; ++c)
                rgb[i * 3 + c] = static_cast<std::uint8_t>(std::clamp(colour[c], 0.0f, 255.0f));
        }
    }
    return Png(rgb, width, height);
}

} // namespace server
