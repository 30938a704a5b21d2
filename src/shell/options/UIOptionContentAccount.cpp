/*
 * Fills the account page of the options and carries out its buttons. Init runs each time the tab
 * is chosen: it wires the buttons once, then redraws portrait, id and nickname from
 * UserDataManager. A change of portrait, nickname or login goes through popups to the server, and
 * the page is redrawn after the reply. Callbacks whose result matters even without the page use
 * KeepAlive; those that only touch the page or ask again use WhileAlive. A nickname may take
 * several rounds, since a refusal can lead back to OnNickNameChange.
 */
#include "shell/options/UIOptionContentAccount.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/Settings.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/player/Portrait.h"
#include "net/NetManager.h"
#include "net/URLData.h"
#include "platform/Browser.h"
#include "quests/PopupGetItem.h"
#include "shell/NativeBinding.h"
#include "shell/PlatformManager.h"
#include "shell/account/PopupPlatformLogin.h"
#include "shell/consent/PopupGDPROption.h"
#include "shell/hud/UIImgNotice.h"
#include "shell/options/PopupLogout.h"
#include "shell/options/PopupNickChangeConfirm.h"
#include "shell/options/PopupThumbnailChange.h"
#include "shell/options/UIOption.h"
#include "shell/title/NicknameRefusal.h"
#include "shell/title/PopupInputNickName.h"
#include "story/StoryManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupInputField.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

constexpr int NicknameTaken = 107;

std::string CommonText(int index) {
    return TextData::GetText(TextCategory::Common, index);
}

// Asked afresh on each call, because linking a guest to a platform account changes the answer
// while the page is open.
bool IsGuest() {
    return PlatformManager::Instance().LastChannel() == LgnChnID::Guest;
}

bool IsInKorea() {
    return NativeBinding::getCountry() == "kr";
}

bool IsInEurope() {
    return Util::IsEUContry(NativeBinding::getCountry());
}

// Turns a plain action into a popup listener. Answers other than Yes are dropped, and so is the
// value attached to the answer.
PopupResultDel OnYes(std::function<void()> action) {
    return [action = std::move(action)](PopupResult result, const std::any&) {
        if (result == PopupResult::Yes)
            action();
    };
}

void OnClickCoupon() {
    // Until the tutorial quest is cleared, the button does nothing.
    if (!StoryManager::instance().Chk_QuestClear(StoryManager::HarbourTutorial))
        return;
    PopupData entry(PopupType::One, "", CommonText(220), [](PopupResult result, const std::any& code) {
        // The back key answers `Ok` as well, but without a text.
        if (result != PopupResult::Ok || !code.has_value())
            return;
        NetManager::Instance().GetCooponReward(Attached<std::string>(code), [](const Json& reply) {
            PopupGetItem::Receive(reply, Format("{0}\n{1}", CommonText(113), CommonText(91)));
        });
    });
    entry.PopupObject = true;
    PopupManager::Instance().Open<PopupInputField>(std::move(entry));
}

void LogOut() {
    PlatformManager::Instance().Logout([](bool success, const std::string&) {
        // The app restarts only once the platform reports success; after a failure the player
        // simply stays on the page.
        if (success)
            Main::Instance().ApplicationRestart();
    });
}

void OnClickLogout() {
    PopupManager::Instance().Open<PopupLogout>(PopupData("", OnYes(LogOut)));
}

// The user id goes into the subject, so that a mail can be matched to its account.
void OnClickCustomer() {
    platform::Browser::Get().ComposeMail(Settings::Get().SupportEmail,
                                         Format("TESSARA_(UserID:{0})", UserDataManager::Instance().UserID), "");
}

void OnClickNotice() {
    UIManager::Instance().OpenUI<UIImgNotice>(UIManager::Hash("path", UIOption::Folder));
}

void OnClickGDPR() {
    PopupManager::Instance().Open<PopupGDPROption>(PopupData(""));
}

void OnClickService() {
    NativeBinding::StartWebView(URLData::getTermLinkURL(), "Close", true);
}

// The country picks one of three: the consent popup inside the EU, the privacy link for "kr", and
// the GDPR page for the rest.
void OnClickPrivacy() {
    if (IsInEurope())
        OnClickGDPR();
    else
        NativeBinding::StartWebView(IsInKorea() ? URLData::getPrivacyLinkURL() : URLData::GDPRURL(), "Close", true);
}

void OnClickCommunity() {
    NativeBinding::StartWebView(URLData::FanpageURL(), CommonText(52), true);
}

} // namespace

REGISTER_COMPONENT(UIOptionContentAccount);

void UIOptionContentAccount::Init() {
    SetAcitve(true);
    // Later visits skip this part, so the click handlers are not added a second time. The login
    // icon drawn here is redrawn later only by GuestBindingResult.
    if (!IsInit) {
        UIContentBase::Init();
        BindButtons();
        TxtGameVersion->SetText(Format("{0} : {1}", CommonText(138), URLData::GetGameVersionText()));
        RefreshPlatformLoginInfo();
    }
    RefreshLoginId();
    RefreshNickName();
}

void UIOptionContentAccount::BindButtons() {
    BtnThumbnail->AddOnPointClick([this] { OnClickThumbnail(); });
    BtnNickChange->AddOnPointClick([this] { OnNickNameChange(); });
    BtnLogin->AddOnPointClick([this] { OnClickLogin(); });
    BtnCoupon->AddOnPointClick(OnClickCoupon);
    BtnCustomer->AddOnPointClick(OnClickCustomer);
    BtnNotice->AddOnPointClick(OnClickNotice);
    BtnLogout->AddOnPointClick(OnClickLogout);
    BtnGDPR->AddOnPointClick(OnClickGDPR);
    BtnService->AddOnPointClick(OnClickService);
    BtnPrivacy->AddOnPointClick(OnClickPrivacy);
    BtnCommunity->AddOnPointClick(OnClickCommunity);
    BtnGDPR->GetNode().SetActive(IsInEurope());
    BtnService->GetNode().SetActive(IsInKorea());
}

