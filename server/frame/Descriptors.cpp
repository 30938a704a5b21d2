/*
 * Turns a share of the process's soft descriptor limit into a connection count: a limit of 1024
 * and a share of 0.5 give 512.
 */
#include "server/frame/Descriptors.h"

#include <sys/resource.h>

#include <algorithm>

namespace server {

std::size_t ConnectionLimit(double share) {
    constexpr rlim_t Widest = 1 << 20;
    constexpr std::size_t Fewest = 16;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t open = limit.rlim_cur == RLIM_INFINITY ? Widest : std::min(limit.rlim_cur, Widest);
    return std::max(Fewest, static_cast<std::size_t>(static_cast<double>(open) * share));
}

} // namespace server
