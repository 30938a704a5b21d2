#pragma once

#include "core/Game.h"

namespace game {

/// Jitters its object within one unit of the place where it started. The public members are template attributes.
class ObjShake : public Component {
public:
    /// Units a second.
    float shake_speed = 0;
    bool isShaking = true;

    void Configure(const Attributes& attributes) override;

private:
    void OnStart() override;
    void Update() override;

    Vec3 m_originPos{0};
};

} // namespace game