void UIOptionContentAccount::RefreshPlatformLoginInfo() {
    ImgLogin->SetSprite(GetLoginIcon(PlatformManager::Instance().LastChannel()));
    TxtLogin->SetText(CommonText(IsGuest() ? 168 : 169));
    BindingObj->SetActive(IsGuest());
}

void UIOptionContentAccount::RefreshLoginId() {
    const UserDataManager& user = UserDataManager::Instance();
    ShowPortrait(ImgThumbnail, user.UserID, user.IconIdx, user.IconChangeCnt);
    TxtUserID->SetText(Format("{0} : {1}", CommonText(137), user.UserID));
}

void UIOptionContentAccount::RefreshNickName() {
    TxtNickName->SetText(UserDataManager::Instance().Nickname);
}

void UIOptionContentAccount::OnClickThumbnail() {
    // The popup stores the new portrait before it answers Yes, so RefreshLoginId already reads the
    // new one.
    PopupManager::Instance().Open<PopupThumbnailChange>(PopupData("", OnYes(WhileAlive([this] { RefreshLoginId(); }))));
}

void UIOptionContentAccount::OnClickLogin() {
    if (!IsGuest())
        return;
    PopupData choice;
    choice.AddHash("LoginKind", LoginKind::GuestBinding);
    // The login may finish after the page has closed, and the server must still be told of it;
    // hence KeepAlive.
    choice.PopupObject = PlatformResultDel(
        KeepAlive([this](bool success, const std::string& text) { GuestBindingResult(success, text); }));
    PopupNormal::Ask(CommonText(173), OnYes([choice] { PopupManager::Instance().Open<PopupPlatformLogin>(choice); }));
}

void UIOptionContentAccount::GuestBindingResult(bool success, const std::string& text) {
    if (!success)
        return PopupNormal::Tell(text.empty() ? TextData::GetText(TextCategory::Popup, 908) : text);
    // The platform has accepted the login at this point. The success message and the redraw wait
    // until the server has taken the change as well.
    NetManager::Instance().SetMemberChange(WhileAlive([this](const Json&) {
        PopupNormal::Tell(CommonText(174));
        RefreshPlatformLoginInfo();
    }));
}

void UIOptionContentAccount::OnNickNameChange() {
    const UserDataManager& user = UserDataManager::Instance();
    const DateTime possible = user.get_PossibleUserTime(UserTimeKnd::NickNameChange);
    // The stored moment itself is already allowed: when possible equals now, the entry opens. Each
    // return to this method after a refusal checks the time again.
    if (const DateTime now = TimeManager::Now(); possible > now)
        return PopupNormal::Tell(Format(CommonText(215), TimeManager::GetTimeText(possible - now, false)));

    PopupData entry(
        PopupType::One, CommonText(164), CommonText(165),
        WhileAlive([this](PopupResult result, const std::any& text) { NickChangeResultDel(result, text); }));
    entry.AddHash("PlaceholderText", user.Nickname);
    PopupManager::Instance().Open<PopupInputNickName>(std::move(entry));
}

void UIOptionContentAccount::NickChangeResultDel(PopupResult result, const std::any& text) {
    if (result != PopupResult::Ok)
        return;
    // An answer without any text is explained and asked again, while an empty or unchanged name
    // ends the change without a request.
    if (!text.has_value())
        return TellAndAskAgain(TextData::GetText(TextCategory::Chat, 3));
    const auto nickname = Attached<std::string>(text);
    if (nickname.empty() || nickname == UserDataManager::Instance().Nickname)
        return;

    const int delayDays = TableDataManager::Instance().GetConstValue(ConstValueKind::NickChangeDelayDay);
    // Declining leads back to the name entry, not out of the change. The name is copied, since the
    // answer comes after this method has returned.
    const auto answered = WhileAlive([this, nickname](PopupResult answer, const std::any&) {
        answer == PopupResult::Yes ? SendNickName(nickname) : OnNickNameChange();
    });
    PopupManager::Instance().Open<PopupNickChangeConfirm>(
        {PopupType::Two, nickname, Format(CommonText(214), delayDays), answered});
}

void UIOptionContentAccount::SendNickName(const std::string& nickname) {
    // The reply updates the store even when the page is gone; only the redraw needs the page.
    const auto changed = KeepAlive([this](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        if (IsAlive())
            RefreshNickName();
    });
    // A refusal only leads to popups, so it is dropped together with the page.
    NetManager::Instance().UserNameChange(nickname, changed,
                                          WhileAlive([this](const Json& reply) { RecvSetMemberJoinResult(reply); }));
}

// Handles a refused name. Code 107 is shown as the number, a blank line and its error text; a
// forbidden word gets a text made from the reply. Both ask for a name again, while other codes
// show nothing here.
void UIOptionContentAccount::RecvSetMemberJoinResult(const Json& reply) {
    const int code = JsonDecode::To<int>(JsonKey::ResultCode, reply);
    if (code == NicknameTaken)
        TellAndAskAgain(Format("{0}\n\n{1}", code, TextData::GetErrorCodeText(code)));
    else if (code == ForbiddenWordCode)
        TellAndAskAgain(NicknameRefusalText(reply));
}

void UIOptionContentAccount::TellAndAskAgain(std::string msg) {
    // The entry opens again however the message is answered.
    PopupNormal::Tell(std::move(msg), WhileAlive([this](PopupResult, const std::any&) { OnNickNameChange(); }));
}

} // namespace game
