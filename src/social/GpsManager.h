#pragma once

#include "core/Singleton.h"

namespace game {

/// The map of nearby players.
// TODO(social): only what others call is declared, and it does nothing yet.
class GpsManager : public Singleton<GpsManager> {
public:
    void RecvServerData(const Json& /*reply*/) {}
};

} // namespace game
