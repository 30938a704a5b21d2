/*
 * Runs the checks that follow the drawing of the HUD: tutorials, the daily reset, the notice, the
 * package offer, help markers, the craze trade and push rewards. Open starts them in a fixed order
 * with CheckStory first, because several later ones stand back while a story plays;
 * CheckPushReward runs from the tick in LateUpdate instead. A check tests local state first and
 * returns early where it can, then opens a screen or sends a request through NetManager. Replies
 * go to UserDataManager through Apply, and what depends on them is redrawn after that.
 */
#include "base/Clock.h"
#include "core/Define.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/PushRewardData.h"
#include "engine/prefs/Preferences.h"
#include "market/PopupPackageShop.h"
#include "net/NetManager.h"
#include "net/URLData.h"
#include "shell/ThirdPartyManager.h"
#include "shell/hud/UIHud.h"
#include "shell/hud/UIImgNotice.h"
#include "shell/options/UIOption.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "town/overlays/UIBuildingHelpNotice.h"
#include "ui/UIManager.h"
#include "voyage/TradeManager.h"

namespace game {
namespace {

constexpr int TutorialCount = 16;
/// The tutorials up to this one count as passed when they have nothing to show.
constexpr int LastOpeningTutorial = 5;
constexpr int FishingHut = 1001;
constexpr int PushRewardCount = 2;

bool StoryPlays() {
    return StoryManager::instance().isPlay();
}

void Apply(const Json& reply) {
    UserDataManager::Instance().RecvServerData(reply);
}

/// The tutorials that are not named here are started by what they explain.
bool IsTutorialDue(int tutorial) {
    UserDataManager& player = UserDataManager::Instance();
    const BuildingManager& buildings = BuildingManager::Instance();
    const auto level = player.GetUserGoods(GoodsType::UserLevel)->Cnt;
    switch (tutorial) {
    case 1:
        return player.GetUserBuildTreeTypePoint(ProductType::Basic) == 0 && level <= 1;
    case 2:
        return !buildings.GetBuilding(ItemType::Builds, 1);
    case 3:
    case 4:
        return true;
    case 12:
        return level <= 2 && buildings.GetBuildCntAll(ItemType::Builds, FishingHut) <= 1;
    // At level 4 with a Tessara count of 19 this is due; at level 3, or with a count of 20, it is
    // not.
    case 16:
        return level >= 4 && player.GetUserLand(LandKind::Tessara)->Cnt <= 19;
    default:
        return false;
    }
}

void Receive_GetHelpInfos(const Json& reply) {
    // CheckHelpInfos leaves the flag set when it sends, so it is the reply that ends the asking.
    UserDataManager::Instance().bSendHelpInfo = false;
    Apply(reply);
    BuildingManager& buildings = BuildingManager::Instance();
    // The list is emptied before the loop starts, so it holds no destroyed marker when the new
    // ones are added below.
    for (const auto& marker : std::exchange(buildings.buildingHelpList, {})) {
        if (marker)
            marker->GetNode().Destroy();
    }
    for (const auto& [key, building] : buildings.BuildingDic) {
        if (building && building->BuildingData->chk_HelpBuildState())
            buildings.AddHelpNotice(*building);
    }
}

} // namespace

// Walks the tutorials in order and stops at the first that gets a story playing. At level 3 with
// no bit set, tutorial 1 is not due, so it is marked as passed and the walk goes on to 2. Tutorial
// 5 is not due under any condition here, so it is marked as soon as it is reached. Those above 5
// stay unmarked and are tested again on the next call.
void UIHud::CheckStory() {
    if (Main::Instance().State == MainState::Build || StoryPlays() || Host() ||
        runAfterReturnMyCity != RunAfterReturnMyCity::None)
        return;
    const ItemDataPtr passed = UserDataManager::Instance().GetUserGoods(GoodsType::TutoBit);
    for (int tutorial = 1; tutorial <= TutorialCount; ++tutorial) {
        if (passed->HasBit(tutorial))
            continue;
        if (IsTutorialDue(tutorial)) {
            if (tutorial == 1)
                ThirdPartyManager::Instance().send_FirebaseEventLog(FirebaseEventType::FirstTutoStart);
            StoryManager::instance().StartStory(STORY_START_POINT::FIRST_MEMBER_JOIN,
                                                Format("FIRST_MEMBER_JOIN_{0}", tutorial));
        }
        // Starting a story does not prove that it plays, so the state is asked again before the
        // tutorial is given up as empty.
        if (StoryPlays())
            return;
        if (tutorial <= LastOpeningTutorial)
            NetManager::Instance().SetTutoBit(tutorial, Apply);
    }
}

void UIHud::CheckDailyReset() {
    if (Preferences::Get().GetInt(Define::CheckDayilyResetKey) == TimeManager::Now().Day())
        return;
    NetManager::Instance().CheckDailyReset([](const Json& reply) {
        // The day is stored with the reply and not with the request, so a request that gets no
        // answer is repeated by the next call.
        Preferences::Get().SetInt(Define::CheckDayilyResetKey, TimeManager::Now().Day());
        Apply(reply);
    });
}

void UIHud::CheckNoticePop() {
    if (StoryPlays())
        return;
    Preferences& preferences = Preferences::Get();
    const std::string key = UIImgNotice::HiddenDayKey();
    // A notice hidden on the 14th stays hidden while the day is 14. On the 15th the key is
    // deleted, and the test below lets the notice through.
    if (preferences.GetInt(key) != TimeManager::Now().Day())
        preferences.DeleteKey(key);
    if (!TableDataManager::Instance().CheckNoticeData() || preferences.GetInt(key) != 0)
        return;
    // The flag lives in Main, so reopening the HUD does not bring the notice up again.
    if (!std::exchange(Main::Instance().CheckNoticePopOpen, true))
        UIManager::Instance().OpenUI<UIImgNotice>(UIManager::Hash("path", UIOption::Folder));
}

void UIHud::CheckPopupPackage() {
    if (Host() || StoryPlays())
        return BtnPopupPackage->GetNode().SetActive(false);
    // False can mean that no offer runs or that GetUIBaseNow reports a screen; the request below
    // follows in both cases.
    if (ShowPopupPackage())
        return;
    if (!URLData::SelectServerData || URLData::SelectServerData->TestVer != URLData::MinorVersion)
        return BtnPopupPackage->GetNode().SetActive(false);
    NetManager::Instance().NextPopShop(KeepAlive([this](const Json& reply) {
        Apply(reply);
        // The HUD may be gone when the reply comes. The data is taken in regardless, but the
        // widgets are touched only while it is alive.
        if (IsAlive())
            ShowPopupPackage();
    }));
}

bool UIHud::HasPopupPackage() {
    const UserDataManager& player = UserDataManager::Instance();
    // PopupPackageRemainTime is compared with the present time, so it holds the moment the offer
    // ends and not a length of time.
    return player.PopupPackageShopIdx != 0 && player.PopupPackageRemainTime > TimeManager::Now();
}

bool UIHud::ShowPopupPackage() {
    if (UIManager::Instance().GetUIBaseNow() || !HasPopupPackage())
        return false;
    BtnPopupPackage->GetNode().SetActive(true);
    // The button comes back with each call, but the popup opens by itself only while the flag in
    // Main is still unset.
    if (!std::exchange(Main::Instance().CheckPopupPackageOpen, true))
        PopupManager::Instance().Open<PopupPackageShop>();
    return true;
}

void UIHud::CheckHelpInfos() {
    if (UserDataManager::Instance().bSendHelpInfo && Main::Instance().State == MainState::Town)
        NetManager::Instance().GetHelpInfos(Receive_GetHelpInfos);
}

void UIHud::CheckCrazeTrade() {
    // The server is asked for an event only once the known one has ended; until then, and during a
    // visit, the known one is enough.
    if (Host() || TimeManager::Now() <= TradeManager::Instance().CrazeTradeEndTime)
        return RefreshCrazeTrade();
    NetManager::Instance().ShipCrazeTrade(KeepAlive([this](const Json& reply) {
        Apply(reply);
        if (IsAlive())
            RefreshCrazeTrade();
    }));
}

void UIHud::RefreshCrazeTrade() {
    const TradeManager& trade = TradeManager::Instance();
    m_bShowCrazeTrade = false;
    // An event that has ended leaves the dots as they are until they are next drawn.
    if (TimeManager::Now() >= trade.CrazeTradeEndTime)
        return;
    const auto seenEnd = DateTime::Parse(Preferences::Get().GetString(Util::GetSaveKey(JsonKey::CrazeTradeTimeKey)));
    // The end time serves as the event's identity: an event whose end equals the saved one gets no
    // dot, and neither does one without a possible trade at this DevLevel.
    m_bShowCrazeTrade =
        seenEnd != trade.CrazeTradeEndTime && trade.GetPossibleCrazeTradeCount(OwnGoods(GoodsType::DevLevel)) > 0;
    RefreshNewMenus();
}

void UIHud::CheckPushReward() {
    if (bSendGetPushReward)
        return;
    const int hour = Clock::LocalNow().Hour();
    for (int pushIdx = 1; pushIdx <= PushRewardCount; ++pushIdx) {
        const auto window = TableDataManager::Instance().GetPushRewardData(pushIdx);
        // The end hour is outside the window: with 12 and 14, the hours 12 and 13 count and 14
        // does not.
        if (!window || hour < window->StartHour || hour >= window->EndHour)
            continue;
        const auto counter = UserDataManager::Instance().GetUserTimeCnt(UserTimeCntKnd::Push);
        if (counter && counter->ChkSTm >= TimeManager::Now())
            continue;
        // The tick comes every half second, so this flag keeps the following ones from asking
        // again while the reply is awaited.
        bSendGetPushReward = true;
        NetManager::Instance().GetPushRwd(pushIdx, KeepAlive([this, counter](const Json& reply) {
                                              bSendGetPushReward = false;
                                              // The next hour is blocked before Apply runs, so a
                                              // time that the reply brings is not overwritten by
                                              // this one.
                                              if (counter)
                                                  counter->ChkSTm = TimeManager::Now().AddHours(1);
                                              Apply(reply);
                                          }));
    }
}

} // namespace game
