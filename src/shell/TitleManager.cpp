/*
 * Leads the player from start-up to the town as a state machine: SetState stores a state, RunStep
 * acts on it a frame later, and the reply, popup or sign-in started there sets the next one. The
 * first stretch runs Init, Agree, PlatformInit, GetServerList, VersinoCheck, PlatformLogin,
 * MemberLogin. RecvMemberLogin sets no further state; the later stretch runs from UserInfo through
 * UserFriendInfo and GetImgNotices to MoveTown. Commands sent through Require restart the
 * application when they fail, while a failed sign-up asks for the nickname again.
 */
#include "shell/TitleManager.h"

#include "base/Log.h"
#include "core/Define.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "engine/prefs/Preferences.h"
#include "net/NetManager.h"
#include "net/SocketManager.h"
#include "net/URLData.h"
#include "platform/Browser.h"
#include "quests/QuestManager.h"
#include "shell/NativeBinding.h"
#include "shell/PlatformManager.h"
#include "shell/consent/PopupGDPR.h"
#include "shell/consent/PopupGDPRLeavePop.h"
#include "shell/consent/UIProvision.h"
#include "shell/title/NicknameRefusal.h"
#include "shell/title/PopupInputNickName.h"
#include "shell/title/UITitle.h"
#include "social/FriendManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

void Restart() {
    Main::Instance().ApplicationRestart();
}

/// The title cannot go on without this command.
void Require(const NetCommand& command) {
    command.AfterFailurePopup(Restart);
}

} // namespace

void TitleManager::Init() {
    Singleton::Init();
    // Must come before SetState: it drops a step still waiting from an earlier run, and afterwards
    // it would cancel the new one as well.
    StopAllRoutines();
    SetState(TitleState::Init);
}

void TitleManager::Release() {
    Singleton::Release();
    GetNode().Destroy();
}

void TitleManager::SetState(TitleState state) {
    MyDebug::Log(Format("TitleManager.SetTitle => {0}", state));
    State = state;
    // Each call queues its own run, and the run reads State late. Two calls in one frame would run
    // the later step twice and skip the earlier one, so a step should set its successor once.
    StartRoutine(RunStepNextFrame());
}

Routine TitleManager::RunStepNextFrame() {
    co_await NextFrame();
    RunStep();
}

void TitleManager::RunStep() {
    NetManager& net = NetManager::Instance();
    switch (State) {
    case TitleState::Init:
        StartRoutine(ResourceManager::Instance().LoadSpriteAtlas([this] { SetState(TitleState::Agree); }));
        break;
    case TitleState::Agree:
        if (Util::IsEUContry(NativeBinding::getCountry()))
            CheckAgreeGDPR();
        else
            CheckAgreeProvision();
        break;
    case TitleState::PlatformInit:
        return PlatformManager::Instance().Init(std::bind_front(&TitleManager::PlatformInitDel, this));
    case TitleState::GetServerList:
        return Require(net.GetServerList(Receiver(&TitleManager::RecvServerList)));
    case TitleState::VersinoCheck:
        return Require(net.GetVersion(Receiver(&TitleManager::RecvVersion)));
    case TitleState::PlatformLogin:
        return PlatformLogin();
    case TitleState::GameLogInWait:
        return GameLogInWait();
    case TitleState::MemberLogin:
        QuestManager::Instance().Init();
        return Require(net.SetMemberLogin(Receiver(&TitleManager::RecvMemberLogin)));
    case TitleState::LoadTableData:
        return LoadTableData();
    case TitleState::UserInfo:
        return Require(net.GetUserInfos(Receiver(&TitleManager::RecvUserInfo)));
    case TitleState::UserFriendInfo:
        return Require(
            net.GetFriendList(static_cast<int>(GetFriendFlags::My), Receiver(&TitleManager::RecvFriendList)));
    case TitleState::GetImgNotices:
        return Require(net.GetImgNotices(Receiver(&TitleManager::RecvImgNotices)));
    case TitleState::MoveTown:
        return Main::Instance().InitTown();
    case TitleState::None:
    // These two states start nothing, so the title rests until something else calls SetState.
    case TitleState::GetServerTime:
        break;
    }
}

/// A reply that cannot be read would leave the title loading for ever, so it ends like a refusal.
NetReceiveDel TitleManager::Receiver(void (TitleManager::*receive)(const Json&)) {
    return WhileAlive([this, receive](const Json& reply) {
        try {
            (this->*receive)(reply);
        } catch (const std::exception& error) {
            // The report goes under the name of the current state, not of the handler that threw.
            Faults::Report(EnumName(State), error.what());
            Tell(TextData::GetText(TextCategory::Popup, 800), Restart);
        }
    });
}

/// Goes on however the popup is closed, unless it is by a restart, which stops the routine.
void TitleManager::Tell(std::string msg, std::function<void()> afterwards) {
    // Accepting any arguments lets one callback serve both as the popup's answer, which brings a
    // result and a value, and as OnUnanswered, which brings none.
    const auto goOn = WhileAlive([this, afterwards](auto&&...) { After(0, afterwards); });
    PopupData data(std::move(msg), goOn);
    data.OnUnanswered = goOn;
    PopupManager::Instance().Open<PopupNormal>(std::move(data));
}

