#include "core/Singleton.h"

#include "core/Main.h"

namespace game {

Node& CreateManagerNode(std::string_view name) {
    // The root is only looked for: creating one here would start the whole application.
    const Main* root = Scene::Get().Find<Main>();
    Node& parent = root && root->ManagersTrasnform ? *root->ManagersTrasnform : Scene::Get().Root();
    Node& node = parent.CreateChild(std::string(name));
    node.KeepAcrossScenes = true;
    return node;
}

} // namespace game
