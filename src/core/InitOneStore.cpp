#include "core/InitOneStore.h"

#include "engine/resources/Resources.h"

namespace game {

REGISTER_COMPONENT(InitOneStore);

void InitOneStore::OnStart() {
    StartRoutine(loadGameScene());
}

Routine InitOneStore::loadGameScene() {
    // The window gets its first frame before the loading begins.
    co_await NextFrame();
    Resources::Get().LoadScene("Main_water");
}

} // namespace game
