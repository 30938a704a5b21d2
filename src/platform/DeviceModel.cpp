/*
 * Joins the system name and the machine type that uname reports, with a space between them.
 */
#include "platform/DeviceModel.h"

#include <sys/utsname.h>

namespace platform {

std::string DeviceModel() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

} // namespace platform
