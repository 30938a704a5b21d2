/*
 * Links the account page's named widgets to handlers for clicks, a rename and a sign-in. Login
 * info, id and nickname have a Refresh method each, so one part can be redrawn without the rest.
 * Each Bound member is tied to its widget by the string it is given, so a widget that is renamed
 * needs the same string here.
 */
#pragma once

#include "ui/CustomButton.h"
#include "ui/PopupResult.h"
#include "ui/UIContentBase.h"

namespace game {

/// The options' first page: who the player is, what they can change about it, and the links to the maker.
class UIOptionContentAccount : public UIContentBase {
public:
    void Init() override;

private:
    void BindButtons();
    void RefreshPlatformLoginInfo();
    void RefreshLoginId();
    void RefreshNickName();

    void OnClickThumbnail();
    void OnClickLogin();
    void GuestBindingResult(bool success, const std::string& text);

    void OnNickNameChange();
    // Has the shape of a PopupResultDel: PopupInputNickName answers Ok with the typed name as the
    // payload, which arrives as std::any and has to be cast.
    void NickChangeResultDel(PopupResult result, const std::any& text);
    void SendNickName(const std::string& nickname);
    void RecvSetMemberJoinResult(const Json& reply);
    void TellAndAskAgain(std::string msg);

    Bound<Image> ImgThumbnail{this, "ImgThumbnail"};
    Bound<CustomButton> BtnThumbnail{this, "BtnThumbnail"};
    Bound<Text> TxtUserID{this, "TxtUserID"};
    Bound<Text> TxtGameVersion{this, "TxtGameVersion"};
    Bound<CustomButton> BtnNickChange{this, "BtnNickChange"};
    Bound<Text> TxtNickName{this, "TxtNickName"};
    Bound<CustomButton> BtnCoupon{this, "BtnCoupon"};
    Bound<CustomButton> BtnNotice{this, "BtnNotice"};
    Bound<CustomButton> BtnCustomer{this, "BtnCustomer"};
    Bound<CustomButton> BtnLogout{this, "BtnLogout"};
    Bound<CustomButton> BtnService{this, "BtnService"};
    Bound<CustomButton> BtnPrivacy{this, "BtnPrivacy"};
    Bound<CustomButton> BtnGDPR{this, "BtnGDPR"};
    Bound<CustomButton> BtnCommunity{this, "BtnCommunity"};
    Bound<CustomButton> BtnLogin{this, "BtnLogin"};
    Bound<Node> BindingObj{this, "BindingObj"};
    Bound<Text> TxtLogin{this, "TxtLogin"};
    Bound<Image> ImgLogin{this, "ImgLogin"};
};

} // namespace game
