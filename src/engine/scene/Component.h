#pragma once

#include "base/EnumNames.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace engine {

class Attributes;
class CanvasPart;

/// A behaviour attached to a node. The life-cycle steps are called by the scene, each guarded against faults.
class Component : public Object {
public:
    /// Valid from `Configure` on (not in the constructor), and still after the node is destroyed.
    Node& GetNode() const { return *node_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running_; }
    /// Removes this component only; `GetNode().Destroy()` removes the whole object.
    void Destroy();

    /// Runs the routine's first step at once. It goes on while the object is hidden, and ends when it is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs the action once, after that much game time.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

    /// Reads this component's own settings from its element of a template, before `OnCreate`.
    virtual void Configure(const Attributes&) {}

    /// The canvas asks this of every component of every node it draws, which a cast would make costly.
    virtual CanvasPart* AsCanvasPart() { return nullptr; }

protected:
    /// Once, on being added, even to an inactive node. `Bound` members are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame step while enabled.
    virtual void OnStart() {}
    /// The node's rectangle changed size.
    virtual void OnResized() {}
    /// The application went to the background, or came back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;

    enum Step : std::uint8_t { InputStep, FixedStep, UpdateStep, LateStep, StepCount };

    // The steps of a frame, in order. The defaults take the component off that step's list, so that thousands of
    // idle components cost nothing.
    virtual void OnInput() { skips_[InputStep] = true; }
    virtual void FixedUpdate() { skips_[FixedStep] = true; }
    virtual void Update() { skips_[UpdateStep] = true; }
    virtual void LateUpdate() { skips_[LateStep] = true; }

    void Create();
    void UpdateActivity();
    void Call(void (Component::*step)());

    std::shared_ptr<Node> node_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool destroying_ = false;
    bool skips_[StepCount] = {};
    bool listed_[StepCount] = {};
};

/// The component classes that templates can name.
class ComponentRegistry {
public:
    using Factory = std::shared_ptr<Component> (*)();

    static bool Register(std::string_view name, Factory factory);
    /// Null for an unknown name.
    static std::shared_ptr<Component> Make(std::string_view name);
};

} // namespace engine

/// Lets templates name a component class. Write it in the class's source file, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool Class##IsRegistered = ::engine::ComponentRegistry::Register(                    \
        #Class, []() -> std::shared_ptr<::engine::Component> { return std::make_shared<Class>(); })
