/*
 * Expands written templates into trees of plain elements that can be built directly. Parsed files
 * are kept apart from expanded results, because a file may be used inside others with different
 * parameters. Expansion is recursive: the condition comes first, then repeats, uses, styles and
 * composites, and an element that none of these replaces gets its colours resolved and its
 * children expanded. What replaces an element goes through the same steps again. The theme is read
 * before the first expansion or colour lookup. Problems are thrown, for the caller to report.
 */
#include "engine/resources/TemplateLibrary.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/resources/Resources.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// Deeper than any real screen: a template that gets there contains itself.
constexpr int DeepestNesting = 100;

using Slots = std::map<std::string, std::vector<Blueprint>>;

// Takes the attribute away, so that it cannot reach the finished element or count as a leftover.
std::string Require(Blueprint& element, const std::string& attribute) {
    auto value = element.Take(attribute);
    if (!value)
        element.Fail("needs the attribute " + attribute);
    return *value;
}

/// Moves the children given for each slot to where it stands.
void FillSlots(Blueprint& body, Slots& slots) {
    // The list is emptied and refilled in order, with a Slot giving way to the children meant for
    // it. Extracting them means that a second Slot of the same name stays empty, and that what is
    // left in slots afterwards had no place to go.
    for (Blueprint& child : std::exchange(body.Children, {})) {
        if (child.Element != "Slot") {
            FillSlots(child, slots);
            body.Children.push_back(std::move(child));
        } else if (auto given = slots.extract(child.Take("name").value_or(""))) {
            std::ranges::move(given.mapped(), std::back_inserter(body.Children));
        }
    }
}

/// The definition's body, with the instance's parameters, other attributes and children worked in.
Blueprint Apply(const Blueprint& definition, Blueprint instance) {
    const bool hasParameters = definition.Element == "Define";
    if (hasParameters && definition.Children.size() != 1)
        definition.Fail("a definition holds one element");
    Blueprint body = hasParameters ? definition.Children.front() : definition;
    if (hasParameters) {
        Blueprint::Values parameters = definition.Attributes;
        // Taken from the instance, so that Override below does not also set them on the body.
        for (auto& [name, value] : parameters)
            value = instance.Take(name).value_or(value);
        body.Substitute(parameters);
    }

    // Filled only after the substitution, so a $name in the given children is not replaced by this
    // definition's parameters.
    Slots slots;
    for (Blueprint& child : instance.Children) {
        const std::string slot = child.Take("slot").value_or("");
        slots[slot].push_back(std::move(child));
    }
    FillSlots(body, slots);
    // Children without a slot go to the unnamed Slot, or to the end of the body when it has none.
    for (auto& [slot, children] : slots) {
        if (!slot.empty())
            instance.Fail("has no slot " + slot);
        std::ranges::move(children, std::back_inserter(body.Children));
    }
    body.Override(instance.Attributes);
    body.File = instance.File;
    body.Source = instance.Source;
    return body;
}

Blueprint AsRoot(Blueprint root, const std::string& path) {
    root.Source = path;
    root.Attributes.try_emplace("name", path.substr(path.rfind('/') + 1));
    return root;
}

} // namespace

void TemplateLibrary::LoadTheme() {
    const auto xml = std::exchange(hasTheme_, true) ? std::nullopt : resources_.LoadText("Theme.xml");
    if (!xml)
        return;
    for (Blueprint& entry : Blueprint::Parse(*xml, "Theme").Children) {
        // Removed here, or else a style would rename its elements and a Define would have a
        // parameter called name.
        const std::string name = Require(entry, "name");
        if (entry.Element == "Color") {
            colors_[name] = Require(entry, "value");
        } else if (entry.Element == "Define") {
            composites_[name] = std::move(entry);
        } else if (entry.Element == "Style") {
            if (const auto base = entry.Take("base")) {
                if (!styles_.contains(*base))
                    entry.Fail("there is no style " + *base + " above " + name);
                // Merging adds only what is absent, so the style's own values win. It moves
                // entries out of its source, hence the copy of the base.
                entry.Attributes.merge(Blueprint::Values(styles_[*base]));
            }
            styles_[name] = std::move(entry.Attributes);
        } else {
            entry.Fail("a theme holds Color, Style and Define");
        }
    }
}

std::string TemplateLibrary::ResolveColor(std::string_view value) {
    LoadTheme();
    if (value.starts_with('#'))
        return std::string(value);
    const auto parts = Split(value, '/');
    const auto color = parts.empty() ? colors_.end() : colors_.find(parts.front());
    const auto alpha = parts.size() == 2 ? ParseDouble(parts.back()) : std::nullopt;
    if (color == colors_.end() || (parts.size() > 1 && !alpha))
        throw std::runtime_error("there is no colour " + std::string(value));
    if (!alpha)
        return color->second;
    constexpr std::string_view Digits = "0123456789ABCDEF";
    const int byte = RoundToInt(Clamp01(static_cast<float>(*alpha)) * 255);
    // The alpha replaces one that the colour already has: "#102030FF" with 0.2 gives 51, which is
    // 3 * 16 + 3, and so "#10203033".
    return color->second.substr(0, std::string_view("#RRGGBB").size()) + Digits[byte / 16] + Digits[byte % 16];
}

