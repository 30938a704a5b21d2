/*
 * Reads XML into a tree of elements and changes their attributes. `Parse` builds the whole tree;
 * `Override` then changes one element, and `Substitute` an element with all below it. Failures are
 * thrown as runtime errors that name the file, and the line where the XML is malformed.
 */
#include "engine/resources/Blueprint.h"

#include "base/Format.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Blueprint Read(const pugi::xml_node& element, const std::string& file) {
    Blueprint blueprint{.Element = element.name(), .File = file};
    // Read before the children, so that a failure below can name this element by its `name`. A
    // repeated attribute keeps its last value.
    for (const auto& attribute : element.attributes())
        blueprint.Attributes[attribute.name()] = attribute.value();
    // Indentation is not stray text: pugixml drops text of whitespace alone by default.
    for (const auto& child : element.children()) {
        if (child.type() != pugi::node_element)
            blueprint.Fail("stray text");
        blueprint.Children.push_back(Read(child, file));
    }
    return blueprint;
}

// A reference is a dollar and the letters after it, and an unknown one stays as written: with
// `size` as 10, "$size px $x" becomes "10 px $x". Values put in are not searched for references
// again.
std::string Substituted(std::string_view text, const Blueprint::Values& values) {
    std::string result;
    for (auto dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        const auto end = std::find_if_not(text.begin() + dollar + 1, text.end(),
                                          [](unsigned char letter) { return std::isalpha(letter); });
        const std::string_view reference(text.begin() + dollar, end);
        const auto value = values.find(reference.substr(1));
        result.append(text.substr(0, dollar)).append(value == values.end() ? reference : value->second);
        text.remove_prefix(dollar + reference.size());
    }
    return result.append(text);
}

} // namespace

Blueprint Blueprint::Parse(std::string_view xml, const std::string& file) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        const auto line = 1 + std::ranges::count(xml.substr(0, result.offset), '\n');
        throw std::runtime_error(base::Format("{0}.xml, line {1}: {2}", file, line, result.description()));
    }
    return Read(document.document_element(), file);
}

std::optional<std::string> Blueprint::Take(std::string_view name) {
    const auto found = Attributes.find(name);
    // The entry leaves the map with its value, so a second `Take` of the name finds nothing.
    return found == Attributes.end() ? std::nullopt : std::optional(std::move(Attributes.extract(found).mapped()));
}

void Blueprint::Override(const Values& values) {
    for (const auto& [name, value] : values) {
        std::string& own = Attributes[name];
        // These two add up, "big" and "red" giving "big red"; any other attribute is replaced.
        own = name == "class" || name == "style" ? own + ' ' + value : value;
    }
}

void Blueprint::Substitute(const Values& values) {
    for (auto entry = Attributes.begin(); entry != Attributes.end();) {
        auto& [name, value] = *entry;
        const bool wasEmpty = value.empty();
        value = Substituted(value, values);
        // An attribute that substitution emptied is removed, as if it had not been given. One
        // written empty stays, and so does `if`, whose emptiness remains to be seen.
        entry = value.empty() && !wasEmpty && name != "if" ? Attributes.erase(entry) : std::next(entry);
    }
    for (Blueprint& child : Children)
        child.Substitute(values);
}

std::string Blueprint::Where() const {
    const auto name = Attributes.find("name");
    return base::Format("{0}.xml, {1}", File, name == Attributes.end() ? Element : name->second);
}

void Blueprint::Fail(std::string_view what) const {
    throw std::runtime_error(base::Format("{0}: {1}", Where(), what));
}

} // namespace engine
