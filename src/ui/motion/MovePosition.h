#pragma once

#include "core/Game.h"

namespace game {

/// Shuttles its object between two local points; the path must not decrease on any axis.
/// Template attributes: StartPos, EndPos, RunTime.
class MovePosition : public Component {
public:
    /// `run` is the time for one way. The object is not moved.
    void set_Pos(Vec3 start, Vec3 end, float run);
    void Configure(const Attributes& attributes) override;

private:
    void Update() override;

    Vec3 StartPos{0};
    Vec3 EndPos{0};
    float RunTime = 0;
    Vec3 Speed{0};
    /// On the way out.
    bool updateFlag = true;
};

} // namespace game
