#include "data/player/Portrait.h"

#include "core/ResourceManager.h"
#include "core/TextureManager.h"
#include "net/URLData.h"

namespace game {

namespace {

/// Whose photo an image waits for. List rows are reused, and a late photo must not land on someone else.
struct AwaitedPhoto : Component {
    std::string Url;
};

} // namespace

void ShowPortrait(Image* image, int userId, int iconIdx, int photoVersion) {
    if (!image)
        return;
    image->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Char, Format("pcs_{0}", std::max(iconIdx, 0))));

    auto* awaited = image->GetNode().Get<AwaitedPhoto>();
    if (iconIdx > 0) {
        if (awaited)
            awaited->Url.clear();
        return;
    }
    if (!awaited)
        awaited = &image->GetNode().Add<AwaitedPhoto>();
    awaited->Url = URLData::GetThumbnailUrl(userId);
    TextureManager::Instance().GetTexture(photoVersion, awaited->Url,
                                          image->WhileAlive([image, awaited](const std::string& url, SpritePtr photo) {
                                              if (url == awaited->Url)
                                                  image->SetSprite(std::move(photo));
                                          }));
}

} // namespace game
