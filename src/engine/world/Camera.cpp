/*
 * Maps between world and screen and draws one layer of world renderers. ToScreen and ScreenToWorld
 * both scale by UnitsPerPixel about the screen's centre, and must change together to stay
 * inverses. Draw sets the detail and projection before it hands the pass to the renderers.
 */
#include "engine/world/Camera.h"

#include "engine/host/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Attributes.h"
#include "engine/world/WorldRenderer.h"

namespace engine {

REGISTER_COMPONENT(Camera);

void Camera::Configure(const Attributes& attributes) {
    OrthographicSize = attributes.GetFloat("zoom", OrthographicSize);
    Order = attributes.GetInt("order", -1);
    Layer = attributes.GetInt("layer");
    if (attributes.Has("background"))
        Background = attributes.GetColor("background");
}

float Camera::UnitsPerPixel() const {
    // A size of 100 on a screen 800 pixels high gives 0.25 units a pixel.
    return 2 * OrthographicSize / Screen::Get().Size().y;
}

Affine Camera::ToScreen() const {
    const float scale = 1 / UnitsPerPixel();
    const Vec2 origin = Screen::Get().Size() / 2.0f - Vec2(GetNode().Position()) * scale;
    return {scale, 0, 0, scale, origin.x, origin.y};
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    return GetNode().Position() + Vec3((point - Screen::Get().Size() / 2.0f) * UnitsPerPixel(), 0);
}

Rect Camera::VisibleRect() const {
    return Rect::Between(ScreenToWorld(Vec2(0)), ScreenToWorld(Screen::Get().Size()));
}

void Camera::Draw(DrawList& list) {
    if (Background)
        list.Background = *Background;
    list.SetDetail(1 / UnitsPerPixel());
    list.SetProjection(ToScreen());
    const WorldPass pass{list, ToScreen(), VisibleRect(), Light};
    const DrawList::Mark start = list.Here();
    // On false, all that was added since the mark is discarded before the pass is drawn again, so
    // nothing is listed twice.
    if (!WorldRenderer::DrawInLastOrder(pass, Layer)) {
        list.Rewind(start);
        WorldRenderer::DrawInLastOrder(pass, Layer);
    }
    // Keeps this camera's mapping from carrying over to what is drawn next.
    list.SetProjection({});
}

} // namespace engine
