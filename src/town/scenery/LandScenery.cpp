/*
 * Builds the picture of a land as child nodes, one sprite each, from the land's kind and its size
 * in cells. Rebuild removes the old children, then lays the ground zones, the shore and the
 * decorations in turn. These steps share look_ and lastZone_, so both must be set before the first
 * of them runs. Place creates the sprites for them all.
 */
#include "town/scenery/LandScenery.h"

#include "base/OrderedMap.h"
#include "core/Define.h"
#include "core/ResourceManager.h"
#include "town/GridManager.h"

namespace game {

REGISTER_COMPONENT(LandScenery);

namespace {

constexpr int ZoneVariants = 4;
constexpr int ShoreVariants = 2;
constexpr float CornerPieceDepth = -1;
/// The smallest land's one piece is drawn a little wider than its picture.
constexpr int StretchedPiece = 7;
constexpr float Stretch = 1.009765625f;

// The grid vector gives a zone's left tip, so its middle lies half a zone's width to the right.
Vec3 ZoneCentre(int x, int y) {
    return GridManager::GetGridVector(x, y, Define::ZoneSize.x, Define::ZoneSize.y) +
           Vec3(Define::ZoneSize.x / 2, 0, 0);
}

struct Corner {
    Vec2 Anchor{0};
    float Scale = 1;
};

// Pictures 3, 4, 6 and 8 hang on the north, south, east and west corner zones, so they move
// outward as the land grows. The last two are pushed another half zone out, to the tip itself.
// Other pictures get the origin and scale 1, which leaves their own position unchanged.
Corner CornerOf(int picture, int lastZone) {
    const Vec3 toTip(Define::ZoneSize.x / 2, 0, 0);
    switch (picture) {
    case 3:
        return {ZoneCentre(0, lastZone), 1.0595703125f};
    case 4:
        return {ZoneCentre(lastZone, 0), 1.3115234375f};
    case 6:
        return {ZoneCentre(lastZone, lastZone) + toTip, 1.078125f};
    case 8:
        return {ZoneCentre(0, 0) - toTip, 1.1328125f};
    default:
        return {};
    }
}

} // namespace

void LandScenery::Rebuild(LandKind land, int sizeInCells) {
    look_ = land == LandKind::Lido ? 2 : 1;
    // An index, not a count: a land three zones wide gives 2. The division drops a part of a zone.
    lastZone_ = sizeInCells / Define::CellsPerZone - 1;
    GetNode().DestroyChildren();
    InitZone();
    InitShore();
    RefreshTileDeco(sizeInCells);
}

void LandScenery::InitZone() {
    for (int x = 0; x <= lastZone_; ++x) {
        // The variant follows from the place alone, so a rebuild repeats the same ground: zone (1,
        // 2) gives 1 + 6 + 2 = 9, and 9 % 4 = 1.
        for (int y = 0; y <= lastZone_; ++y)
            Place("Zone", Format("zone_{0}_{1}", look_, (x * x + 3 * y + x * y) % ZoneVariants), ZoneCentre(x, y));
    }
}

void LandScenery::InitShore() {
    const auto place = [this](std::string_view piece, int x, int y) {
        Place("Shore", Format("shore_{0}_{1}", look_, piece), ZoneCentre(x, y));
    };
    // Each pass adds one piece to all four sides. With lastZone_ at 2 the variants along a side
    // run 0, 1, 0.
    for (int i = 0; i <= lastZone_; ++i) {
        const int variant = i % ShoreVariants;
        place(Format("nw_{0}", variant), 0, i);
        place(Format("ne_{0}", variant), i, lastZone_);
        place(Format("sw_{0}", variant), i, 0);
        place(Format("se_{0}", variant), lastZone_, i);
    }
    // Corner zones get these in addition to their side pieces. On a land of one zone, all of them
    // share zone (0, 0).
    place("w", 0, 0);
    place("n", 0, lastZone_);
    place("s", lastZone_, 0);
    place("e", lastZone_, lastZone_);
}

void LandScenery::RefreshTileDeco(int sizeInCells) {
    const auto place = [this](int picture, Vec3 position, Vec2 scale) {
        // Only the second look has a suffix: picture 3 is "3" or "3_2".
        const std::string sprite = Format(look_ == 1 ? "{0}" : "{0}_{1}", picture, look_);
        Place("TileDeco", sprite, position).SetLocalScale(Vec3(scale, 1));
    };
    for (const Define::TileDecoPiece& piece : Define::TileDecoDataList) {
        const Corner corner = CornerOf(piece.Picture, lastZone_);
        place(piece.Picture, {piece.Position + corner.Anchor, CornerPieceDepth}, Vec2(piece.ScaleX, 1) * corner.Scale);
    }
    // These positions are made for one exact size, so no corner anchor is added to them.
    for (const Define::TileDecoPiece& piece : ValueOr(Define::TileSizeDecoDataDic, sizeInCells)) {
        const float stretch = piece.Picture == StretchedPiece ? Stretch : 1;
        place(piece.Picture, {piece.Position, piece.Depth}, {piece.ScaleX * stretch, 1});
    }
}

Node& LandScenery::Place(std::string_view templateName, std::string_view sprite, Vec3 position) {
    auto& resources = ResourceManager::Instance();
    const Handle<Node> node = resources.LoadPrefabs(PrefabsType::Grid, &GetNode(), templateName);
    node->Get<SpriteRenderer>()->SetSprite(resources.GetSprite(AtlasName::MapTile, sprite));
    node->SetLocalPosition(position);
    return *node;
}

} // namespace game
