#pragma once

#include "base/EnumNames.h"
#include "server/maps/Coastlines.h"

namespace server {

/// How the map is drawn: as a chart, as seen from the air, with the lie of the land, or from the air with a grid.
NAMED_ENUM(MapStyle, roadmap, satellite, terrain, hybrid);

/// A picture of the map around a point, in the projection and at the zoom levels of web maps: at zoom z the world is
/// 256 x 2^z pixels across.
struct MapView {
    double Latitude = 0;
    double Longitude = 0;
    int Zoom = 13;
    int Width = 640;
    int Height = 640;
    int Scale = 1;
    MapStyle Style = MapStyle::roadmap;
};

/// The largest side, in pixels after the scale, that is drawn.
inline constexpr int LargestMapSide = 4096;

/// A PNG of the coasts and the land in the game's colours. Nothing when the data set is not there.
std::optional<std::string> DrawStaticMap(Coastlines& coastlines, const MapView& view);

} // namespace server