// The text is parsed first, so one that throws leaves the earlier template in place. A pointer
// that Find gave for this path is no longer valid afterwards.
void TemplateLibrary::Add(const std::string& path, std::string_view xml) {
    files_[path] = Blueprint::Parse(xml, path);
    expanded_.erase(path);
}

const Blueprint* TemplateLibrary::ReadFile(const std::string& path) {
    if (!files_.contains(path)) {
        const auto xml = resources_.LoadText(path + ".xml");
        if (!xml)
            return nullptr;
        Add(path, *xml);
    }
    return &files_[path];
}

const Blueprint* TemplateLibrary::Find(std::string_view path) {
    if (const auto found = expanded_.find(path); found != expanded_.end())
        return &found->second;
    LoadTheme();
    const std::string file(path);
    const Blueprint* written = ReadFile(file);
    if (!written)
        return nullptr;
    std::vector<Blueprint> roots;
    Expand(AsRoot(Apply(*written, {.File = file}), file), roots, 0);
    if (roots.size() != 1)
        written->Fail("a template has one root");
    return &(expanded_[file] = std::move(roots.front()));
}

void TemplateLibrary::Expand(Blueprint element, std::vector<Blueprint>& output, int depth) {
    if (++depth > DeepestNesting)
        element.Fail("contains itself");
    // Decided before anything else, so a template named in a dropped branch need not exist. Only
    // "" and "false" drop an element; one without a condition is kept.
    if (const auto condition = element.Take("if"); condition == "" || condition == "false")
        return;
    if (element.Element == "Repeat")
        return ExpandRepeat(std::move(element), output, depth);
    if (element.Element == "Use")
        return Expand(ResolveUse(std::move(element)), output, depth);

    // Comes before the composite is applied, so that styles can supply its parameters.
    const std::string unknownStyles = ApplyStyles(element);
    if (const auto composite = composites_.find(element.Element); composite != composites_.end()) {
        // They may be styles of what the composite is made of.
        if (!unknownStyles.empty())
            element.Attributes["style"] = unknownStyles;
        element.Attributes.try_emplace("name", element.Element);
        return Expand(Apply(composite->second, std::move(element)), output, depth);
    }
    if (!unknownStyles.empty())
        element.Fail("there is no style" + unknownStyles);

    try {
        for (auto& [name, value] : element.Attributes) {
            if (name == "color" || name.ends_with("Color"))
                value = ResolveColor(value);
        }
    } catch (const std::runtime_error& error) {
        element.Fail(error.what());
    }
    for (Blueprint& child : std::exchange(element.Children, {}))
        Expand(std::move(child), element.Children, depth);
    output.push_back(std::move(element));
}

void TemplateLibrary::ExpandRepeat(Blueprint repeat, std::vector<Blueprint>& output, int depth) {
    const auto count = ParseInt(Require(repeat, "count"));
    const auto first = ParseInt(repeat.Take("from").value_or("0"));
    const std::string variable = repeat.Take("as").value_or("i");
    if (!count || !first || !repeat.Attributes.empty())
        repeat.Fail("takes the numbers count and from, and the name as");
    for (int i = 0; i < *count; ++i) {
        for (Blueprint child : repeat.Children) {
            // Substituted before the expansion, so a nested Use, condition or count can depend on
            // it. With count 3 and from 1, the copies get 1, 2 and 3. A nested Repeat needs
            // another variable, as this one reaches into it.
            child.Substitute({{variable, std::to_string(*first + i)}});
            Expand(std::move(child), output, depth);
        }
    }
}

// A Use that is itself the root of a template keeps the source it has, so the outermost path stays
// on the node.
Blueprint TemplateLibrary::ResolveUse(Blueprint use) {
    const std::string name = Require(use, "template");
    const std::string folder = use.File.substr(0, use.File.rfind('/') + 1);
    for (const std::string& path : {folder + name, "Prefabs/" + name}) {
        if (const Blueprint* used = ReadFile(path))
            return AsRoot(Apply(*used, use), use.Source.empty() ? path : use.Source.Text());
    }
    use.Fail("there is no template " + name);
}

std::string TemplateLibrary::ApplyStyles(Blueprint& element) const {
    Blueprint styled;
    const auto apply = [&](const std::string& name) {
        const auto style = styles_.find(name);
        if (style != styles_.end())
            styled.Override(style->second);
        return style != styles_.end();
    };
    // Later ones win: the style named like the element, then those listed, then its own
    // attributes. For a Text with the style title, "Text.title" is tried first, and "title" only
    // when there is none.
    apply(element.Element);
    std::string unknown;
    for (const std::string& name : SplitWords(element.Take("style").value_or(""))) {
        if (!apply(element.Element + '.' + name) && !apply(name))
            unknown += ' ' + name;
    }
    styled.Override(element.Attributes);
    element.Attributes = std::move(styled.Attributes);
    return unknown;
}

} // namespace engine
