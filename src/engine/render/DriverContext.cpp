#include "engine/render/DriverContext.h"

namespace engine {

Gl calls;

} // namespace engine
