#pragma once

#include "core/Singleton.h"

namespace game {

/// The signed-in account.
// TODO(shell): only what others call is declared, and it does nothing yet.
class PlatformManager : public Singleton<PlatformManager> {
public:
    std::string PlatformId;
    int LastLoginChnnelId = 0;
    int MarketId = 1;
};

} // namespace game
