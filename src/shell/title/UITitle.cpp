/*
 * Runs the title screen in two modes, loading and waiting for a start, which SetGameStartActive
 * switches between. Init builds the screen in the loading mode and Open sets the letter wave
 * going. TitleManager owns the state of the sequence: the click handlers here read it or move it
 * on, and the nickname text decides which way a start goes.
 */
#include "shell/title/UITitle.h"

#include "base/Unicode.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "engine/tween/Tween.h"
#include "net/URLData.h"
#include "shell/PlatformManager.h"
#include "shell/TitleManager.h"
#include "shell/account/PopupPlatformLogin.h"
#include "shell/title/PopupServerNotice.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

constexpr float StartBlinkSeconds = 0.75f;
constexpr float MessageBlinkSeconds = 0.5f;
constexpr float LetterRestHeight = 25;
constexpr float LetterTopHeight = 55;
constexpr float LetterSeconds = 0.15f;
constexpr float LetterDelay = 0.1f;

// Fades to nothing and back for ever; one blink takes twice the given seconds, so 0.75 gives 1.5.
void Blink(Text& text, float seconds) {
    Tweens::Fade(text, 0, seconds).SetEase(ease::InQuad).SetLoops(Tween::Forever, LoopType::Yoyo);
}

Tween& MoveLetter(Node& letter, float height) {
    return Tweens::MoveLocal(letter, {0, height, 0}, LetterSeconds);
}

bool IsUnderMaintenance() {
    const auto& server = URLData::SelectServerData;
    return server && server->Status == ServerStatus::Close && !server->ServerCheckComplete() &&
           !Main::Instance().passServerCheck;
}

// Yes quits the client and any other answer restarts it, so neither returns to this title as it
// stands.
void OpenMaintenanceNotice() {
    PopupData data("", [](PopupResult result, const std::any&) {
        if (result == PopupResult::Yes)
            Main::Instance().ApplicationQuit();
        else
            Main::Instance().ApplicationRestart();
    });
    data.SetBtnYesText(TextData::GetText(TextCategory::Common, 24));
    data.SetBtnNoText(TextData::GetText(TextCategory::Common, 180));
    PopupManager::Instance().Open<PopupServerNotice>(std::move(data));
}

} // namespace

REGISTER_COMPONENT(UITitle);

void UITitle::Open() {
    UIBase::Open();
    PlayLoadingWave();
}

void UITitle::Init() {
    UIBase::Init();
    BtnGameStart->AddOnPointClick([this] { OnClickGameStart(); });
    BtnPlatformLogin->AddOnPointClick([this] { OnClickPlatformLogin(); });
    Blink(*TxtTouchToStart, StartBlinkSeconds);
    SetLoadingMsg("");
    SetNickname("");
    SetGameStartActive(false);
    TxtVersion->SetText(URLData::GetGameVersionText());

    // The word has a different length in each language; the letters that it does not need take no room.
    const std::string word = TextData::GetText(TextCategory::Popup, 801);
    for (int i = 0; i < TxtLoadings.Count(); ++i) {
        // The prefix one longer, less the shorter one, leaves the letter of slot i: for "AB" slot
        // 1 gets "B" and slot 2 an empty text, which hides its slot.
        const auto letter = Utf16Prefix(word, i + 1).substr(Utf16Prefix(word, i).size());
        TxtLoadings[i]->SetText(letter);
        Node& slot = *TxtLoadings[i]->GetNode().Parent();
        slot.SetActive(!letter.empty());
        slot.SetSize({TxtLoadings[i]->PreferredWidth(), slot.Size().y});
    }
}

bool UITitle::CheckDeviceBack() {
    PopupNormal::Ask(TextData::GetText(TextCategory::Popup, 5), PopUpResult);
    return false;
}

void UITitle::PlayLoadingWave() {
    for (int i = 0; i < TxtLoadings.Count(); ++i) {
        Node& letter = TxtLoadings[i]->GetNode();
        // Letter i starts 0.1 * i seconds late and needs 0.15 up and 0.15 down. With ten letters
        // the last starts at 0.9 and lands at 1.2, after all the others, so its landing starts the
        // next round.
        const bool isLast = i == TxtLoadings.Count() - 1;
        // Ends a wave still running when Open is called again, so that two do not pull at one
        // letter.
        Tweens::Kill(letter);
        MoveLetter(letter, LetterTopHeight)
            .SetDelay(LetterDelay * static_cast<float>(i))
            .OnComplete([this, &letter, isLast] {
                Tween& fall = MoveLetter(letter, LetterRestHeight);
                if (isLast)
                    fall.OnComplete([this] { PlayLoadingWave(); });
            });
    }
}

void UITitle::SetGameStartActive(bool active) {
    m_ImgNickNameObj->SetActive(true);
    SetLoadingAni(!active);
    ObjGameStart->SetActive(active);
    if (active)
        RefreshPlatformLoginInfo();
}

void UITitle::LoginWait() {
    SetGameStartActive(true);
    // Has to follow SetGameStartActive, which shows the nickname object.
    m_ImgNickNameObj->SetActive(false);
}

void UITitle::RefreshPlatformLoginInfo() {
    const LgnChnID channel = PlatformManager::Instance().LastChannel();
    ImgPlatformLogin->GetNode().SetActive(channel != LgnChnID::None);
    if (channel != LgnChnID::None)
        ImgPlatformLogin->SetSprite(GetLoginIcon(channel));
    TxtPlatformLogin->SetText(channel == LgnChnID::None ? TextData::GetText(TextCategory::Popup, 853)
                                                        : EnumName(channel));
}

void UITitle::SetNickname(const std::string& nickname) {
    TxtNickname->GetNode().Parent()->SetActive(!nickname.empty());
    TxtNickname->SetText(nickname);
}

void UITitle::SetLoadingMsg(const std::string& msg) {
    TxtLoadingMsg->GetNode().Parent()->SetActive(!msg.empty());
    TxtLoadingMsg->SetText(msg);
    Tweens::Kill(*TxtLoadingMsg);
    // A killed blink can stop at any opacity, so full opacity is restored before the next one
    // starts.
    TxtLoadingMsg->Color.A = 1;
    if (!msg.empty())
        Blink(*TxtLoadingMsg, MessageBlinkSeconds);
}

void UITitle::OnClickGameStart() {
    TitleManager& sequence = TitleManager::Instance();
    // Checked first: without a sign-in the start button acts as the login button, even during
    // maintenance.
    if (sequence.State == TitleState::GameLogInWait)
        return OnClickPlatformLogin();
    if (IsUnderMaintenance())
        return OpenMaintenanceNotice();
    SetGameStartActive(false);
    // An empty text means that SetNickname was given no name; such a player goes to the guest
    // warning instead of LoadTableData.
    if (TxtNickname->GetText().empty())
        sequence.CheckGuestWarning();
    else
        sequence.SetState(TitleState::LoadTableData);
}

void UITitle::OnClickPlatformLogin() {
    PopupData data;
    data.PopupObject = PlatformResultDel([](bool success, const std::string&) {
        if (success)
            TitleManager::Instance().SetState(TitleState::PlatformLogin);
        else
            MyDebug::LogError("111111");
    });
    PopupManager::Instance().Open<PopupPlatformLogin>(std::move(data));
}

} // namespace game
