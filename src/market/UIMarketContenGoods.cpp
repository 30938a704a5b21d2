#include "market/UIMarketContenGoods.h"

#include "engine/scene/Node.h"

namespace game {

REGISTER_COMPONENT(UIMarketContenGoods);

void UIMarketContenGoods::OnCreate() {
    for (Toggle* toggle : GetNode().GetAllInChildren<Toggle>())
        ToggleGoodsList.emplace_back(toggle);
}

} // namespace game
