/*
 * Turns names into objects, sprites, atlas pages and texts, all read through `Resources`.
 * `GetSprite` searches only `dicSpriteAtlas`, which `LoadAtlas` fills, alone or through the two
 * methods that load everything, so an atlas has to be loaded before its sprites are asked for.
 * `BringIn` and `PutAway` work on an atlas's pages and leave that map alone.
 */
#include "core/ResourceManager.h"

#include "core/Define.h"
#include "core/MyDebug.h"
#include "engine/resources/Resources.h"

namespace game {
namespace {

constexpr std::string_view localTextPath = "LocalText/{0}";
constexpr std::string_view PlaceholderSprite = "dummy";
constexpr float SecondsBetweenAtlases = 0.05f;

// Each value's name is used as the name of an atlas to load, so the two markers that name none are
// taken out.
std::vector<AtlasName> AllAtlases() {
    std::vector<AtlasName> all = EnumValues<AtlasName>();
    std::erase(all, AtlasName::None);
    std::erase(all, AtlasName::Max);
    return all;
}

} // namespace

std::string ResourceManager::TemplatePath(PrefabsType type, std::string_view name, std::string_view addPath) {
    // `None` is a usable type: the path is then built from the name alone, and `addPath` is
    // ignored.
    if (type == PrefabsType::None)
        return Format(Define::PrefabsPath0, name);
    return addPath.empty() ? Format(Define::PrefabsPath1, type, name)
                           : Format(Define::PrefabsPath2, type, addPath, name);
}

Node* ResourceManager::LoadPrefabs(PrefabsType prefabsType, Node* parent, std::string_view name,
                                   std::string_view addPath) {
    Node* node =
        Resources::Get().Instantiate(TemplatePath(prefabsType, name, addPath), parent ? *parent : Scene::Get().Root());
    if (node) {
        // Overwrites whatever scale and position the template came with, so a caller has to place
        // the object after this call.
        node->SetLocalScale(1);
        node->SetLocalPosition(Vec3(0));
    }
    return node;
}

SpritePtr ResourceManager::GetSprite(AtlasName atlasName, std::string_view spriteName) const {
    const auto atlas = ValueOr(dicSpriteAtlas, atlasName);
    if (SpritePtr sprite = atlas ? atlas->GetSprite(spriteName) : nullptr)
        return sprite;
    Faults::ReportMissing("sprite", Format("{0}/{1}", atlasName, spriteName));
    if (atlas)
        return nullptr;
    MyDebug::LogError(Format("Not Found {0}/{1}", atlasName, spriteName));
    // The placeholder lives in `UI_New`, so the result is still null while that atlas is not
    // loaded.
    const auto fallback = ValueOr(dicSpriteAtlas, AtlasName::UI_New);
    return fallback ? fallback->GetSprite(PlaceholderSprite) : nullptr;
}

void ResourceManager::LoadAtlas(AtlasName atlasName, const LoadSpriteAtlasDel& loadSpriteAtlasDel) {
    // A damaged atlas counts as a missing one: it must not stall the title sequence.
    Guard("loading an atlas", [&] {
        // `try_emplace` keeps an atlas that is already in the map, so loading one twice does not
        // replace it.
        if (auto atlas = Resources::Get().LoadAtlas(EnumName(atlasName)))
            dicSpriteAtlas.try_emplace(atlasName, std::move(atlas));
    });
    if (loadSpriteAtlasDel)
        loadSpriteAtlasDel(atlasName);
}

Routine ResourceManager::LoadSpriteAtlas(std::function<void()> action) {
    for (const AtlasName atlas : AllAtlases()) {
        LoadAtlas(atlas);
        co_await WaitSeconds(SecondsBetweenAtlases);
    }
    if (action)
        action();
}

void ResourceManager::LoadSpriteAtlasAll() {
    for (const AtlasName atlas : AllAtlases())
        LoadAtlas(atlas);
}

void ResourceManager::BringIn(AtlasName atlasName, std::optional<float> scale) {
    Resources& resources = Resources::Get();
    const auto atlas = resources.LoadAtlas(EnumName(atlasName));
    if (!atlas)
        return;
    for (const auto& page : atlas->Pages()) {
        // Set before the page is read in. A scale of 3 on a page whose least detail is 2 gives
        // 1.5.
        if (scale)
            page->DrawnAt(*scale / atlas->LeastDetailOn(*page));
        resources.BringIn(page);
    }
}

void ResourceManager::PutAway(std::string_view atlasName) {
    if (const auto atlas = Resources::Get().LoadAtlas(atlasName)) {
        for (const auto& page : atlas->Pages())
            page->GiveUp();
    }
}

std::string ResourceManager::LoadLocalText(LanguageCode languageCode, std::string_view fileName) {
    return LoadLocalText(Format("{0}/{1}", languageCode, fileName));
}

std::string ResourceManager::LoadLocalText(std::string_view fileName) {
    // The first match wins: `ko` and "Intro" try "LocalText/ko/Intro.json" and then
    // "LocalText/ko/Intro.txt".
    for (const char* extension : {".json", ".txt"}) {
        if (auto text = Resources::Get().LoadText(Format(localTextPath, fileName) + extension))
            return std::move(*text);
    }
    return {};
}

void ResourceManager::OnQuit() {
    dicSpriteAtlas.clear();
    SetInstance(nullptr);
}

} // namespace game
