#pragma once

#include "platform/Platform.h"

#include <map>

namespace platform {

NAMED_ENUM(AdConsent, Unknown, NonPersonalized = 2, Personalized);

/// One of the networks that supply ads.
struct AdAdapter {
    std::string Name;
    std::string Description;
    int LatencyMs = 0;
    bool IsReady = false;
};

struct AdRequest {
    std::map<std::string, std::string> Extras;
};

/// One video, which is loaded once and shown once. Its events never fire from inside a call.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Event<> OnLoaded;
    Event<const std::string&> OnFailedToLoad;
    Event<> OnOpening;
    /// No `OnClosed` follows.
    Event<const std::string&> OnFailedToShow;
    /// Comes before `OnClosed`, or not at all.
    Event<> OnUserEarnedReward;
    Event<> OnClosed;
};

/// Advertising, and the player's consent to its being personalised.
class Ads : public Service<Ads> {
public:
    virtual ~Ads() = default;

    virtual void InitConsent(const std::string& unitId, AdConsent consent, std::function<void()> done) = 0;
    virtual AdConsent Consent() const = 0;

    virtual void Initialize(std::function<void(const std::vector<AdAdapter>&)> done) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
    virtual void PrepareInterstitial(const std::vector<std::string>& unitIds) = 0;

    Event<> OnInterstitialLoaded;
    Event<> OnInterstitialFailed;
    Event<> OnInterstitialDismissed;
};

} // namespace platform
