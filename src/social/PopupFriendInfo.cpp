/*
 * Fills the friend card and the removal question from the PopupData that their opener supplies,
 * and passes the buttons on to the common popup handlers. Neither window removes or visits anyone
 * itself: what a Yes or No leads to is up to the opener.
 */
#include "social/PopupFriendInfo.h"

#include "core/TextData.h"

namespace game {

REGISTER_COMPONENT(PopupFriendInfo);
REGISTER_COMPONENT(PopupRemoveFriend);

void PopupFriendInfo::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    BtnYes->AddOnPointClick([this] { OnClickYes(); });
    BtnNo->AddOnPointClick([this] { OnClickNo(); });
    // The opener must store exactly a UserDataPtr, and not a null one: any_cast throws for another
    // type, and the pointer is dereferenced below.
    FriendUserData = std::any_cast<UserDataPtr>(PopupData.PopupObject);
    TxtTitle->SetText(PopupData.Title);
    TxtYes->SetText(PopupData.BtnYesText());
    TxtNo->SetText(PopupData.BtnNoText());

    const UserData& user = *FriendUserData;
    user.GetThumbnail(ImgIcon.Get());
    TxtNickname->SetText(user.Nickname);
    TxtLevel->SetText(Format(TextData::LevelFormat, user.Level));
    TxtFriendship->SetText(TextData::GetText(TextCategory::Friend, 26));
    TxtMe->SetText(TextData::GetText(TextCategory::Common, 90));
    TxtFriend->SetText(TextData::GetText(TextCategory::Friend, 0));
    ShowFriendship(user.FriendshipIdx, *TxtMyFriendshipName, ImgMyHearts);
    ShowFriendship(user.FriendFriendshipIdx, *TxtFriendFriendshipName, ImgFriendHearts);

    // Each label is paired with the index of its text in the Friend category.
    const std::pair<Text*, int> titles[] = {{TxtGenderTitle.Get(), 27},
                                            {TxtAgeTitle.Get(), 28},
                                            {TxtGamePurposeTitle.Get(), 29},
                                            {TxtPersonalityTitle.Get(), 30}};
    for (const auto& [title, idx] : titles)
        title->SetText(Format(TextData::Formats[31], TextData::GetText(TextCategory::Friend, idx)));
    for (Text* value : {TxtGender.Get(), TxtAge.Get(), TxtGamePurpose.Get(), TxtPersonality.Get()})
        value->SetText(TextData::GetText(TextCategory::Friend, 31));
}

void PopupFriendInfo::ShowFriendship(int level, Text& name, const BoundList<Image>& hearts) {
    // Level 0 means no friendship name, so the text is cleared.
    name.SetText(level > 0 ? TextData::GetItemTypeText(ItemType::FriendshipName, level) : "");
    // Lights the first hearts up to the level: level 3 shows hearts 0, 1 and 2 and hides the rest.
    // A level above the number of hearts lights them all.
    for (int i = 0; i < hearts.Count(); ++i)
        hearts[i]->GetNode().SetActive(i < level);
}

void PopupRemoveFriend::Open() {
    PopupBase::Open();
    // The opener passes the friend's name as the message.
    TxtRemoveUserNickName->SetText(PopupData.Msg);
    BtnNo->AddOnPointClick([this] { OnClickNo(); });
    BtnClose->AddOnPointClick([this] { OnClickNo(); });
    BtnRemove->AddOnPointClick([this] { OnClickYes(); });
}

// Takes the same path as the No and close buttons, without calling the base's handling.
bool PopupRemoveFriend::CheckDeviceBack() {
    OnClickNo();
    return false;
}

} // namespace game
