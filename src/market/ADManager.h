#pragma once

#include "core/Singleton.h"

namespace game {

/// Rewarded and interstitial ads.
// TODO(market): only what others call is declared, and it does nothing yet.
class ADManager : public Singleton<ADManager> {
public:
    void LoadAdMobRV() {}
};

} // namespace game
