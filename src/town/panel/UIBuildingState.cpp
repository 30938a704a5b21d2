#include "town/panel/UIBuildingState.h"

namespace game {

REGISTER_COMPONENT(UIBuildingState);

} // namespace game
