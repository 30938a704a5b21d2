#pragma once

#include "core/Singleton.h"

namespace game {

/// Rewarded and interstitial ads.
// TODO(market): only what others call is declared, and it does nothing yet.
class ADManager : public Singleton<ADManager> {
public:
    void LoadAdMobRV() {}
    /// Shows a rewarded ad, or spends an ad skip, and then runs the action.
    void ShowRV(std::function<void()> /*action*/) {}

    /// The last rewarded ad was watched rather than skipped.
    bool bShowAdReal = false;
};

} // namespace game
