/*
 * Finds assets by path, keeps what it has loaded, and turns templates into running nodes. Added
 * texts are looked up before the directory, and atlas descriptions and templates are both read
 * through that lookup. Building has a fixed order: the blueprint, its nodes, their layout, and the
 * creation steps last. Failures of templates and sprites are reported and give null or false,
 * while a bad colour throws.
 */
#include "engine/resources/Resources.h"

#include "engine/canvas/Layout.h"
#include "engine/resources/Build.h"
#include "engine/resources/TemplateLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"

#include <stdexcept>

namespace engine {
namespace {

const Blueprint* FindOrReport(TemplateLibrary& templates, std::string_view path) {
    const Blueprint* blueprint = nullptr;
    Guard(path, [&] {
        blueprint = templates.Find(path);
        if (!blueprint)
            Faults::ReportMissing("template", path);
    });
    return blueprint;
}

} // namespace

Resources::Resources(std::filesystem::path directory)
    : directory_(std::move(directory)), templates_(std::make_unique<TemplateLibrary>(*this)),
      glyphs_(std::make_unique<GlyphAtlas>()) {}

Resources::~Resources() = default;

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    if (const auto added = addedTexts_.find(path); added != addedTexts_.end())
        return added->second;
    return ReadFile(directory_ / path);
}

std::shared_ptr<const SpriteAtlas> Resources::LoadAtlas(std::string_view name) {
    if (const auto found = atlases_.find(name); found != atlases_.end())
        return found->second;

    // Shared by all atlases, so two that name the same page file get the same texture.
    const auto loadPage = [this](const std::string& file) {
        auto& page = pages_[file];
        return page ? page : page = Texture::FromFile(directory_ / "SpriteAtlas" / file);
    };
    // The entry is made before anything is read, so a missing or damaged atlas stays as null and
    // is not looked for again.
    auto& atlas = atlases_[std::string(name)];
    const std::string path = "SpriteAtlas/" + std::string(name) + ".json";
    if (const auto description = LoadText(path))
        Guard(path, [&] { atlas = std::make_shared<SpriteAtlas>(std::string(name), *description, loadPage); });
    return atlas;
}

SpritePtr Resources::GetSprite(std::string_view path) {
    if (path.empty())
        return nullptr;
    // Without a slash, find gives npos and npos + 1 wraps to 0, so "icon" means the sprite icon of
    // the atlas icon.
    const auto slash = path.find('/');
    const auto atlas = LoadAtlas(path.substr(0, slash));
    SpritePtr sprite = atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
    if (!sprite)
        Faults::ReportMissing("sprite", path);
    return sprite;
}

Color Resources::GetColor(std::string_view name) {
    const std::string value = templates_->ResolveColor(name);
    if (const auto color = Color::Parse(value))
        return *color;
    throw std::runtime_error("the colour " + std::string(name) + " is " + value + ", not #RRGGBB or #RRGGBBAA");
}

Node* Resources::Instantiate(std::string_view path, Node& parent) {
    const Blueprint* blueprint = FindOrReport(*templates_, path);
    if (!blueprint)
        return nullptr;
    Node& root = Build(*blueprint, parent);
    // So that the creation steps find their widgets at their real sizes.
    if (root.Get<Layout>())
        Layout::Rebuild(root);
    root.CreateAll();
    return &root;
}

bool Resources::LoadScene(std::string_view name) {
    const Blueprint* scene = FindOrReport(*templates_, "Scenes/" + std::string(name));
    if (!scene)
        return false;
    Scene::Get().Unload();
    std::vector<Handle<Node>> roots;
    for (const Blueprint& object : scene->Children) {
        Node& root = Build(object, Scene::Get().Root());
        // An object written in the scene itself takes the scene's path; one from a template keeps
        // its own.
        if (root.Source.empty())
            root.Source = scene->Source;
        Layout::Rebuild(root);
        roots.emplace_back(&root);
    }
    // Starts after all the objects are built, so that a creation step can find the others. A step
    // may also destroy one of them, which is why each handle is tested first.
    for (const auto& root : roots) {
        if (root)
            root->CreateAll();
    }
    return true;
}

} // namespace engine
