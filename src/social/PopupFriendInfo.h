/*
 * Declares two popups that deal with one friend: a profile card and the question asked before
 * removal. Both are filled in Open from the data that the opener attached, and both answer through
 * the button handlers of PopupBase.
 */
#pragma once

#include "data/UserData.h"
#include "ui/PopupBase.h"

namespace game {

/// A friend's profile card: the friendship from both sides, and the ways to remove the friend or to visit.
class PopupFriendInfo : public PopupBase {
public:
    // Needs the friend's record in PopupData.PopupObject, and the title and both button texts in
    // PopupData.
    void Open() override;

    // Set by Open from the popup's data; not to be used before that.
    UserDataPtr FriendUserData;

private:
    // Serves both sides of the friendship, which is why the name and hearts are passed in.
    static void ShowFriendship(int level, Text& name, const BoundList<Image>& hearts);

    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<Text> TxtNickname{this, "TxtNickname"};
    Bound<Text> TxtLevel{this, "TxtLevel"};
    Bound<Text> TxtFriendship{this, "TxtFriendship"};
    Bound<Text> TxtMe{this, "TxtMe"};
    Bound<Text> TxtMyFriendshipName{this, "TxtMyFriendshipName"};
    // The number of images bound here is the highest level that the hearts can show.
    BoundList<Image> ImgMyHearts{this, "ImgMyHearts"};
    Bound<Text> TxtFriend{this, "TxtFriend"};
    Bound<Text> TxtFriendFriendshipName{this, "TxtFriendFriendshipName"};
    BoundList<Image> ImgFriendHearts{this, "ImgFriendHearts"};
    Bound<Text> TxtGenderTitle{this, "TxtGenderTitle"};
    Bound<Text> TxtGender{this, "TxtGender"};
    Bound<Text> TxtAgeTitle{this, "TxtAgeTitle"};
    Bound<Text> TxtAge{this, "TxtAge"};
    Bound<Text> TxtGamePurposeTitle{this, "TxtGamePurposeTitle"};
    Bound<Text> TxtGamePurpose{this, "TxtGamePurpose"};
    Bound<Text> TxtPersonalityTitle{this, "TxtPersonalityTitle"};
    Bound<Text> TxtPersonality{this, "TxtPersonality"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<Text> TxtYes{this, "TxtYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    Bound<Text> TxtNo{this, "TxtNo"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

/// Asks before a friendship ends.
class PopupRemoveFriend : public PopupBase {
public:
    // Expects the friend's name in PopupData.Msg.
    void Open() override;
    /// The back key always answers No, story or not.
    bool CheckDeviceBack() override;

private:
    Bound<Text> TxtRemoveUserNickName{this, "TxtRemoveUserNickName"};
    Bound<CustomButton> BtnRemove{this, "BtnRemove"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    // Answers No, just as BtnNo does.
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

} // namespace game
