#pragma once

#include "engine/Service.h"
#include "engine/scene/Component.h"

#include <array>

namespace engine {

/// The tree of all objects, and the order in which a frame visits them.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    Node& Root() { return *root_; }

    /// The first component of that class on any node, active or not.
    template <class T>
    T* Find() {
        return root_->GetInChildren<T>();
    }

    /// Destroys everything that is not marked `KeepAcrossScenes`.
    void Unload();

    /// The steps up to drawing: start, input, fixed steps, update, routines, late update.
    void Update(float seconds);
    /// The steps after drawing: routines that wait for the frame's end, then the memory of the destroyed.
    void EndFrame();
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    friend class Component;
    friend class Node;

    using ComponentList = std::vector<std::shared_ptr<Component>>;

    void Enlist(Component& component);
    void Bury(std::shared_ptr<Object> object);
    RoutineHandle Start(Routine routine, Component& owner);
    void StopRoutines(const Component& owner);

    void StartNewcomers();
    void RunStep(Component::Step step, void (Component::*call)());
    void ResumeRoutines(bool atEndOfFrame);
    ComponentList RunningComponents() const;

    std::shared_ptr<Node> root_;
    ComponentList newcomers_;
    std::array<ComponentList, Component::StepCount> steps_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::vector<std::shared_ptr<Object>> buried_;
    float fixedTimeOwed_ = 0;
};

} // namespace engine
