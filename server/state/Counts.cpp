/*
 * Sums and changes amounts kept by index; both changes make their checks before Put, so a refused
 * one leaves the record untouched.
 */
#include "server/state/Counts.h"

#include <limits>

namespace server {

std::int64_t Counts::Total() const {
    std::int64_t total = 0;
    for (const Count& count : All())
        total += count.Cnt;
    return total;
}

void Counts::Add(Key idx, std::int64_t amount) {
    Require(amount >= 0, Code::BadRequest, Name);
    // Subtracting from the maximum keeps the check itself from overflowing, which adding first
    // would not.
    Require((*this)[idx] <= std::numeric_limits<std::int64_t>::max() - amount, Code::LimitReached, Name);
    if (amount > 0)
        Put(idx).Cnt += amount;
}

void Counts::Take(Key idx, std::int64_t amount, Code whenShort) {
    Require(amount >= 0, Code::BadRequest, Name);
    Require((*this)[idx] >= amount, whenShort);
    if (amount > 0)
        Put(idx).Cnt -= amount;
}

} // namespace server
