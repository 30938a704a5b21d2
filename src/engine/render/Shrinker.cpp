/*
 * Shrinks a picture by averaging areas, one source row at a time. `Take` spreads a row over the
 * target columns in `row_`, then over the target row being filled, `here_`, and the one below it,
 * `next_`. `Emit` turns the sums into bytes, and `Hand` gathers finished rows into strips for the
 * sink. Rows must come in order from the top, as `taken_` alone tells where each falls.
 */
#include "engine/render/Shrinker.h"

#include <algorithm>
#include <utility>

namespace engine {

Shrinker::Shrinker(int width, int height, int toWidth, int toHeight, StripSink sink)
    : width_(width), toWidth_(toWidth), toHeight_(toHeight), across_(static_cast<double>(toWidth) / width),
      down_(static_cast<double>(toHeight) / height), sink_(std::move(sink)),
      strip_(std::size_t{4} * toWidth * StripRows) {
    // `columns_` stays empty, by which `Take` knows to pass rows on as they are.
    if (toWidth == width && toHeight == height)
        return;
    row_.resize(toWidth);
    here_.resize(row_.size());
    next_.resize(row_.size());
    for (int x = 0; x < width; ++x) {
        const int column = std::min(toWidth - 1, static_cast<int>(x * across_));
        // From 5 columns to 3, column 1 covers 0.6 to 1.2 of the target: 1 / 0.6 - 1, two thirds
        // of it, goes to column 0 and the rest to column 1.
        const double share = std::min(1.0, (column + 1) / across_ - x);
        columns_.push_back({column, static_cast<float>(share)});
    }
}

bool Shrinker::Take(const std::uint8_t* pixels) {
    if (columns_.empty())
        return Hand(pixels);
    std::ranges::fill(row_, Sum{});
    for (int x = 0; x < width_; ++x) {
        const std::uint8_t* pixel = pixels + std::size_t{4} * x;
        // A clear pixel adds nothing, and much of a page is clear.
        if (pixel[3] == 0)
            continue;
        const float alpha = pixel[3];
        // The fourth channel is 1 times the opacity, so that it sums the weights by which `Emit`
        // divides the colours.
        const Sum premultiplied =
            Sum{static_cast<float>(pixel[0]), static_cast<float>(pixel[1]), static_cast<float>(pixel[2]), 1.0f} * alpha;
        const auto [column, share] = columns_[x];
        row_[column] += share * premultiplied;
        // Past the last column there is nowhere to put a remainder that rounding leaves.
        if (share < 1 && column + 1 < toWidth_)
            row_[column + 1] += (1 - share) * premultiplied;
    }
    // The same split, downwards: from 5 rows to 3, target rows are emitted after source rows 1, 3
    // and 4, counted from 0.
    const int y = taken_++;
    const int target = std::min(toHeight_ - 1, static_cast<int>(y * down_));
    const double share = std::min(1.0, (target + 1) / down_ - y);
    if (share == 1) {
        for (std::size_t i = 0; i < row_.size(); ++i)
            here_[i] += row_[i];
    } else {
        const auto inHere = static_cast<float>(share), inNext = static_cast<float>(1 - share);
        for (std::size_t i = 0; i < row_.size(); ++i) {
            here_[i] += inHere * row_[i];
            next_[i] += inNext * row_[i];
        }
    }
    // The target row is whole once the next row starts below it.
    if (taken_ < (target + 1) / down_ - 1e-9)
        return true;
    return Emit();
}

bool Shrinker::Emit() {
    std::vector<std::uint8_t>& pixels = emitted_;
    pixels.resize(std::size_t{4} * here_.size());
    // How many source pixels a target pixel covers: 2.78 from 5 by 5 to 3 by 3.
    const auto area = static_cast<float>(1 / (across_ * down_));
    for (std::size_t i = 0; i < here_.size(); ++i) {
        const float alpha = here_[i][3];
        // The colours are divided by their weight again, the opacity by the area of the target pixel.
        Sum channels = here_[i] / Sum{alpha, alpha, alpha, area} + 0.5f;
        // The half added for rounding takes a full channel to 255.5, which is cut back here.
        channels = channels < 255.0f ? channels : 255.0f;
        // Where no opacity was gathered, the colours were divided by zero and hold no number to
        // convert.
        if (!(alpha > 0))
            channels = Sum{0, 0, 0, channels[3]};
        const auto bytes = __builtin_convertvector(channels, Whole);
        for (int channel = 0; channel < 4; ++channel)
            pixels[4 * i + channel] = static_cast<std::uint8_t>(bytes[channel]);
    }
    // What already fell into the row below becomes the start of the next one.
    std::swap(here_, next_);
    std::ranges::fill(next_, Sum{});
    return Hand(pixels.data());
}

bool Shrinker::Hand(const std::uint8_t* pixels) {
    const std::size_t row = std::size_t{4} * toWidth_;
    std::copy_n(pixels, row, strip_.begin() + static_cast<std::ptrdiff_t>(row * inStrip_));
    ++inStrip_;
    ++handed_;
    if (inStrip_ < StripRows && handed_ < toHeight_)
        return true;
    // The last strip may be short: 100 rows go out as 64 from row 0 and 36 from row 64.
    const int rows = std::exchange(inStrip_, 0);
    return sink_(handed_ - rows, rows, strip_.data());
}

} // namespace engine
