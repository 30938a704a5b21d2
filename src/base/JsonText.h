#pragma once

#include "base/Json.h"

namespace base {

/// Like `Json::Dump`, with every character outside printable ASCII written as an escape.
std::string DumpAscii(const Json& value);

} // namespace base
