#pragma once

#include "engine/scene/Label.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One element of a template, with its children.
struct Blueprint {
    using Values = std::map<std::string, std::string, std::less<>>;

    std::string Element;
    Values Attributes;
    std::vector<Blueprint> Children;
    /// The file that it was written in, without its extension.
    std::string File;
    /// The template that it is the root of, if any.
    Label Source;

    /// Throws when the text is not XML.
    static Blueprint Parse(std::string_view xml, const std::string& file);

    /// Removes an attribute and gives its value.
    std::optional<std::string> Take(std::string_view name);
    /// Sets those attributes over its own; `class` and `style` are lists, and are added to.
    void Override(const Values& values);
    /// Replaces `$name` in the whole tree. An attribute that is empty afterwards is dropped.
    void Substitute(const Values& values);
    /// Throws an error that says where.
    [[noreturn]] void Fail(std::string_view what) const;
    std::string Where() const;
};

} // namespace engine
