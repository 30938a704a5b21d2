#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "social/PostData.h"
#include "ui/UIBase.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class UIItemListItem;

/// One mail: who sent it, how long it stays, what it brings, and the button that takes it.
class UIPostListItem : public ListItem {
public:
    using ClickDel = std::function<void(UIPostListItem&)>;

    void Init(const PostDataPtr& postData, ClickDel click);
    void SetThumbnail(Image& image);
    void RefreshMore();

    PostDataPtr PostData;

private:
    ClickDel onClick;
    Bound<Image> ImgThumbnail{this, "ImgThumbnail"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtRemainTime{this, "TxtRemainTime"};
    Bound<Node> rewardTr{this, "rewardTr"};
    std::vector<Handle<UIItemListItem>> rewardItems;
    Bound<CustomButton> BtnReceive{this, "BtnReceive"};
    Bound<Text> TxtReceive{this, "TxtReceive"};
};

/// The mailbox: the game's mails and those of other players, on two tabs, newest first.
class UIPost : public UISingleton<UIPost> {
public:
    static constexpr std::string_view Folder = "Post";
    /// Fetches the mail and then opens the screen, which applies the reply.
    static void OpenWithMail();

    void Init() override;
    void Open() override;

    void RecvData(const Json& reply);
    void RefreshPostList();

private:
    void OnValueChangedPostTab(bool isOn, int tab);
    void OnClickPost(UIPostListItem& row);
    void OnClickReward();
    void OnClickRewardAll();
    /// Sends the mails, and takes them out of the list once the reply has been applied.
    void Receive(std::vector<PostDataPtr> mails);

    std::vector<PostDataPtr> postDatas;
    std::vector<PostDataPtr> filterPostDatas;
    PostTabKind postTabKind = PostTabKind::System;
    PostDataPtr selectPostData;

    BoundList<Toggle> TogglePostKinds{this, "TogglePostKinds"};
    BoundList<Text> TxtPostKinds{this, "TxtPostKinds"};
    BoundList<Node> ImgPostNews{this, "ImgPostNews"};
    Bound<RecycleScrollRect> ScrollPost{this, "ScrollPost"};
    Bound<Text> TxtEmpty{this, "TxtEmpty"};
    Bound<Node> m_NoMailLock{this, "m_NoMailLock"};
    Bound<CustomButton> BtnReceiveAll{this, "BtnReceiveAll"};
    Bound<Text> TxtReceiveAll{this, "TxtReceiveAll"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

} // namespace game
