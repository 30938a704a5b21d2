#include "core/SeaRoute.h"

#include "core/Define.h"

namespace game {

SeaRoute::SeaRoute(Vec2 homePort, int portIdx) : points_{homePort} {
    const std::vector<Vec2>* route = FindValue(Define::TradeMapRootDataDic, portIdx);
    if (!route)
        return;
    // The destination is stored first, so the waypoints backwards end just before it.
    points_.insert(points_.end(), route->begin() + 1, route->end());
    points_.push_back(route->front());
    points_.insert(points_.end(), route->rbegin(), route->rend() - 1);
    points_.push_back(homePort);
}

float SeaRoute::Length() const {
    float outbound = 0;
    for (std::size_t i = 0; i < OutboundSegments(); ++i)
        outbound += glm::distance(points_[i], points_[i + 1]);
    return 2 * outbound;
}

Vec2 SeaRoute::PositionAt(float distance, bool withReturn) const {
    const std::size_t segments = withReturn ? points_.size() - 1 : OutboundSegments();
    float walked = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        const float length = glm::distance(points_[i], points_[i + 1]);
        if (walked + length >= distance)
            return length > 0 ? Lerp(points_[i], points_[i + 1], (distance - walked) / length) : points_[i];
        walked += length;
    }
    // The sum of all segments can round to just under twice the way out; a ship at the very end is still home.
    return withReturn && distance <= Length() ? points_.back() : Vec2(0);
}

} // namespace game
