#include "core/InitOneStore.h"

#include "engine/resources/Resources.h"

namespace game {

REGISTER_COMPONENT(InitOneStore);

void InitOneStore::OnStart() {
    StartRoutine(loadGameScene());
}

Routine InitOneStore::loadGameScene() {
    // The main scene takes over as soon as it is loaded, which is at once: the title is then drawn in the first frame.
    Resources::Get().LoadScene("Main_water");
    co_await NextFrame();
}

} // namespace game
