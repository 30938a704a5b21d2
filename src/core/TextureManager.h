#pragma once

#include "core/Singleton.h"
#include "engine/render/Sprite.h"

#include <deque>

namespace game {

using Delegate_Sprite = std::function<void(const std::string& url, SpritePtr sprite)>;
using TextureLoadDel = std::function<void(const std::string& url, std::shared_ptr<Texture> texture)>;

/// A request for a picture on the web.
struct WebSpriteData {
    /// The picture's version: a new one is fetched again, an old one never.
    int Idx = 0;
    std::string Url;
    Delegate_Sprite ComDel;
    SpritePtr Sprite;
};

/// A request for a picture of the location map.
struct TextureCacheData {
    std::string url;
    TextureLoadDel del;
    std::shared_ptr<Texture> texture;
};

/// Fetches pictures from the web, one at a time, and keeps them on disk.
class TextureManager : public Singleton<TextureManager> {
public:
    /// Answers on a later frame (so wrap the callback in `WhileAlive`), or never if the picture cannot be had.
    void GetTexture(int idx, std::string url, Delegate_Sprite del);
    /// Drops the waiting requests; a running one still ends.
    void Release() override;

    static bool FileSave(const std::filesystem::path& filePath, std::string_view data);

private:
    void Update() override;
    void CheckUrl(WebSpriteData webSpriteData);
    Routine LoadTexture(WebSpriteData webSpriteData);

    bool isLoading = false;
    std::deque<WebSpriteData> waitQueue;
};

} // namespace game
