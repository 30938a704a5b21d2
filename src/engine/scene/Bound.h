#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A member of a component that is looked up by name below the component's node, just before `OnCreate`.
class Binding {
public:
    enum Need { Required, Optional };

    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    virtual void Resolve(Node& owner) = 0;

    /// The component's bindings that wait to be resolved, in the order they were made; they wait no longer.
    static std::vector<Binding*> TakeWaiting(const Component& owner);

protected:
    /// It waits apart from its component, which needs to know its bindings only until it is created.
    Binding(Component* owner, const char* name);
    ~Binding();

    template <class T>
    static T* Lookup(Node& owner, std::string_view name) {
        Node* node = owner.Find(name);
        if constexpr (std::is_same_v<T, Node>)
            return node;
        else
            return node ? node->Get<T>() : nullptr;
    }

    /// Says which template lacks which name.
    [[noreturn]] void ThrowMissing(const Node& owner, std::string_view type) const;

    const char* name_;
};

/// `Bound<Text> TxtTitle{this, "TxtTitle"};` is a handle to that component of the named node, `Bound<Node>` to the
/// node itself. `T` must be a complete class.
template <class T>
class Bound final : public Handle<T>, Binding {
public:
    Bound(Component* owner, const char* name, Need need = Required) : Binding(owner, name), need_(need) {}
    using Handle<T>::operator=;

private:
    void Resolve(Node& owner) override {
        Handle<T>::operator=(Lookup<T>(owner, name_));
        if (need_ == Required && !this->Get())
            ThrowMissing(owner, TypeName<T>());
    }

    Need need_;
};

/// `BoundList<Toggle> Tabs{this, "Tab"};` holds "Tab0", "Tab1" and so on, as far as they go; there must be one.
template <class T>
class BoundList final : Binding {
public:
    BoundList(Component* owner, const char* prefix) : Binding(owner, prefix) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const Handle<T>& operator[](int index) const { return items_.at(index); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void Resolve(Node& owner) override {
        while (T* item = Lookup<T>(owner, name_ + std::to_string(items_.size())))
            items_.emplace_back(item);
        if (items_.empty())
            ThrowMissing(owner, TypeName<T>());
    }

    std::vector<Handle<T>> items_;
};

} // namespace engine
