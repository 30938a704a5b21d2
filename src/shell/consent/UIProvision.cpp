/*
 * Collects three separate agreements and starts the game's next step once the terms and the
 * privacy policy are both accepted. Each button changes a flag, and Refresh derives the ticks and
 * the start button from the flags. "Agree to all" sets the three flags and, after a short wait,
 * starts by itself. OnClickStart turns the flags into notification settings, records the agreement
 * and moves the title on.
 */
#include "shell/consent/UIProvision.h"

#include "core/Define.h"
#include "core/Main.h"
#include "core/TextData.h"
#include "engine/prefs/Preferences.h"
#include "net/URLData.h"
#include "shell/NativeBinding.h"
#include "shell/NotificationManager.h"
#include "shell/TitleManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// How long "agree to all" waits before it starts: briefly when only the ticks change, longer when
// a notice has opened as well.
constexpr float SecondsToSeeTicks = 0.3f;
constexpr float SecondsToReadNotice = 1;

void ShowPage(const std::string& address) {
    NativeBinding::StartWebView(address, TextData::GetText(TextCategory::Common, 52), true);
}

} // namespace

REGISTER_COMPONENT(UIProvision);

void UIProvision::Open() {
    UIBase::Open();
    m_bTermAgree = m_bPrivacyAgree = m_bNightAgree = false;
    m_bKo = Main::Instance().LanguageCode == LanguageCode::ko;
    // The terms also cover advertising notices, hence the kind given here. The privacy policy has
    // none, so its button opens no notice.
    m_TermAgreeBtn->AddOnPointClick([this] { Toggle(m_bTermAgree, NotificationKind::Ad); });
    m_PrivacyAgreeBtn->AddOnPointClick([this] { Toggle(m_bPrivacyAgree, std::nullopt); });
    m_NightPushAgreeBtn->AddOnPointClick([this] { Toggle(m_bNightAgree, NotificationKind::AdNight); });
    m_TermLinkBtn->AddOnPointClick([] { ShowPage(URLData::getTermLinkURL()); });
    m_PrivacyLinkBtn->AddOnPointClick([] { ShowPage(URLData::getPrivacyLinkURL()); });
    m_AllAgreeBtn->AddOnPointClick([this] { OnClickAllAgree(); });
    m_StartBtn->AddOnPointClick([this] { OnClickStart(); });
    Refresh();
}

void UIProvision::Refresh() {
    m_checkImg[0]->SetActive(m_bTermAgree);
    m_checkImg[1]->SetActive(m_bPrivacyAgree);
    m_checkImg[2]->SetActive(m_bNightAgree);
    // The night notifications are optional and don't hold back the start.
    const bool canStart = m_bTermAgree && m_bPrivacyAgree;
    m_StartBtn->SetInteractable(canStart);
    m_StartOnBack->SetActive(canStart);
    m_StartOffBack->SetActive(!canStart);
}

// `agreed` refers to one of the three flags and is changed in place. With Korean as the language
// the notice opens for withdrawing as well as for agreeing.
void UIProvision::Toggle(bool& agreed, std::optional<NotificationKind> notice) {
    // A change of mind during the wait after "agree to all" must not be taken for agreement.
    StopAllRoutines();
    agreed = !agreed;
    if (m_bKo && notice)
        PopupManager::Instance().make_AgreeTimePop(*notice, agreed);
    Refresh();
}

void UIProvision::OnClickAllAgree() {
    // No notice is needed when both notification agreements were already given, even if the
    // privacy policy is newly ticked.
    const bool showsNotice = m_bKo && !(m_bTermAgree && m_bNightAgree);
    if (showsNotice) {
        // The notice names only what is new: with the terms already ticked it is AdNight, with
        // only the night ticked it is Ad, and with neither it is All. This has to be worked out
        // before the flags are set below.
        const NotificationKind newlyAgreed = m_bTermAgree    ? NotificationKind::AdNight
                                             : m_bNightAgree ? NotificationKind::Ad
                                                             : NotificationKind::All;
        PopupManager::Instance().make_AgreeTimePop(newlyAgreed, true);
    }
    m_bTermAgree = m_bPrivacyAgree = m_bNightAgree = true;
    Refresh();
    After(showsNotice ? SecondsToReadNotice : SecondsToSeeTicks, [this] { OnClickStart(); });
}

void UIProvision::OnClickStart() {
    NotificationManager& notifications = NotificationManager::Instance();
    for (int i = 0; i < static_cast<int>(NotificationKind::Max); ++i) {
        const auto kind = static_cast<NotificationKind>(i);
        // Every kind is switched on except AdNight, which follows its own tick.
        notifications.SetNotificationKind(kind, kind != NotificationKind::AdNight || m_bNightAgree);
    }
    notifications.setEventPushEnable();
    UIManager::Instance().CloseUI();
    // The agreement is recorded before the title moves on to its next state.
    Preferences::Get().SetInt(Define::IsAgreeProvision, 1);
    TitleManager::Instance().SetState(TitleState::PlatformInit);
}

} // namespace game
