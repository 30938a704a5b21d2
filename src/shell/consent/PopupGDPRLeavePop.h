#pragma once

#include "ui/PopupBase.h"

namespace game {

/// Tells the player that the account in its message has been removed. OK restarts the client.
class PopupGDPRLeavePop : public PopupBase {
public:
    void Open() override;
    void OnClickOk() override;

private:
    static constexpr std::string_view m_sYourAccountForm = "Your Account:{0}";

    Bound<Text> m_YourAccountText{this, "m_YourAccountText"};
    Bound<CustomButton> m_OkBtn{this, "m_OkBtn"};
};

} // namespace game
