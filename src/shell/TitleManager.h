#pragma once

#include "core/Singleton.h"
#include "net/NetCommand.h"
#include "ui/PopupResult.h"

namespace game {

NAMED_ENUM(TitleState, None, Init, Agree, GetServerList, VersinoCheck, GetServerTime, PlatformInit, PlatformLogin,
           GameLogInWait, MemberLogin, LoadTableData, UserInfo, UserFriendInfo, GetImgNotices, MoveTown);

/// The steps from the title screen into the town. Each moves on from its command's reply, or from the player's answer.
class TitleManager : public Singleton<TitleManager> {
public:
    /// Starts from the first step.
    void Init() override;
    void Release() override;
    /// In the next frame, runs the step of the state that is stored by then.
    void SetState(TitleState state);
    /// Asks a new member for a nickname, and signs up with it.
    void CheckGuestWarning() { OpenPopupInputNickname(); }
    void RecvGetServerTime(const Json& reply);

    TitleState State = TitleState::None;

private:
    Routine RunStepNextFrame();
    void RunStep();
    NetReceiveDel Receiver(void (TitleManager::*receive)(const Json&));
    void Tell(std::string msg, std::function<void()> afterwards);

    void CheckAgreeGDPR();
    void CheckAgreeProvision();
    void PlatformLogin();
    void PlatformInitDel(bool success, const std::string& text);
    void PlatformLoginDel(bool success);
    void GameLogInWait();
    void LoadTableData();

    void RecvServerList(const Json& reply);
    void RecvVersion(const Json& reply);
    void RecvMemberLogin(const Json& reply);
    void RecvUserInfo(const Json& reply);
    void RecvFriendList(const Json& reply);
    void RecvImgNotices(const Json& reply);

    void OpenPopupInputNickname();
    void NicknameResult(PopupResult result, const std::any& name);
    void RecvMemberJoin(const Json& reply);
    void RecvJoinRefused(const Json& reply);
    void RecvFirstLogin(const Json& reply);
};

} // namespace game
