#pragma once

#include <cstddef>

namespace server {

/// How many connections a listener may hold open: its share of the descriptors that the process may open. What no
/// listener's share takes stays for files, the database and, in the game, the client.
std::size_t ConnectionLimit(double share);

} // namespace server
