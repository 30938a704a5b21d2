/*
 * Plays a timed placeholder in place of a rewarded video: loading and showing run as posted tasks,
 * and the dialog that counts down reports the reward and the closing through the ad's callbacks.
 * The video reads the service's Failure inside those tasks, so a change reaches videos created
 * earlier. One load serves one showing.
 */
#include "platform/desktop/PlaceholderAds.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "platform/desktop/SystemDialog.h"

#include <utility>

namespace platform {

/// Counts down to the reward, and can be closed at any time.
class AdDialog final : public SystemDialog {
public:
    // The dialog shares ownership of the ad, so its callbacks remain callable after the game drops
    // its own pointer.
    void Play(std::shared_ptr<RewardedAd> ad, bool personalized) {
        ad_ = std::move(ad);
        TxtConsent->SetText(Localize(personalized ? "Popup/886" : "Popup/887"));
        OnTap("BtnAdSkip", [this] { Cancel(); });
        OnTap("BtnAdDone", [this] { Cancel(); });
        StartRoutine(CountDown());
    }

private:
    Routine CountDown() {
        constexpr float Length = PlaceholderAds::VideoSeconds;
        // Unscaled time, so a slowed or stopped game clock does not hold the count. Seconds left
        // round up: 4.2 watched of 5 leaves 0.8, shown as 1.
        for (float watched = 0; watched < Length; watched += Time::UnscaledDelta) {
            ShowProgress(watched / Length, Format(Localize("Popup/882"), ToInt(std::ceil(Length - watched))));
            co_await NextFrame();
        }
        // The loop ends without drawing the full bar, so it is set here.
        ShowProgress(1, Localize("Popup/883"));
        BtnSkip->SetActive(false);
        BtnDone->SetActive(true);
        ad_->OnUserEarnedReward.Invoke();
    }

    void ShowProgress(float fraction, const std::string& status) {
        ImgProgress->FillAmount = fraction;
        Ship->SetAnchors({fraction, 0}, {fraction, 0});
        TxtStatus->SetText(status);
    }

    void Cancel() override {
        Close();
        ad_->OnClosed.Invoke();
    }

    Bound<Image> ImgProgress{this, "ImgProgress"};
    Bound<Node> Ship{this, "Ship"};
    Bound<Text> TxtStatus{this, "TxtStatus"};
    Bound<Text> TxtConsent{this, "TxtConsent"};
    Bound<Node> BtnSkip{this, "BtnAdSkip"};
    Bound<Node> BtnDone{this, "BtnAdDone"};
    std::shared_ptr<RewardedAd> ad_;
};

REGISTER_COMPONENT(AdDialog);

namespace {

class PlaceholderVideo final : public RewardedAd, public std::enable_shared_from_this<PlaceholderVideo> {
public:
    explicit PlaceholderVideo(const PlaceholderAds& service) : service_(service) {}

    void Load(const AdRequest& request) override {
        // The presence of the key decides; its value is not read.
        personalized_ = !request.Extras.contains("npa");
        Post([self = shared_from_this()] { self->FinishLoading(); });
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        // The flag is taken when Show is called, not when the task runs, so a second Show without
        // a new Load fails.
        Post([this, self = shared_from_this(), wasLoaded = std::exchange(loaded_, false)] {
            if (!wasLoaded || service_.Failure == AdFailure::Show)
                return OnFailedToShow.Invoke("The video could not be played");
            SystemDialog::Open<AdDialog>().Play(self, personalized_);
            OnOpening.Invoke();
        });
    }

private:
    void FinishLoading() {
        // A stalled load posts itself again, calling back neither way until Failure changes.
        if (service_.Failure == AdFailure::Stall)
            return Post([self = shared_from_this()] { self->FinishLoading(); });
        loaded_ = service_.Failure != AdFailure::Load;
        loaded_ ? OnLoaded.Invoke() : OnFailedToLoad.Invoke("No ad to show");
    }

    // Held by reference: the service must outlive its videos.
    const PlaceholderAds& service_;
    bool loaded_ = false;
    bool personalized_ = false;
};

} // namespace

void PlaceholderAds::InitConsent(const std::string&, AdConsent consent, std::function<void()> done) {
    consent_ = consent;
    Post(std::move(done));
}

void PlaceholderAds::Initialize(std::function<void(const std::vector<AdAdapter>&)> done) {
    Post([done = std::move(done)] { done({{"Placeholder", "Built into the desktop client", 0, true}}); });
}

std::shared_ptr<RewardedAd> PlaceholderAds::CreateRewarded(const std::string&) {
    return std::make_shared<PlaceholderVideo>(*this);
}

} // namespace platform
