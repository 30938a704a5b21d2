#pragma once

#include "engine/Math.h"

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

/// Whether an object is alive, kept apart from its memory so that it can be asked after that has gone. Nearly every
/// object has one for its life, so they are taken, eight bytes each, from blocks of their own, where a walk over
/// many handles finds them side by side.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) noexcept : cell_(other.cell_) {
        if (cell_)
            cell_->State.fetch_add(1, std::memory_order_relaxed);
    }
    Lifeline(Lifeline&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(cell_, other.cell_);
        return *this;
    }
    ~Lifeline() {
        if (cell_)
            Release(cell_);
    }

    /// Alive, with this as its one holder.
    static Lifeline Begin();
    void End() { cell_->State.fetch_and(~AliveBit, std::memory_order_relaxed); }
    bool IsAlive() const { return cell_ && (cell_->State.load(std::memory_order_relaxed) & AliveBit); }
    const void* Address() const { return cell_; }

private:
    static constexpr std::uint32_t AliveBit = 1u << 31;

    /// The holders in the low bits; a free cell links to the next free one instead.
    union Cell {
        Cell() : Next(nullptr) {}
        std::atomic<std::uint32_t> State;
        Cell* Next;
    };
    static_assert(sizeof(Cell) == 8);

    explicit Lifeline(Cell* cell) : cell_(cell) {}
    static void Release(Cell* cell) {
        if ((cell->State.fetch_sub(1, std::memory_order_acq_rel) & ~AliveBit) == 1)
            Free(cell);
    }
    static void Free(Cell* cell);

    Cell* cell_ = nullptr;
};

/// What nodes and components share: being destroyed takes effect at once, while the memory stays until the end of the
/// frame, so that a handler can destroy its own object and run on.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return alive_.IsAlive(); }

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
            if (alive.IsAlive())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// How many objects hold memory, destroyed or not.
    static int LiveCount();

protected:
    void MarkDestroyed() { alive_.End(); }

private:
    template <class T>
    friend class Handle;

    Lifeline alive_;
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
    Handle(U* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : Lifeline()) {}

    T* Get() const { return alive_.IsAlive() ? object_ : nullptr; }
    /// Asks for the memory that `Get` and a first read of the object will touch, ahead of a walk over many.
    void Prefetch() const {
        __builtin_prefetch(object_);
        __builtin_prefetch(alive_.Address());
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
    Lifeline alive_;
};

} // namespace engine
