#pragma once

#include <string>

namespace platform {

/// What kind of device this is, such as "Linux x86_64". It tells nothing about its owner.
std::string DeviceModel();

} // namespace platform
