#pragma once

#include "core/Game.h"

namespace game {

/// A voyage's path on the trade map: from the home port along the waypoints to a port, and back the same way.
class SeaRoute {
public:
    /// A port without a route gives a path of no length.
    SeaRoute(Vec2 homePort, int portIdx);

    /// Out and back.
    float Length() const;
    /// The point at that distance along the way out or, with `withReturn`, the whole path; (0, 0) beyond its end.
    Vec2 PositionAt(float distance, bool withReturn) const;

private:
    std::size_t OutboundSegments() const { return points_.size() / 2; }

    /// Out and back.
    std::vector<Vec2> points_;
};

} // namespace game
