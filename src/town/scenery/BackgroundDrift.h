#pragma once

#include "core/Game.h"

namespace game {

/// Carries two gulls and two boats across the sea, from right to left and round again.
class BackgroundDrift : public Component {
public:
    /// Takes the bounds from the sea, which is centred on this node, and keeps the boats clear of the land.
    void Fit(float seaHalfWidth, float landHalfHeight);

private:
    void LateUpdate() override;

    BoundList<Node> BackgroundSprites{this, "Drift"};
    float m_fBackDecoMinX = 0;
    float m_fBackDecoMaxX = 0;
};

} // namespace game
