#include "ships/Shipyard.h"

namespace game {

REGISTER_COMPONENT(Shipyard);

} // namespace game
