/*
 * Sets up the HUD and drives it over time. OnCreate collects the menu buttons, Init binds them and
 * reads the guild level, and Open draws everything before it runs the checks. LateUpdate then
 * moves the fade each frame and repeats the timed refreshes every half second. Host, OwnGoods and
 * ShownGoods give the other methods one way to tell a visit from the player's own town.
 */
#include "shell/hud/UIHud.h"

#include "core/Main.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "quests/QuestManager.h"
#include "shell/NotificationManager.h"
#include "story/StoryManager.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.1f;
constexpr float TickSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(UIHud);

void UIHud::OnCreate() {
    UISingleton::OnCreate();
    // The order of the children becomes the order of the list, from which FanMenuButtons works out
    // each place. At least one child is needed, since the last is read and removed below.
    for (const auto& entry : ObjMenuDummy->Children())
        BtnMenuList.emplace_back(entry->Get<CustomButton>());
    // The last entry, the warehouse's, is not on offer: the storage line leads there.
    BtnMenuList.back()->Label().SetText(TextData::GetItemTypeText(ItemType::Etc_Builds, 1));
    BtnMenuList.back()->GetNode().SetActive(false);
    BtnMenuList.pop_back();
}

void UIHud::Init() {
    UIBase::Init();
    BindButtons();
    m_nGuildOpenLevel = TableDataManager::Instance().GetConstValue(ConstValueKind::GuildOpenLevel);
    TxtGuildLockLevel->SetText(Format(TextData::LevelFormat, m_nGuildOpenLevel));
}

void UIHud::Open() {
    UIBase::Open();
    RefreshUserInfo();
    RefreshLvReward();
    RefreshUserGoods();
    RefreshUserStorage();
    RefreshPirateAppearance();
    RefreshQuestIcon();
    RefreshInvestIp();
    RefreshRightTop();
    RefreshRightBottom();
    RefreshChangeLandIcon();
    RefreshNewMenus();

    CheckStory();
    CheckDailyReset();
    CheckNoticePop();
    QuestManager::Instance().CheckAttendance();
    CheckPopupPackage();
    RefreshGuildBtn();
    // CheckStory may have started a story above, so the state is read again here.
    if (!StoryManager::instance().isPlay()) {
        CheckHelpInfos();
        CheckCrazeTrade();
    }
}

void UIHud::InitFriendMode(RunAfterReturnMyCity run) {
    Open();
    runAfterReturnMyCity = run;
}

bool UIHud::CheckDeviceBack() {
    const auto answered = [](PopupResult result, const std::any&) {
        if (result != PopupResult::Yes)
            return;
        // The local notifications are set up before quitting, while the game still runs.
        NotificationManager::Instance().addLocalTimeNoti();
        Main::Instance().ApplicationQuit();
    };
    const PopupData question(PopupType::Two, TextData::GetText(TextCategory::Popup, 5), answered);
    PopupManager::Instance().Open<PopupNormal>(question, PopupUI::AppQuit);
    return false;
}

void UIHud::PlayFadeEffect(bool isOn) {
    IsFadeOn = isOn;
    fadeGroup_->BlocksRaycasts = isOn;
}

void UIHud::LateUpdate() {
    // A frame of 0.02 seconds gives a step of 0.2, so a full fade takes five such frames. Unscaled
    // time keeps it moving when the game's time is slowed or stopped.
    const float step = Time::UnscaledDelta / FadeSeconds;
    fadeGroup_->Alpha = std::clamp(fadeGroup_->Alpha + (IsFadeOn ? step : -step), 0.0f, 1.0f);

    checkRunTime -= Time::Delta;
    if (checkRunTime > 0)
        return;
    checkRunTime = TickSeconds;
    RefreshFriendHearts();
    RefreshAdRemainTime();
    CheckPushReward();
}

UserData* UIHud::Host() {
    const UserDataManager& player = UserDataManager::Instance();
    // Null also results when UserMode is off but no other user's data is there, so callers have to
    // test it.
    return player.UserMode ? nullptr : player.OtherUserData.get();
}

std::int64_t UIHud::OwnGoods(GoodsType goods) {
    return UserDataManager::Instance().GetUserGoods(goods)->Cnt;
}

std::int64_t UIHud::ShownGoods(GoodsType goods) {
    return Host() ? Host()->GetUserGoods(goods)->Cnt : OwnGoods(goods);
}

} // namespace game
