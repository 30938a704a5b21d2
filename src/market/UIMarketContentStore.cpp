#include "market/UIMarketContentStore.h"

namespace game {

REGISTER_COMPONENT(UIMarketContentStore);

} // namespace game
