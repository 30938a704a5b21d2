#pragma once

#include "base/EnumNames.h"
#include "server/maps/Coastlines.h"

#include <vector>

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

/// The finest shorelines follow the coast in steps of about six seconds of arc, which show as stairs once a step spans
/// several pixels.
inline constexpr double ShoreStepDegrees = 1.0 / 600;

/// Rounds the land (1) off against the water (0) at the size of the shorelines' steps, where they span several pixels,
/// so that the coast is drawn as a line rather than as stairs: the share of land around each pixel decides it.
void SmoothShores(std::vector<float>& land, int width, int height, double degreesPerPixel);

/// A PNG of the coasts and the land in the game's colours. Nothing when the data set is not there.
std::optional<std::string> DrawStaticMap(Coastlines& coastlines, const MapView& view);

} // namespace server
