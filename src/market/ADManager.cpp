/*
 * Takes a rewarded video from consent through loading and showing to its reward. `Init` settles
 * the consent, then `StartServices` initialises the ads and asks for the first video. `ShowRV`
 * stores the action and starts a routine that waits for a loaded video and shows it. The ad's
 * events leave flags behind, and `Update` acts on the close: it runs or drops the action, brings
 * the music back and loads the next video.
 */
#include "market/ADManager.h"

#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "core/Settings.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/UserDataManager.h"
#include "engine/prefs/Preferences.h"
#include "platform/Ads.h"
#include "shell/NativeBinding.h"
#include "ui/LoadingManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

using platform::AdConsent;
using platform::Ads;

/// Four seconds in all.
constexpr float PollSeconds = 0.1f;
constexpr int MostPolls = 40;

/// In Europe, only a player who has declared to be over 16 gets personalised ads.
AdConsent ConsentOfPlayer() {
    // Without a stored answer the preference reads 0, so a player in Europe gets non-personalised
    // ads until the declaration is made.
    const bool allowed =
        !Util::IsEUContry(NativeBinding::getCountry()) || Preferences::Get().GetInt(JsonKey::Over16Age, 0) == 1;
    return allowed ? AdConsent::Personalized : AdConsent::NonPersonalized;
}

} // namespace

void ADManager::Init() {
    // A second pass would ask for consent again and add the interstitial handlers twice.
    if (IsInit)
        return;
    Singleton::Init();
    Ads::Get().InitConsent(Settings::Get().RewardedAdUnitId, ConsentOfPlayer(),
                           WhileAlive([this] { StartServices(); }));
}

void ADManager::StartServices() {
    Ads& ads = Ads::Get();
    MyDebug::Log(Format("Ad consent: {0}", ads.Consent()));
    // The first video is requested only after the adapters have reported, from within this
    // callback.
    ads.Initialize(WhileAlive([this](const std::vector<platform::AdAdapter>& adapters) {
        for (const auto& adapter : adapters) {
            MyDebug::Log(Format("Ad adapter {0} ({1}), {2} ms: {3}", adapter.Name, adapter.Description,
                                adapter.LatencyMs, adapter.IsReady ? "ready" : "not ready"));
        }
        LoadAdMobRV();
    }));

    ads.PrepareInterstitial({Settings::Get().InterstitialAdUnitId});
    ads.OnInterstitialLoaded.Add(this, [this] { isInterstitialAdLoaded = true; });
    ads.OnInterstitialFailed.Add(this, [this] { isInterstitialAdLoaded = false; });
    ads.OnInterstitialDismissed.Add(this, [this] {
        isInterstitialAdLoaded = false;
        LoadingManager::Instance().SetLoading(false);
    });
}

void ADManager::LoadAdMobRV() {
    if (rewardedAd && rewardedAd->IsLoaded()) {
        isAdVideoLoaded = true;
        return;
    }
    // Set here and cleared by the loaded or failed event, so calls made in between do not replace
    // the ad that is loading.
    if (std::exchange(isAdVideoLoading, true))
        return;
    // A message left from an earlier failure would end the wait in `ShowWhenLoaded` at once.
    adVideoLoadFailMsg.clear();
    rewardedAd = Ads::Get().CreateRewarded(Settings::Get().RewardedAdUnitId);
    // Each load makes a new ad object, which needs its own handlers, and they must be in place
    // before `Load` can report anything.
    ListenToRewardedAd();

    platform::AdRequest request;
    if (Ads::Get().Consent() == AdConsent::NonPersonalized)
        request.Extras.emplace("npa", "1");
    rewardedAd->Load(request);
}

