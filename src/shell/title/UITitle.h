#pragma once

#include "ui/UIBase.h"

namespace game {

/// The screen of the whole title sequence: it is either loading, or waits for the player to start.
class UITitle : public UISingleton<UITitle> {
public:
    /// The folder of its template, and of the terms screen.
    static constexpr std::string_view Folder = "Title";

    void Open() override;
    void Init() override;
    bool CheckDeviceBack() override;

    void SetGameStartActive(bool active);
    /// The start area, for a player who has yet to sign in.
    void LoginWait();
    void RefreshPlatformLoginInfo();
    void SetNickname(const std::string& nickname);
    void SetLoadingAni(bool active) { ObjLoadingAni->SetActive(active); }
    /// An empty message hides it.
    void SetLoadingMsg(const std::string& msg);

    void OnClickGameStart();
    void OnClickPlatformLogin();

private:
    void PlayLoadingWave();

    Bound<Text> TxtLoadingMsg{this, "TxtLoadingMsg"};
    Bound<Text> TxtVersion{this, "TxtVersion"};
    Bound<Node> ObjLoadingAni{this, "ObjLoadingAni"};
    BoundList<Text> TxtLoadings{this, "TxtLoading"};
    Bound<Node> ObjGameStart{this, "ObjGameStart"};
    Bound<Node> m_ImgNickNameObj{this, "m_ImgNickNameObj"};
    Bound<CustomButton> BtnGameStart{this, "BtnGameStart"};
    Bound<Text> TxtNickname{this, "TxtNickname"};
    Bound<Text> TxtTouchToStart{this, "TxtTouchToStart"};
    Bound<CustomButton> BtnPlatformLogin{this, "BtnPlatformLogin"};
    Bound<Image> ImgPlatformLogin{this, "ImgPlatformLogin"};
    Bound<Text> TxtPlatformLogin{this, "TxtPlatformLogin"};
};

} // namespace game
