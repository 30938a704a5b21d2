#include "core/TextureManager.h"

#include "base/Files.h"
#include "base/Log.h"
#include "core/Define.h"
#include "core/MyDebug.h"
#include "core/Util.h"
#include "engine/http/Http.h"

namespace game {
namespace {

/// A server that never answers must not hold up the queue for good.
constexpr float DownloadTimeoutSeconds = 30;

std::filesystem::path CachePath(const WebSpriteData& request) {
    return Format("{0}/Texture/{1}{2}", Define::FileDownPath().string(), request.Idx,
                  Util::GetBase64String(request.Url));
}

} // namespace

void TextureManager::GetTexture(int idx, std::string url, Delegate_Sprite del) {
    if (!url.empty())
        waitQueue.push_back({idx, std::move(url), std::move(del)});
}

void TextureManager::Release() {
    isLoading = false;
    waitQueue.clear();
}

bool TextureManager::FileSave(const std::filesystem::path& filePath, std::string_view data) {
    try {
        WriteFile(filePath, data);
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format("FileSave Exception {0}", error.what()));
        return false;
    }
}

void TextureManager::Update() {
    if (isLoading || waitQueue.empty())
        return;
    WebSpriteData request = std::move(waitQueue.front());
    waitQueue.pop_front();
    CheckUrl(std::move(request));
}

void TextureManager::CheckUrl(WebSpriteData webSpriteData) {
    StartRoutine(LoadTexture(std::move(webSpriteData)));
}

Routine TextureManager::LoadTexture(WebSpriteData webSpriteData) {
    const std::filesystem::path cacheFile = CachePath(webSpriteData);
    isLoading = true;
    // Drawn from the file that keeps it, a picture is decoded only once it is drawn, at the size that it is drawn and
    // in blocks, and no copy of its pixels waits here meanwhile: one that is never opened costs nothing.
    std::shared_ptr<Texture> texture;
    if (Bitmap::Decode(ReadFile(cacheFile).value_or("")))
        texture = Texture::FromFile(cacheFile);
    std::optional<Bitmap> picture;
    if (texture) {
        co_await NextFrame();
    } else {
        // The client itself refuses every scheme but http and https.
        const auto download = Http::Get().Send({.Url = webSpriteData.Url, .TimeoutSeconds = DownloadTimeoutSeconds});
        co_await download->Finished();
        if (!download->Failed())
            picture = Bitmap::Decode(download->Body);
        if (picture && FileSave(cacheFile, download->Body))
            texture = Texture::FromFile(cacheFile);
        else if (!picture)
            MyDebug::LogError(download->Failed() ? download->Error : "Not a picture: " + webSpriteData.Url);
    }
    isLoading = false;

    if (!texture && picture) {
        texture = std::make_shared<Texture>(std::move(*picture));
        // Shown as it came, and kept in blocks as the pictures from files are.
        texture->Unchanging = true;
    }
    picture.reset();
    if (texture && webSpriteData.ComDel) {
        webSpriteData.Sprite = Sprite::FromTexture(std::move(texture));
        webSpriteData.ComDel(webSpriteData.Url, webSpriteData.Sprite);
    }
}

} // namespace game
