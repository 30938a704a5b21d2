#pragma once

#include "engine/Math.h"

#include <concepts>
#include <memory>

namespace engine {

/// What nodes and components share: being destroyed takes effect at once, while the memory stays until the end of the
/// frame, so that a handler can destroy its own object and run on.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return *alive_; }

    /// Wraps a callback so that this object's memory outlives it. For replies, which must reach the store even when
    /// their screen is gone: inside, test `IsAlive()` before touching widgets.
    template <class Callback>
    auto KeepAlive(Callback callback) {
        return [self = shared_from_this(), callback = std::move(callback)](
                   auto&&... args) mutable -> std::invoke_result_t<Callback&, decltype(args)...> {
            return callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Wraps a callback so that it does nothing once this object is destroyed.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [alive = alive_, callback = std::move(callback)](
                   auto&&... args) mutable -> std::void_t<std::invoke_result_t<Callback&, decltype(args)...>> {
            if (*alive)
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// How many objects hold memory, destroyed or not.
    static int LiveCount();

protected:
    void MarkDestroyed() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive_;
};

[[noreturn]] void ThrowEmptyHandle(std::string_view where);

/// A weak reference, empty once its object is destroyed. It converts to and from `T*`; going through an empty one
/// throws. Keep handles in members and captures, and pass plain pointers or references as arguments.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}

    T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
    /// Asks for the memory that `Get` and a first read of the object will touch, ahead of a walk over many.
    void Prefetch() const {
        __builtin_prefetch(object_);
        __builtin_prefetch(alive_.get());
    }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get())
            ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return *object_;
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace engine
