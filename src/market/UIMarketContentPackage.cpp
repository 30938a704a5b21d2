#include "market/UIMarketContentPackage.h"

namespace game {

REGISTER_COMPONENT(UIMarketContentPackage);

} // namespace game
