#include "quests/LuckyDraw.h"

namespace game {

REGISTER_COMPONENT(LuckyDraw);

} // namespace game
