#pragma once

#include "core/Game.h"

namespace game {

/// A player near the position of the location map, the player among them. X is the latitude, Y the longitude.
class AroundUserData {
public:
    AroundUserData() = default;
    explicit AroundUserData(const Json& record);

    int UserID = 0;
    float XPos = 0;
    float YPos = 0;
    std::string Nickname;
    int UserLevel = 0;
    /// Above 0 a portrait of the game's own; else the player's uploaded photo.
    int IconIdx = 0;
    int PeerageIdx = 0;
    /// The photo's version, under which it is cached.
    int IconChangeCnt = 0;
};

using AroundUserDataPtr = std::shared_ptr<AroundUserData>;

} // namespace game
