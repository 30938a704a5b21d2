#pragma once

#include "base/EnumNames.h"
#include "engine/Math.h"

#include <stdexcept>

namespace engine {

/// The base of a thing that exists once and is reached from anywhere through `T::Get()`. It is an ordinary object: the
/// application, or a test that needs only a few services, constructs it and decides when it goes.
template <class T>
class Service {
public:
    static T& Get() {
        if (!current_)
            throw std::logic_error(std::string(TypeName<T>()) + " is not running");
        return static_cast<T&>(*current_);
    }
    static bool Exists() { return current_ != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (current_)
            throw std::logic_error(std::string(TypeName<T>()) + " is already running");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

} // namespace engine
