#pragma once

#include "engine/Math.h"
#include "engine/resources/Blueprint.h"

#include <map>

namespace engine {

class Resources;

/// Reads templates and expands what the language adds to plain elements: the theme's colours, styles and composites,
/// `Use`, `Repeat` and `if`. Each template is expanded once.
class TemplateLibrary {
public:
    explicit TemplateLibrary(const Resources& resources) : resources_(resources) {}

    /// By its path without the extension. Null when there is no such file; throws when it is wrong.
    const Blueprint* Find(std::string_view path);
    bool HasRead(std::string_view path) const { return files_.contains(path); }
    /// Takes a template from a text instead of a file.
    void Add(const std::string& path, std::string_view xml);
    /// "#RRGGBB[AA]" for a name of the palette, or for "name/0.5", which sets the alpha. Throws for any other name.
    std::string ResolveColor(std::string_view value);

private:
    void LoadTheme();
    const Blueprint* ReadFile(const std::string& path);

    void Expand(Blueprint element, std::vector<Blueprint>& output, int depth);
    void ExpandRepeat(Blueprint repeat, std::vector<Blueprint>& output, int depth);
    Blueprint ResolveUse(Blueprint use);
    /// Gives the element the attributes of its styles; answers the styles that the theme has none of for it.
    std::string ApplyStyles(Blueprint& element) const;

    const Resources& resources_;
    bool hasTheme_ = false;
    Blueprint::Values colors_;
    std::map<std::string, Blueprint::Values, std::less<>> styles_;
    std::map<std::string, Blueprint, std::less<>> composites_;
    std::map<std::string, Blueprint, std::less<>> files_;
    std::map<std::string, Blueprint, std::less<>> expanded_;
};

} // namespace engine
