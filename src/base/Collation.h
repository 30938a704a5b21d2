#pragma once

#include <string_view>

namespace base {

/// Compares as a dictionary of the user's locale would: negative when `a` comes first. Case only breaks ties.
int CompareCollated(std::string_view a, std::string_view b);

} // namespace base
