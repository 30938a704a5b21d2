#include "shell/title/UITitle.h"

namespace game {

REGISTER_COMPONENT(UITitle);

} // namespace game
