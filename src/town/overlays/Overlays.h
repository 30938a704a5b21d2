#pragma once

#include "core/Game.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace game {

class Building;
class UserData;

/// What the overlays of buildings have in common.
namespace Overlays {

/// Puts a node of a canvas over a point of the town.
void PlaceOver(Node& overlay, Vec3 worldPoint);
/// The point above a building where it stands now, even while it is being dragged.
Vec3 TopOf(const Building& building);
/// The icon of a product, or of one of the goods.
SpritePtr ItemIcon(int idx);
/// A helper's portrait, and the first letters of their name.
void ShowFriend(const UserData& helper, Image& portrait, Text& nickname);

} // namespace Overlays
} // namespace game
