#pragma once

#include "core/Game.h"
#include "engine/world/Animator.h"
#include "engine/world/WorldRenderer.h"

namespace game {

/// Wavelets scattered over an endless sea. Each follows from its place alone, so only those in view cost anything.
class SeaWaves : public WorldRenderer {
public:
    void Draw(const WorldPass& pass) const override;

private:
    void OnCreate() override;

    std::vector<AnimationClip> kinds_;
};

} // namespace game
