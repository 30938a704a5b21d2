#pragma once

#include "core/Game.h"

namespace game {

/// A player who is nearby.
// TODO(social): only what others use is declared.
class AroundUserData {
public:
    int UserID = 0;
    std::string Nickname;
    int UserLevel = 0;
    int IconIdx = 0;
    int PeerageIdx = 0;
    int IconChangeCnt = 0;
};

} // namespace game
