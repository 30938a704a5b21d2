#pragma once

#include "core/Game.h"
#include "engine/world/PolygonCollider.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

class UIShipyardNotice;

/// The shipyard beside the land, where ships are built. Its picture "Image" takes the touches.
class Shipyard : public Component {
public:
    /// Places it by the size of the land on show.
    void SetData();
    /// Takes and binds its notice.
    void UpdateActiveState();
    void set_IconScale(Vec3 scale);
    /// Opens the ship screen: on the finished build's page, else on the shop.
    void OnClickAction();

    Vec3 NotiPos{0};
    Handle<UIShipyardNotice> uiShipyardNotice;

    Bound<SpriteRenderer> SpriteMain{this, "Image"};
    Bound<PolygonCollider> PolygonCollider2D{this, "Image"};
};

} // namespace game
