#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Hands back the pages of a loaded library's code and read-only data that this process holds, as the driver's
/// compiler's: loading it brings some 46 MiB of its code and tables into the process, of which compiling the driver's
/// programs runs about half. A page given back is read again from the system's file cache when it is next touched, so
/// that only those in use stay. Pages that the process wrote are kept, and a library whose code is relocated in place
/// is left alone. Returns the bytes of the ranges handed back, 0 where the library is not loaded.
std::size_t GiveBackLibraryPages(std::string_view library);

} // namespace engine
