/*
 * Tints the child image, then downloads one map picture in a routine and puts it into that image.
 * A bad address, a failed download or an undecodable body each end the routine quietly, with the
 * tint already applied.
 */
#include "social/RasterMapImage.h"

#include "base/WebAddress.h"
#include "core/Settings.h"
#include "engine/http/Http.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"

namespace game {
namespace {

constexpr float TimeoutSeconds = 30;

} // namespace

REGISTER_COMPONENT(RasterMapImage);

std::string RasterMapImage::PictureUrl() {
    const Settings& settings = Settings::Get();
    return settings.RasterMapUrl +
           "/map-static/v2/raster-cors?w=300&h=300&center=127.1054221,37.3591614&level=16&X-NCP-APIGW-API-KEY-ID=" +
           settings.RasterMapKeyId;
}

void RasterMapImage::Configure(const Attributes& attributes) {
    rawImageColor = attributes.GetColor("rawImageColor", rawImageColor);
    transparency = attributes.GetFloat("transparency", transparency);
}

void RasterMapImage::OnStart() {
    Image* image = GetNode().GetInChildren<Image>();
    if (!image || !GetNode().ActiveInHierarchy())
        return;
    image->Color = rawImageColor;
    // Must follow the colour assignment, which overwrites the alpha as well. 1 is opaque and 0.5
    // half see-through.
    image->Color.A = transparency;
    StartRoutine(Fetch(*image));
}

// Keeps the reference across the wait for the download, so the image has to outlive the routine.
Routine RasterMapImage::Fetch(Image& image) {
    const std::string url = PictureUrl();
    // Only a web address is fetched, whatever the settings name.
    if (!IsWebAddress(url))
        co_return;
    const auto download = Http::Get().Send({.Url = url, .TimeoutSeconds = TimeoutSeconds});
    co_await download->Finished();
    if (download->Failed())
        co_return;
    std::optional<Bitmap> picture = Bitmap::Decode(download->Body);
    if (!picture)
        co_return;
    image.SetSprite(Sprite::FromTexture(std::make_shared<Texture>(std::move(*picture))));
    // Comes after the new sprite is set, so that the image takes the size of the downloaded
    // picture.
    image.SetNativeSize();
}

} // namespace game
