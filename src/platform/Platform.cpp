/*
 * Defers actions by one frame, each in its own coroutine on a shared component that is created on
 * first use.
 */
#include "platform/Platform.h"

#include "engine/scene/Scene.h"

namespace platform {
namespace {

// Takes the action by value, so the coroutine owns it while suspended.
Routine RunNextFrame(std::function<void()> action) {
    co_await NextFrame();
    action();
}

} // namespace

void Post(std::function<void()> action) {
    static Handle<Component> runner;
    if (!runner) {
        Node& node = Scene::Get().Root().CreateChild("PlatformCallbacks");
        // Keeps the runner through a scene change, so that waiting actions aren't lost with the
        // old scene.
        node.KeepAcrossScenes = true;
        runner = &node.Add<Component>();
    }
    runner->StartRoutine(RunNextFrame(std::move(action)));
}

} // namespace platform
