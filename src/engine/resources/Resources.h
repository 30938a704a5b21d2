#pragma once

#include "base/Files.h"
#include "engine/Service.h"
#include "engine/resources/SpriteAtlas.h"

#include <map>
#include <utility>
#include <vector>

namespace engine {

class GlyphAtlas;
class Node;
class TemplateLibrary;

/// The baked assets, by path. Each is read when it is first asked for.
class Resources : public Service<Resources> {
public:
    explicit Resources(std::filesystem::path directory = AssetDirectory());
    ~Resources();

    /// Gives the caption for a template's `text="@Common/24"`, from "Common/24". The game sets it.
    std::function<std::string(std::string_view key)> Localize;
    /// "en", "ko", "ja", "zh_cn" or "zh_tw": decides the regional forms of Han characters. The game sets it.
    std::string Language = "en";

    /// A file by its path and extension; nothing, without a report, when it is missing.
    std::optional<std::string> LoadText(std::string_view path) const;
    /// Stands in front of the baked file of that path from now on, as a template's `Templates().Add` does.
    void AddText(std::string path, std::string text) { addedTexts_.insert_or_assign(std::move(path), std::move(text)); }
    /// By name ("UI_New"); null, without a report, when it is missing.
    std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view name);
    /// By atlas and name ("UI_New/panel"). A missing one is reported and gives null; an empty path just gives null.
    SpritePtr GetSprite(std::string_view path);
    /// Has the page read in ahead of its first drawing, while frames go on, where there is a window to draw in.
    void BringIn(std::shared_ptr<Texture> page) { broughtIn_.push_back(std::move(page)); }
    /// The pages asked for since the last call.
    std::vector<std::shared_ptr<Texture>> TakeBroughtIn() { return std::exchange(broughtIn_, {}); }
    /// A colour of the theme's palette; throws for an unknown name.
    Color GetColor(std::string_view name);

    /// Builds a template ("Prefabs/UI/Hud/UIHud", no extension) as the last child of `parent`. A missing or damaged
    /// one is reported and gives null.
    Node* Instantiate(std::string_view path, Node& parent);
    /// Replaces the objects of the scene with those of `Scenes/<name>.xml`; false, and no change, when it cannot.
    bool LoadScene(std::string_view name);

    TemplateLibrary& Templates() { return *templates_; }
    GlyphAtlas& Glyphs() { return *glyphs_; }

private:
    std::filesystem::path directory_;
    std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> atlases_;
    std::map<std::string, std::string, std::less<>> addedTexts_;
    std::map<std::string, std::shared_ptr<Texture>> pages_;
    std::vector<std::shared_ptr<Texture>> broughtIn_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<GlyphAtlas> glyphs_;
};

} // namespace engine
