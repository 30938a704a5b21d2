#pragma once

#include "platform/Ads.h"
#include "platform/desktop/AdFailure.h"

namespace platform {

/// Plays a few seconds of a labelled placeholder in place of each video. No network is contacted.
class PlaceholderAds final : public Ads {
public:
    static constexpr float VideoSeconds = 5;

    explicit PlaceholderAds(AdFailure failure) : Failure(failure) {}

    void InitConsent(const std::string& unitId, AdConsent consent, std::function<void()> done) override;
    AdConsent Consent() const override { return consent_; }
    void Initialize(std::function<void(const std::vector<AdAdapter>&)> done) override;
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;
    void PrepareInterstitial(const std::vector<std::string>&) override {}

    AdFailure Failure;

private:
    AdConsent consent_ = AdConsent::Unknown;
};

} // namespace platform
