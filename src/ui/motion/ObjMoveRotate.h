#pragma once

#include "core/Game.h"

namespace game {

/// Spins its object and lets it drift along its own axes. The members are template attributes.
class ObjMoveRotate : public Component {
public:
    /// Degrees a second.
    Vec3 rotationSpeed{0, 20, 0};
    /// Units a frame.
    float moveForwardSpeed = 0;
    float moveRightSpeed = 0;

    void Configure(const Attributes& attributes) override;

private:
    void Update() override;
};

} // namespace game
