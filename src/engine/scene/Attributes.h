#pragma once

#include "base/EnumNames.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine {

/// The attributes of one element of a template. A missing one gives the fallback; a malformed one throws.
class Attributes {
public:
    /// Adds the attribute or replaces its value.
    void Set(std::string_view name, std::string_view value);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::string GetText(std::string_view name, std::string_view fallback = {}) const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    /// Any count of numbers, between blanks.
    std::vector<float> GetFloats(std::string_view name) const;
    /// "x y", or one number for both.
    Vec2 GetVec2(std::string_view name, Vec2 fallback = Vec2(0)) const;
    /// "x y z"; what is left out keeps the fallback's value.
    Vec3 GetVec3(std::string_view name, Vec3 fallback = Vec3(0)) const;
    /// "all", "horizontal vertical" or "left top right bottom".
    Insets GetInsets(std::string_view name, Insets fallback = {}) const;
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;

    template <NamedEnum E>
    E GetEnum(std::string_view name, E fallback, NameCase letters = NameCase::Exact) const {
        const std::string* text = Find(name);
        return text ? Checked(ParseEnum<E>(*text, letters), name) : fallback;
    }

    /// The names that nothing has asked for, which are most likely misspelt.
    std::vector<std::string> Unread() const;
    /// Says which attribute cannot be read, and how it is written.
    [[noreturn]] void ThrowMalformed(std::string_view name) const;

private:
    struct Entry {
        std::string Name;
        std::string Value;
        mutable bool Read = false;
    };

    const std::string* Find(std::string_view name) const;

    template <class T>
    T Checked(std::optional<T> value, std::string_view name) const {
        if (!value)
            ThrowMalformed(name);
        return *value;
    }

    std::vector<Entry> entries_;
};

} // namespace engine
