#pragma once

#include "core/Game.h"
#include "town/LandKind.h"

namespace game {

/// The picture of a land: its ground zones, the shore around them, and the rocks and plants along it.
class LandScenery : public Component {
public:
    /// A size that has no scenery of its own gets only the pieces at its corners.
    void Rebuild(LandKind land, int sizeInCells);

private:
    void InitZone();
    void InitShore();
    void RefreshTileDeco(int sizeInCells);
    Node& Place(std::string_view templateName, std::string_view sprite, Vec3 position);

    /// 1 or 2, as the pictures are numbered.
    int look_ = 1;
    int lastZone_ = 0;
};

} // namespace game
