#pragma once

#include "shell/NotificationKind.h"
#include "ui/UIBase.h"

namespace game {

/// Asks a player in Korea to agree to the terms and the privacy policy and, if they like, to notifications at night.
class UIProvision : public UISingleton<UIProvision> {
public:
    void Open() override;
    bool CheckDeviceBack() override { return false; }

private:
    void Refresh() override;
    void Toggle(bool& agreed, std::optional<NotificationKind> notice);
    void OnClickAllAgree();
    void OnClickStart();

    Bound<CustomButton> m_TermAgreeBtn{this, "m_TermAgreeBtn"};
    Bound<CustomButton> m_PrivacyAgreeBtn{this, "m_PrivacyAgreeBtn"};
    Bound<CustomButton> m_NightPushAgreeBtn{this, "m_NightPushAgreeBtn"};
    Bound<CustomButton> m_TermLinkBtn{this, "m_TermLinkBtn"};
    Bound<CustomButton> m_PrivacyLinkBtn{this, "m_PrivacyLinkBtn"};
    Bound<CustomButton> m_AllAgreeBtn{this, "m_AllAgreeBtn"};
    Bound<CustomButton> m_StartBtn{this, "m_StartBtn"};
    BoundList<Node> m_checkImg{this, "m_checkImg"};
    Bound<Node> m_StartOffBack{this, "m_StartOffBack"};
    Bound<Node> m_StartOnBack{this, "m_StartOnBack"};
    bool m_bTermAgree = false;
    bool m_bPrivacyAgree = false;
    bool m_bNightAgree = false;
    bool m_bKo = false;
};

} // namespace game
