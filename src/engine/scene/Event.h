#pragma once

#include "base/Faults.h"
#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace engine {

/// A list of listeners, each of which belongs to an object and ends with it. Listeners may add and remove listeners,
/// or destroy the event itself, while they are being called.
template <class... Args>
class Event {
public:
    void Add(const Object* owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->Owner; });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    /// Removes all of that owner's listeners.
    void Remove(const Object* owner) {
        for (const auto& listener : listeners_) {
            if (listener->Owner == owner)
                listener->Owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& listener : listeners_)
            listener->Owner = nullptr;
        listeners_.clear();
    }

    bool IsEmpty() const {
        return std::ranges::none_of(listeners_, [](const auto& listener) { return listener->Owner != nullptr; });
    }

    void Invoke(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->Owner)
                Guard("a listener", [&] { listener->Callback(args...); });
        }
    }

private:
    struct Listener {
        Handle<const Object> Owner;
        std::function<void(Args...)> Callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace engine
