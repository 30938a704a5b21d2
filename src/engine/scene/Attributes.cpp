/*
 * Holds an element's attributes as texts and converts them when they are asked for. The getters
 * all end in one lookup that marks the entry as read, directly or through another getter, so that
 * names nobody asked for can be listed afterwards. A fallback stands in for an absent attribute;
 * text of the wrong form throws instead.
 */
#include "engine/scene/Attributes.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"

#include <stdexcept>

namespace engine {

// A later value replaces an earlier one, so defaults can be set first and then overridden.
void Attributes::Set(std::string_view name, std::string_view value) {
    if (const auto entry = std::ranges::find(entries_, name, &Entry::Name); entry != entries_.end())
        entry->Value = value;
    else
        entries_.push_back({std::string(name), std::string(value)});
}

const std::string* Attributes::Find(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.Name == name) {
            entry.Read = true;
            return &entry.Value;
        }
    }
    return nullptr;
}

void Attributes::ThrowMalformed(std::string_view name) const {
    throw std::runtime_error(Format("cannot read {0}=\"{1}\"", name, GetText(name)));
}

std::string Attributes::GetText(std::string_view name, std::string_view fallback) const {
    const std::string* text = Find(name);
    return text ? *text : std::string(fallback);
}

bool Attributes::GetBool(std::string_view name, bool fallback) const {
    const std::string* text = Find(name);
    if (text && *text != "true" && *text != "false")
        ThrowMalformed(name);
    return text ? *text == "true" : fallback;
}

int Attributes::GetInt(std::string_view name, int fallback) const {
    const std::string* text = Find(name);
    return text ? Checked(ParseInt(*text), name) : fallback;
}

float Attributes::GetFloat(std::string_view name, float fallback) const {
    const std::string* text = Find(name);
    return text ? static_cast<float>(Checked(ParseDouble(*text), name)) : fallback;
}

std::vector<float> Attributes::GetFloats(std::string_view name) const {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(GetText(name)))
        numbers.push_back(static_cast<float>(Checked(ParseDouble(word), name)));
    return numbers;
}

// One number serves for both axes, as front and back are then the same: "8" gives (8, 8).
Vec2 Attributes::GetVec2(std::string_view name, Vec2 fallback) const {
    const auto numbers = GetFloats(name);
    if (numbers.size() > 2)
        ThrowMalformed(name);
    return numbers.empty() ? fallback : Vec2(numbers.front(), numbers.back());
}

// Axes without a number keep the fallback: "5 6" over (1, 1, 1) gives (5, 6, 1). Unlike in
// GetVec2, a single number sets x alone.
Vec3 Attributes::GetVec3(std::string_view name, Vec3 fallback) const {
    const auto numbers = GetFloats(name);
    if (numbers.size() > 3)
        ThrowMalformed(name);
    for (int axis = 0; axis < std::ssize(numbers); ++axis)
        fallback[axis] = numbers[axis];
    return fallback;
}

Insets Attributes::GetInsets(std::string_view name, Insets fallback) const {
    // One number is for all sides, and two are horizontal, then vertical: "4 8" gives 4 left and
    // right, 8 top and bottom. Four go left, top, right, bottom; three throw.
    const auto n = GetFloats(name);
    switch (n.size()) {
    case 0:
        return fallback;
    case 1:
    case 2:
        return {.Left = n.front(), .Bottom = n.back(), .Right = n.front(), .Top = n.back()};
    case 4:
        return {.Left = n[0], .Bottom = n[3], .Right = n[2], .Top = n[1]};
    default:
        ThrowMalformed(name);
    }
}

// Palette names do not get this far: expanding a template has already replaced them in color and
// in names that end in Color.
Color Attributes::GetColor(std::string_view name, Color fallback) const {
    const std::string* text = Find(name);
    return text ? Checked(Color::Parse(*text), name) : fallback;
}

std::vector<std::string> Attributes::Unread() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) {
        if (!entry.Read)
            names.push_back(entry.Name);
    }
    return names;
}

} // namespace engine
