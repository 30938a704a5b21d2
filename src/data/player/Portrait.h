#pragma once

#include "engine/canvas/Image.h"

namespace game {

/// Shows a player's chosen portrait, or a placeholder and then their uploaded photo.
void ShowPortrait(engine::Image* image, int userId, int iconIdx, int photoVersion);

} // namespace game
