#pragma once

#include "core/AtlasName.h"
#include "core/LanguageCode.h"
#include "core/Singleton.h"
#include "engine/render/Sprite.h"

#include <map>

namespace engine {
class SpriteAtlas;
}

namespace game {

/// The kinds of template; a name is the folder under "Prefabs".
NAMED_ENUM(PrefabsType, None, Grid, ListItem, Object, UI, Popup);

using LoadSpriteAtlasDel = std::function<void(AtlasName)>;

/// The door to the templates, sprite atlases and text files that ship with the game.
class ResourceManager : public Singleton<ResourceManager> {
public:
    /// A new object from "Prefabs/<type>/<addPath>/<name>", at the origin of `parent` (null: the scene's root). Null
    /// when there is no such template.
    Node* LoadPrefabs(PrefabsType prefabsType, Node* parent, std::string_view name, std::string_view addPath = {});
    /// Where `LoadPrefabs` looks.
    static std::string TemplatePath(PrefabsType type, std::string_view name, std::string_view addPath = {});
    /// Loads the template named after the class, and gives that component of its root.
    template <class T>
    T* LoadPrefabs(PrefabsType prefabsType, Node* parent, std::string_view addPath = {}) {
        Node* node = LoadPrefabs(prefabsType, parent, TypeName<T>(), addPath);
        return node ? node->Get<T>() : nullptr;
    }

    /// No sprite when the atlas lacks the name; the placeholder when the atlas is not loaded.
    SpritePtr GetSprite(AtlasName atlasName, std::string_view spriteName) const;
    /// Reports to the callback even when the atlas is missing.
    void LoadAtlas(AtlasName atlasName, const LoadSpriteAtlasDel& loadSpriteAtlasDel = {});
    /// Loads all atlases, one every few frames, and then runs the action.
    Routine LoadSpriteAtlas(std::function<void()> action = {});
    void LoadSpriteAtlasAll();
    /// Has the atlas's pages read in ahead of their first drawing, while frames go on: for a canvas of `scale` screen
    /// pixels to a unit, or whole when the scale is not known yet.
    static void BringIn(AtlasName atlasName, std::optional<float> scale = std::nullopt);
    /// Gives up the driver's copies of the pages of an atlas that is not drawn for a long while, as the title's once
    /// the town is up: they are read again if they are drawn again.
    static void PutAway(std::string_view atlasName);

    /// Empty when there is no such file.
    static std::string LoadLocalText(LanguageCode languageCode, std::string_view fileName);
    static std::string LoadLocalText(std::string_view fileName);

private:
    void OnQuit() override;

    std::map<AtlasName, std::shared_ptr<const SpriteAtlas>> dicSpriteAtlas;
};

} // namespace game