void TitleManager::CheckAgreeGDPR() {
    // A player who agreed on an earlier start still passes through the provision check, while a
    // fresh agreement below goes straight to PlatformInit.
    if (Preferences::Get().GetInt(Define::IsAgreeGDPR) == 1)
        return CheckAgreeProvision();
    PopupData data("", [this](PopupResult result, const std::any&) {
        // Any other answer sets no state, so the title stays at this step.
        if (result != PopupResult::Yes)
            return;
        Preferences::Get().SetInt(Define::IsAgreeGDPR, 1);
        SetState(TitleState::PlatformInit);
    });
    data.PopupObject = false;
    PopupManager::Instance().Open<PopupGDPR>(std::move(data));
}

void TitleManager::CheckAgreeProvision() {
    // The provision is shown only for "kr", and only while the key is absent; the stored value
    // does not matter. When it opens, no state is set here, so the title does not move on by
    // itself.
    if (NativeBinding::getCountry() != "kr" || Preferences::Get().HasKey(Define::IsAgreeProvision))
        SetState(TitleState::PlatformInit);
    else
        UIManager::Instance().OpenUI<UIProvision>(UIManager::Hash("path", UITitle::Folder));
}

// Answers both the start of the services and the guest sign-in from PlatformLoginDel. After the
// guest sign-in the title repeats GetServerList and VersinoCheck, and PlatformLogin then finds a
// valid sign-in and goes on to MemberLogin.
void TitleManager::PlatformInitDel(bool success, const std::string& text) {
    // After a guest's sign-in the text is the login secret.
    Log::Info("PlatformInitDel:" + (success ? "" : text));
    if (success)
        SetState(TitleState::GetServerList);
    else
        PopupNormal::Tell("PlatformInit fail " + Text::Escape(text));
}

void TitleManager::RecvServerList(const Json& reply) {
    URLData::SelectServerData = std::make_shared<ServerData>(reply[JsonKey::Data]);
    // The same reply carries the server time, so the path continues without the GetServerTime
    // state.
    TimeManager::Instance().RecvGetServerTime(reply[JsonKey::Data]);
    SetState(TitleState::VersinoCheck);
}

void TitleManager::RecvVersion(const Json& reply) {
    const Json& market = reply[JsonKey::market_versions];
    URLData::ThumbnailUrl = JsonDecode::To<std::string>(JsonKey::ThumImgUrl, reply);
    URLData::MarketUrl = JsonDecode::To<std::string>(JsonKey::MktUrl, market);
    // With MinorVersion 12, a required version of 11 or 12 goes on and 13 opens the update popup.
    // The addresses are stored before this test because the popup's callback reads MarketUrl.
    if (URLData::MinorVersion >= JsonDecode::To<int>(JsonKey::Ver, market))
        return SetState(TitleState::PlatformLogin);

    PopupData data(PopupType::Two, TextData::GetText(TextCategory::Common, 176),
                   [](PopupResult result, const std::any&) {
                       if (result == PopupResult::Yes)
                           platform::Browser::Get().Open(URLData::MarketUrl);
                       // Reached for every answer; Yes merely opens the market first. Together
                       // with OnUnanswered below, this leaves an outdated client no way on to the
                       // sign-in.
                       Main::Instance().ApplicationQuit();
                   });
    data.OnUnanswered = [this] { After(0, [] { Main::Instance().ApplicationQuit(); }); };
    PopupManager::Instance().Open<PopupNormal>(std::move(data));
}

void TitleManager::RecvGetServerTime(const Json& reply) {
    TimeManager::Instance().RecvGetServerTime(reply);
    SetState(TitleState::PlatformLogin);
}

void TitleManager::PlatformLogin() {
    // The start button stays off until RecvMemberLogin turns it on again.
    if (UITitle* title = UITitle::Instance())
        title->SetGameStartActive(false);
    PlatformManager& account = PlatformManager::Instance();
    // The player is signed in already, so nothing new has to be saved. Passing false skips the
    // save, and PlatformLoginDel still goes on because IsPlatformValid holds.
    if (account.IsPlatformValid())
        PlatformLoginDel(false);
    else
        account.CheckLastLogin([this](bool success, const std::string&) { PlatformLoginDel(success); });
}

void TitleManager::PlatformLoginDel(bool success) {
    PlatformManager& account = PlatformManager::Instance();
    if (success)
        account.SavePlatformLoginInfo();
    // The guest sign-in below is the fallback for a saved sign-in that could not be resumed. With
    // no saved sign-in at all, CheckLastLogin moves to GameLogInWait and never gets here.
    if (success || account.IsPlatformValid())
        SetState(TitleState::MemberLogin);
    else
        account.Login(LgnChnID::Guest, std::bind_front(&TitleManager::PlatformInitDel, this));
}

void TitleManager::GameLogInWait() {
    UITitle* title = UITitle::Instance();
    if (!title)
        return MyDebug::LogError("UITitle.Instance == null");
    title->LoginWait();
    title->OnClickPlatformLogin();
}

