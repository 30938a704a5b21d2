#pragma once

#include <cstring>
#include <span>
#include <type_traits>

namespace engine {

/// Whether two runs of plain values are the same bit for bit, as the renderer compares what it is given from one frame
/// to the next: a value whose bits changed is drawn again even where it compares equal (0 and -0), and nothing whose
/// bits stayed is. The values must have no padding, whose bits are nobody's.
template <typename Value>
bool SameBits(std::span<const Value> a, std::span<const Value> b) {
    static_assert(std::is_trivially_copyable_v<Value>);
    const std::span<const std::byte> x = std::as_bytes(a), y = std::as_bytes(b);
    return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size()) == 0);
}

/// The same of two values.
template <typename Value>
bool SameValueBits(const Value& a, const Value& b) {
    static_assert(std::is_trivially_copyable_v<Value>);
    // Of a size known here, which the compiler compares in place rather than calling out for it. Floats have no
    // unique representation, but their bits are what is compared here.
    return std::memcmp(&a, &b, sizeof(Value)) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

/// Where the driver takes an offset into a buffer in place of an address.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): the driver's own convention
}

} // namespace engine
