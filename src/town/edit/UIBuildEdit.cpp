#include "town/edit/UIBuildEdit.h"

namespace game {

REGISTER_COMPONENT(UIBuildEdit);

} // namespace game
