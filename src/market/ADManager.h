#pragma once

#include "core/Singleton.h"
#include "data/ADKind.h"

namespace platform {
class RewardedAd;
}

namespace game {

/// Shows rewarded videos, and keeps the next one loaded. The service's events only set flags, which a frame acts on.
class ADManager : public Singleton<ADManager> {
public:
    /// Only the first call of a run does anything.
    void Init() override;
    /// Runs the action once a video was watched to its reward, or at once for a player who may skip ads; otherwise
    /// never. The loading indicator goes on here, and the action's first step must switch it off.
    void ShowRV(std::function<void()> action);
    /// Loads a video, unless one is loaded or loading.
    void LoadAdMobRV();
    /// The kind's remaining cool-down. When it is ready: empty for `LuckyCoin` and `GPS`, and "Free" for the others.
    std::string GetADRemainTime(ADKind kind) const;

    /// Whether the current video was really watched, which the reward command reports. Only read it.
    bool bShowAdReal = false;

private:
    void Update() override;
    void StartServices();
    void ListenToRewardedAd();
    Routine ShowWhenLoaded();

    std::shared_ptr<platform::RewardedAd> rewardedAd;
    std::function<void()> rewardAction;
    RoutineHandle showing_;
    std::string adVideoLoadFailMsg;
    bool isAdVideoLoaded = false;
    bool isAdVideoLoading = false;
    bool isInterstitialAdLoaded = false;
    bool m_bAdClose = false;
    /// The music was stopped for the video.
    bool m_BgSoundOn = false;
};

} // namespace game
