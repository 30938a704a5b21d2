#pragma once

#include "core/Game.h"
#include "engine/scene/Scene.h"

namespace game {

/// Makes the object of a manager that the scene does not hold, under the managers node and kept across scene loads.
Node& CreateManagerNode(std::string_view name);

/// The base of every long-lived manager: one instance, found in the scene or created on first use.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (!instance_)
            instance_ = Scene::Get().Find<T>();
        if (!instance_)
            instance_ = &CreateManagerNode(TypeName<T>()).template Add<T>();
        return *instance_;
    }
    static void SetInstance(T* instance) { instance_ = instance; }

    /// Called by the manager's owner; creating the instance does not call it.
    virtual void Init() { IsInit = true; }
    virtual void Release() {}

    bool IsInit = false;

private:
    static inline Handle<T> instance_;
};

} // namespace game
