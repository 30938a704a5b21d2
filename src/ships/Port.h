#pragma once

#include "core/Game.h"
#include "engine/world/PolygonCollider.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// One of the two docks of the harbour, with up to five berths and their pier.
class Port : public Component {
public:
    /// 0 for the first dock, 1 for the second.
    void SetPortData(int portIdx);
    void RefreshSpriteRenderer();
    void RefreshPosition();
    /// The pier: three pieces for every two berths.
    void RefreshOtherObj();

    int PortIdx = 0;
    /// The berths it shows, 1 to 5.
    int portSlot = 1;

    Bound<engine::SpriteRenderer> SpriteRenderer{this, "Dock"};
    Bound<PolygonCollider> PolygonCollider2D{this, "Dock"};

private:
    std::vector<Handle<engine::SpriteRenderer>> dockyardSpriteRendererList;
};

} // namespace game
