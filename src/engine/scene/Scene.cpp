#include "engine/scene/Scene.h"

#include "engine/scene/RunningRoutine.h"

namespace engine {
namespace {

/// After a stall, animations and fixed steps skip ahead no further than this.
constexpr float LongestGameStep = 1.0f / 3;

void CollectRunning(const Node& node, std::vector<std::shared_ptr<Component>>& all) {
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled())
            all.push_back(component);
    }
    for (const auto& child : node.Children())
        CollectRunning(*child, all);
}

} // namespace

Scene::Scene() : root_(std::make_shared<Node>()) {
    Time::Scale = 1;
}

Scene::~Scene() {
    // A component's last step may bring another object into being, so the root goes only when it is bare.
    while (root_->ChildCount() > 0)
        root_->DestroyChildren();
    root_->Destroy();
    EndFrame();
}

void Scene::Unload() {
    for (const auto& node : root_->ChildrenSnapshot()) {
        if (!node->KeepAcrossScenes)
            node->Destroy();
    }
}

void Scene::Update(float seconds) {
    ++Time::Frame;
    Time::UnscaledDelta = seconds;
    Time::UnscaledNow += seconds;
    Time::Delta = std::min(seconds, LongestGameStep) * Time::Scale;
    Time::Now += Time::Delta;

    RunStep(Component::InputStep, &Component::OnInput);
    for (fixedTimeOwed_ += Time::Delta; fixedTimeOwed_ >= Time::FixedDelta; fixedTimeOwed_ -= Time::FixedDelta)
        RunStep(Component::FixedStep, &Component::FixedUpdate);
    RunStep(Component::UpdateStep, &Component::Update);
    ResumeRoutines(false);
    RunStep(Component::LateStep, &Component::LateUpdate);
}

void Scene::EndFrame() {
    ResumeRoutines(true);

    // Freed last, because the locals of an ended routine may still refer to its owner.
    const auto buried = std::exchange(buried_, {});
    // Ended routines are let go only after the list is whole again, since their locals' destructors may start others.
    const auto routines = std::exchange(routines_, {});
    std::ranges::copy_if(routines, std::back_inserter(routines_), &RunningRoutine::IsRunning);
}

void Scene::NotifyPause(bool paused) {
    for (const auto& component : RunningComponents()) {
        if (component->IsAlive())
            Guard(component->GetNode().Name, [&] { component->OnPause(paused); });
    }
}

void Scene::NotifyQuit() {
    for (const auto& component : RunningComponents()) {
        if (component->IsAlive())
            component->Call(&Component::OnQuit);
    }
}

Scene::ComponentList Scene::RunningComponents() const {
    ComponentList all;
    CollectRunning(*root_, all);
    return all;
}

void Scene::Enlist(Component& component) {
    const auto shared = std::static_pointer_cast<Component>(component.shared_from_this());
    if (!component.started_) {
        newcomers_.push_back(shared);
        return;
    }
    for (int step = 0; step < Component::StepCount; ++step) {
        if (!component.skips_[step] && !std::exchange(component.listed_[step], true))
            steps_[step].push_back(shared);
    }
}

void Scene::Bury(std::shared_ptr<Object> object) {
    buried_.push_back(std::move(object));
}

void Scene::StartNewcomers() {
    while (!newcomers_.empty()) {
        for (const auto& component : std::exchange(newcomers_, {})) {
            if (!component->running_ || std::exchange(component->started_, true))
                continue;
            Enlist(*component);
            component->Call(&Component::OnStart);
        }
    }
}

void Scene::RunStep(Component::Step step, void (Component::*call)()) {
    StartNewcomers();
    // The list only grows during the walk, and those who join it wait for the next one.
    ComponentList& list = steps_[step];
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component& component = *list[i]; component.running_)
            component.Call(call);
    }
    std::erase_if(list, [step](const auto& component) {
        component->listed_[step] = component->running_ && !component->skips_[step];
        return !component->listed_[step];
    });
    // Every newcomer is on every list until its first call tells which steps it leaves: a town of thousands would
    // otherwise keep room on each for all of them.
    if (list.capacity() > 4 * list.size() + 256)
        list.shrink_to_fit();
}

RoutineHandle Scene::Start(Routine routine, Component& owner) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &owner});
    routines_.push_back(running);
    running->Step();
    return RoutineHandle(running);
}

void Scene::StopRoutines(const Component& owner) {
    for (const auto& routine : routines_) {
        if (routine->Owner == &owner)
            routine->Stopped = true;
    }
}

void Scene::ResumeRoutines(bool atEndOfFrame) {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        if (!routine.IsRunning())
            continue;
        const Wait& wait = routine.Body.Waiting();
        if (wait.AtEndOfFrame != atEndOfFrame || (!atEndOfFrame && routine.LastFrame == Time::Frame))
            continue;
        bool isOver = false;
        if (!Guard("a routine's wait", [&] { isOver = !wait.IsOver || wait.IsOver(); }))
            routine.Stopped = true;
        else if (isOver)
            routine.Step();
    }
}

} // namespace engine
