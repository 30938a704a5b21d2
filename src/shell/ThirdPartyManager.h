#pragma once

#include "core/Singleton.h"

namespace game {

/// Analytics.
// TODO(shell): only what others call is declared, and it does nothing yet.
class ThirdPartyManager : public Singleton<ThirdPartyManager> {
public:
    void send_FirebaseLevelUpEventLog(int /*level*/) {}
};

} // namespace game