void ADManager::ListenToRewardedAd() {
    // Every event but the loaded one marks the video as not loaded, since an ad that is opening,
    // shown or failed cannot serve the next request.
    const auto note = [this](std::string_view event, bool loaded = false) {
        MyDebug::Log(Format("Rewarded video: {0}", event));
        isAdVideoLoaded = loaded;
    };
    rewardedAd->OnLoaded.Add(this, [this, note] {
        note("loaded", true);
        isAdVideoLoading = false;
    });
    rewardedAd->OnFailedToLoad.Add(this, [this, note](const std::string& message) {
        note("failed to load: " + message);
        adVideoLoadFailMsg = message;
        isAdVideoLoading = false;
    });
    rewardedAd->OnOpening.Add(this, [note] { note("opening"); });
    rewardedAd->OnFailedToShow.Add(this, [this, note](const std::string& message) {
        note("failed to show: " + message);
        // The service reports no close after this, and the player would wait for ever.
        m_bAdClose = true;
    });
    // Only notes the reward. The action itself waits until `Update` sees the close.
    rewardedAd->OnUserEarnedReward.Add(this, [this, note] {
        note("reward earned");
        bShowAdReal = true;
    });
    rewardedAd->OnClosed.Add(this, [this, note] {
        note("closed");
        m_bAdClose = true;
    });
}

void ADManager::ShowRV(std::function<void()> action) {
    // A close or reward left from an earlier video must not count for this one. Stopping the
    // routine also ends an earlier wait, whose action is then replaced and never runs.
    m_bAdClose = bShowAdReal = false;
    showing_.Stop();
    LoadingManager::Instance().SetLoading(true);
    // The action runs here with `bShowAdReal` still false, so it can tell that no video was
    // watched.
    if (UserDataManager::Instance().GetUserGoods(GoodsType::AdSkip)->Cnt > 0)
        return action();
    rewardAction = std::move(action);
    showing_ = StartRoutine(ShowWhenLoaded());
}

Routine ADManager::ShowWhenLoaded() {
    if (!isAdVideoLoaded)
        LoadAdMobRV();
    // Waits before each look, at most 40 times 0.1 s, and gives up early when the load fails.
    // `rewardedAd` is set by now: it was loaded, was already loading, or has just been created.
    for (int poll = 0; poll < MostPolls && adVideoLoadFailMsg.empty(); ++poll) {
        co_await WaitSeconds(PollSeconds);
        if (!rewardedAd->IsLoaded())
            continue;
        // Remembered so that `Update` restarts the music only if it was stopped here.
        m_BgSoundOn = SoundManager::Instance().BgmOn;
        if (m_BgSoundOn)
            SoundManager::Instance().Stop(SoundKind::Bgm);
        MyDebug::Log("Show");
        rewardedAd->Show();
        isAdVideoLoaded = false;
        co_return;
    }
    MyDebug::Log("adVideoLoadFailMsg:" + adVideoLoadFailMsg);
    // A video that arrives after the wait stays loaded for the next request, but this action is
    // gone and cannot be run by it.
    rewardAction = nullptr;
    LoadingManager::Instance().SetLoading(false);
    PopupNormal::Tell(TextData::GetText(TextCategory::Popup, 3));
}

void ADManager::Update() {
    if (!std::exchange(m_bAdClose, false))
        return;
    // Before the action, whose command switches the indicator on again.
    LoadingManager::Instance().SetLoading(false);
    // Taken out before it runs, so an action that calls `ShowRV` can store a new one. Without a
    // reward it is dropped here.
    if (const auto action = std::exchange(rewardAction, nullptr); action && bShowAdReal) {
        MyDebug::Log("Call rewardAction Invoke");
        Guard("an ad's reward", action);
    }
    if (std::exchange(m_BgSoundOn, false))
        SoundManager::Instance().PlayBgm(Main::Instance().State);
    LoadAdMobRV();
}

std::string ADManager::GetADRemainTime(ADKind kind) const {
    const DateTime now = TimeManager::Now();
    // A kind without a record counts as ready, and so does one whose time is exactly now.
    if (const auto record = UserDataManager::Instance().GetUserAdData(kind); record && record->ShowTm > now)
        return TimeManager::GetTimeText(record->ShowTm - now, false);
    return kind == ADKind::LuckyCoin || kind == ADKind::GPS ? "" : TextData::GetText(TextCategory::Common, 17);
}

} // namespace game
