#pragma once

#include "engine/Bits.h"
#include "engine/render/DriverContext.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Where two runs of values first differ, a block of them compared at a time.
template <typename Value>
std::size_t FirstDifference(std::span<const Value> a, std::span<const Value> b) {
    constexpr std::size_t Block = 64;
    const std::size_t both = std::min(a.size(), b.size());
    std::size_t at = 0;
    while (at < both && SameBits(a.subspan(at, std::min(Block, both - at)), b.subspan(at, std::min(Block, both - at))))
        at += Block;
    while (at < both && SameValueBits(a[at], b[at]))
        ++at;
    return std::min(at, both);
}

/// Brings a buffer of the driver up to `now`, given `given` last: only the run that differs is handed over, unless
/// the buffer needs more room. Tells how many bytes were handed over.
template <typename Value>
std::size_t HandOverChanges(unsigned buffer, std::size_t& room, std::vector<Value>& given, std::span<const Value> now) {
    calls.BindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    if (now.size() > room) {
        // Some room to grow, so that a batch that grows by a few does not take all of its room anew each time.
        room = now.size() + now.size() / 4;
        calls.BufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(room * sizeof(Value)), nullptr, GL_DYNAMIC_DRAW);
        calls.BufferSubData(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(now.size_bytes()), now.data());
        given.assign(now.begin(), now.end());
        return now.size_bytes();
    }
    const std::size_t first = FirstDifference<Value>(given, now);
    if (first == now.size()) {
        given.resize(now.size());
        return 0;
    }
    // The end of the run that differs, from the back, where the two are as long.
    std::size_t end = now.size();
    if (given.size() == now.size()) {
        while (end > first && SameValueBits(given[end - 1], now[end - 1]))
            --end;
    }
    const auto bytes = static_cast<GLsizeiptr>((end - first) * sizeof(Value));
    calls.BufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(first * sizeof(Value)), bytes, now.data() + first);
    given.resize(now.size());
    std::copy(now.begin() + static_cast<std::ptrdiff_t>(first), now.begin() + static_cast<std::ptrdiff_t>(end),
              given.begin() + static_cast<std::ptrdiff_t>(first));
    return static_cast<std::size_t>(bytes);
}

} // namespace engine
