#pragma once

#include "core/Game.h"

#include <any>
#include <map>

namespace game {

/// Wraps a value as the attached object of a popup or a parameter of a screen. Text is always held as `std::string`.
template <class T>
std::any Attach(T value) {
    if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(value);
    else
        return value;
}

/// The attached value, or the fallback when there is none. One of another type is a slip in the code, and throws.
template <class T>
T Attached(const std::any& object, T fallback = {}) {
    return object.has_value() ? std::any_cast<T>(object) : fallback;
}

/// Parameters of any type, by name.
class Hashtable {
public:
    template <class T>
    void Set(std::string_view key, T value) {
        entries_.insert_or_assign(std::string(key), Attach(std::move(value)));
    }

    bool Has(std::string_view key) const { return entries_.contains(key); }

    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? fallback : Attached<T>(found->second, fallback);
    }

private:
    std::map<std::string, std::any, std::less<>> entries_;
};

} // namespace game
