#pragma once

#include "data/UserData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class UIItemListItem;

/// The tabs of the friend screen, in the order of their toggles.
NAMED_ENUM(FriendTabType, Friend, FindFriend, RequestReceive, RequestSend, ManageFriend, Max);

/// One player on the friend screen, with the buttons that the tab on show offers.
class UIFriendListItem2 : public ListItem {
public:
    using RowAction = std::function<void(UIFriendListItem2&)>;

    void Init(const UserDataPtr& userData, FriendTabType type);
    /// Opens the profile card of a friend; the card's answers go to the row's own actions.
    void OnClickThumbnail();
    void OpenFriendInfo();

    UserDataPtr UserData;
    FriendTabType m_FriendTabType = FriendTabType::Max;
    RowAction onClickGift;
    RowAction onClickVisit;
    RowAction onClickOk;
    RowAction onClickNo;

private:
    void Bind();
    void RefreshExchange();
    void RefreshButtons();

    Bound<Image> ImgThumbnail{this, "ImgThumbnail"};
    Bound<CustomButton> BtnThumbnail{this, "BtnThumbnail"};
    Bound<Text> TxtNickname{this, "TxtNickname"};
    Bound<Text> TxtLevel{this, "TxtLevel"};
    Bound<Text> TxtTime{this, "TxtTime"};
    Bound<Image> m_crownIcon{this, "m_crownIcon"};
    Bound<Node> GridExchange{this, "GridExchange"};
    std::vector<Handle<UIItemListItem>> exchangeItems;
    Bound<CustomButton> BtnGift{this, "BtnGift"};
    Bound<Image> ImgGift{this, "ImgGift"};
    Bound<Text> TxtHeartCnt{this, "TxtHeartCnt"};
    Bound<CustomButton> BtnVisit{this, "BtnVisit"};
    Bound<Text> TxtVisit{this, "TxtVisit"};
    Bound<CustomButton> BtnAdd{this, "BtnAdd"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    Bound<Text> TxtNo{this, "TxtNo"};
};

} // namespace game