void TitleManager::RecvMemberLogin(const Json& reply) {
    UITitle& title = *Handle<UITitle>(UITitle::Instance());
    title.SetGameStartActive(true);
    // The order decides: DelUserID wins if NewSignup is present too. Only the last branch passes
    // the reply to UserDataManager, and it must do so before reading Nickname from there.
    if (reply.Has(JsonKey::DelUserID)) {
        PopupManager::Instance().Open<PopupGDPRLeavePop>(
            PopupData(JsonDecode::To<std::string>(JsonKey::DelUserID, reply)));
    } else if (reply.Has(JsonKey::NewSignup)) {
        title.SetNickname("");
    } else {
        UserDataManager::Instance().RecvServerData(reply);
        title.SetNickname(UserDataManager::Instance().Nickname);
    }
}

void TitleManager::LoadTableData() {
    if (UITitle* title = UITitle::Instance())
        title->SetLoadingAni(true);
    // This reply goes directly to TableDataManager instead of through Receiver, and no next state
    // is set here.
    Require(NetManager::Instance().GetReferenceDBTime(
        [](const Json& reply) { TableDataManager::Instance().LoadTableData(reply); }));
}

void TitleManager::RecvUserInfo(const Json& reply) {
    UserDataManager::Instance().RecvServerData(reply);
    SetState(TitleState::UserFriendInfo);
    // SetState above acts in the next frame, so the socket is set up and told to connect before
    // the friend list is requested.
    SocketManager::Instance().Init(true);
    SocketManager::Instance().Connect();
}

void TitleManager::RecvFriendList(const Json& reply) {
    FriendManager::Instance().Init();
    UserDataManager::Instance().RecvServerData(reply);
    SetState(TitleState::GetImgNotices);
}

void TitleManager::RecvImgNotices(const Json& reply) {
    TableDataManager& tables = TableDataManager::Instance();
    // Without a stamp, both the stored one and the player's choice for today stay as they are.
    // Storing a new stamp makes the next start with the same notices respect that choice again.
    if (reply.Has(JsonKey::Img_notice_mtime)) {
        Preferences& preferences = Preferences::Get();
        const auto stamp = JsonDecode::To<std::string>(JsonKey::Img_notice_mtime, reply);
        // New notices show even to a player who has put the old ones away for today.
        if (stamp != preferences.GetString(tables.GetCheckNewNoticeDataKey()))
            preferences.DeleteKey(Format("OpenNoticeDay_{0}", UserDataManager::Instance().UserID));
        preferences.SetString(tables.GetCheckNewNoticeDataKey(), stamp);
    }
    JsonDecode::To(&URLData::ImgNoticeUrlForm, JsonKey::IMG_CDN_Url, reply);
    // The list is optional; without it the title still moves on to the town.
    if (const Json* notices = reply.Find(JsonKey::img_notices))
        tables.LoadNoticeTableData(*notices);
    SetState(TitleState::MoveTown);
}

void TitleManager::OpenPopupInputNickname() {
    PopupData data(PopupType::One, TextData::GetText(TextCategory::Common, 164),
                   TextData::GetText(TextCategory::Common, 165), std::bind_front(&TitleManager::NicknameResult, this));
    data.AddHash("PlaceholderText", TextData::GetText(TextCategory::Chat, 15));
    PopupManager::Instance().Open<PopupInputNickName>(std::move(data));
}

void TitleManager::NicknameResult(PopupResult result, const std::any& name) {
    // This may be called long after this method has returned, from a closed popup or a failed
    // command, hence the guard on the manager's lifetime.
    const auto askAgain = WhileAlive([this] { OpenPopupInputNickname(); });
    // Backing out returns to the version check, and from there PlatformLogin and MemberLogin ask
    // the server about the membership afresh.
    if (result != PopupResult::Ok)
        return SetState(TitleState::VersinoCheck);
    if (!name.has_value())
        return Tell(TextData::GetText(TextCategory::Chat, 3), askAgain);
    // The sign-up can end in three ways: a join leads to RecvMemberJoin, a refusal shows its
    // reason, and a failed command shows its popup. The last two then ask for the nickname again
    // instead of restarting.
    NetManager::Instance()
        .SetMemberJoin(Attached<std::string>(name), Receiver(&TitleManager::RecvMemberJoin),
                       Receiver(&TitleManager::RecvJoinRefused))
        .AfterFailurePopup(askAgain);
}

void TitleManager::RecvJoinRefused(const Json& reply) {
    Tell(NicknameRefusalText(reply), [this] { OpenPopupInputNickname(); });
}

void TitleManager::RecvMemberJoin(const Json&) {
    // The content of the join reply is not used; a second member login fetches the new member's
    // data. It has its own handler because the player has already chosen to start.
    Require(NetManager::Instance().SetMemberLogin(Receiver(&TitleManager::RecvFirstLogin)));
}

void TitleManager::RecvFirstLogin(const Json& reply) {
    // Must come first: it turns the start button on and fills in the nickname before the start is
    // triggered on the player's behalf.
    RecvMemberLogin(reply);
    if (UITitle* title = UITitle::Instance())
        title->OnClickGameStart();
}

} // namespace game
