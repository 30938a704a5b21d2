#include "core/Singleton.h"

namespace game {

Node& CreateManagerNode(std::string_view name) {
    Node& node = Scene::Get().Root().CreateChild(std::string(name)); // TODO(core): under Main's managers node
    node.KeepAcrossScenes = true;
    return node;
}

} // namespace game
