#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// A page is cleared, read and shrunk this many rows at a time, so that no page-sized buffer of pixels is made.
constexpr int StripRows = 64;

/// Rows (y from the top, their count, their pixels) read from a picture; false to stop reading.
using StripSink = std::function<bool(int y, int rows, const std::uint8_t* pixels)>;

/// Takes a picture's rows one by one, top first, and hands on strips of rows of the same picture at a size no larger,
/// each pixel the average of what it covers. Colours are weighed by their opacity, so that the clear parts of a picture
/// do not darken its edges.
class Shrinker {
public:
    Shrinker(int width, int height, int toWidth, int toHeight, StripSink sink);

    /// The next row, `4 * width` bytes. False once the sink has stopped taking rows.
    bool Take(const std::uint8_t* pixels);

private:
    /// A pixel's four channels, summed at once.
    using Sum = float __attribute__((vector_size(16)));
    using Whole = std::int32_t __attribute__((vector_size(16)));

    /// Turns the target row gathered so far into pixels, and starts the next.
    bool Emit();
    /// Gathers a row of the picture at its new size, and hands on each full strip and the last.
    bool Hand(const std::uint8_t* pixels);

    struct Share {
        int Column;
        float Left;
    };

    int width_, toWidth_, toHeight_;
    double across_, down_;
    StripSink sink_;
    std::vector<std::uint8_t> strip_;
    int inStrip_ = 0, handed_ = 0, taken_ = 0;
    /// For each column of the picture, the target column it falls in and its share of it, the rest of it falling in
    /// the one after.
    std::vector<Share> columns_;
    std::vector<Sum> row_, here_, next_;
    std::vector<std::uint8_t> emitted_;
};

} // namespace engine
