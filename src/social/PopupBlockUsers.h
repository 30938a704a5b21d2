#pragma once

#include "data/UserData.h"
#include "engine/canvas/Image.h"
#include "ui/PopupBase.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// A player whom the player has blocked, with the button that unblocks them.
class UIBlockUserListItem : public ListItem {
public:
    using ClickDel = std::function<void(const std::shared_ptr<game::BlockUserData>&)>;

    void Init(const std::shared_ptr<game::BlockUserData>& blockUserData, ClickDel click);
    void OnClickRemove();

    std::shared_ptr<game::BlockUserData> BlockUserData;

private:
    ClickDel onClick;
    Bound<Image> ImgThumbnail{this, "ImgThumbnail"};
    Bound<Text> TxtNickname{this, "TxtNickname"};
    Bound<Text> TxtLastLogin{this, "TxtLastLogin"};
    Bound<CustomButton> BtnRemove{this, "BtnRemove"};
};

/// The players whom the player has blocked in the chat, as the game server keeps them.
class PopupBlockUsers : public PopupBase {
public:
    void Open() override;
    void RefreshBlockUsers();
    void OnClickRemove(const std::shared_ptr<BlockUserData>& blockUserData);

    std::vector<std::shared_ptr<BlockUserData>> blockUserDatas;

private:
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtBlockCnt{this, "TxtBlockCnt"};
    Bound<Text> TxtEmpty{this, "TxtEmpty"};
    Bound<RecycleScrollRect> ScrollBlockUsers{this, "ScrollBlockUsers"};
};

} // namespace game
