/*
 * Takes a component through its life: creation resolves its bindings and runs `OnCreate`, and one
 * computed flag then decides when `OnEnable` and `OnDisable` run. Nodes call in here when they
 * create components or change activity, and a registry makes components by class name.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Bound.h"
#include "engine/scene/Scene.h"

#include <map>

namespace engine {
namespace {

// The parameters are taken by value, so that they live in the coroutine's frame across the wait.
Routine RunAfter(float seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    action();
}

auto& Factories() {
    // Built on first use, because registrations run during static initialisation, in no fixed
    // order between source files.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

} // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled || !node_)
        return;
    node_->InvalidateLayout();
    UpdateActivity();
}

void Component::Destroy() {
    // Keeps the component alive once the node's list lets go of it.
    const auto self = shared_from_this();
    std::erase(node_->components_, self);
    if (std::exchange(destroying_, true))
        return;
    Scene::Get().Bury(self);
    node_->InvalidateLayout();
    // `destroying_` is set by now, so a running component gets `OnDisable` here, ahead of
    // `OnDestroy`.
    UpdateActivity();
    if (created_)
        Call(&Component::OnDestroy);
    MarkDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return IsAlive() ? Scene::Get().Start(std::move(routine), *this) : RoutineHandle();
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(RunAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    if (IsAlive())
        Scene::Get().StopRoutines(*this);
}

void Component::Create() {
    if (destroying_ || std::exchange(created_, true))
        return;
    for (Binding* binding : Binding::TakeWaiting(*this))
        Guard(node_->Name, [&] { binding->Resolve(*node_); });
    Call(&Component::OnCreate);
    UpdateActivity();
}

void Component::UpdateActivity() {
    const bool running = created_ && !destroying_ && enabled_ && node_->ActiveInHierarchy();
    // The new state is stored before the step runs, so `OnEnable` may itself call
    // `SetEnabled(false)`, which runs `OnDisable` inside it.
    if (std::exchange(running_, running) == running)
        return;
    if (running)
        Scene::Get().Enlist(*this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*step)()) {
    // Not `Guard`, which would work out the path for every step of every component, and not only for a fault.
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        Faults::Report(node_->Path(), error.what());
    }
}

bool ComponentRegistry::Register(std::string_view name, Factory factory) {
    return Factories().emplace(name, factory).second;
}

std::shared_ptr<Component> ComponentRegistry::Make(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

} // namespace engine
