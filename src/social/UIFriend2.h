#pragma once

#include "data/UserData.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Toggle.h"
#include "net/NetCommand.h"
#include "social/RefreshCoolTime.h"
#include "social/UIFriendListItem2.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// Everything the player does with other players as friends, on five tabs: the friends, recommendations and search,
/// requests received and sent, and the removal of friends.
class UIFriend2 : public UISingleton<UIFriend2> {
public:
    static constexpr std::string_view Folder = "Friend";
    /// Reloads every list and then opens the screen.
    static void OpenAfterReload();

    void Init() override;
    void Open() override;
    void Close() override;

    void SetFriendTab(FriendTabType tab);
    FriendTabType FriendTab() const { return m_TabType; }
    /// Adds to the sort; beyond the third it starts again.
    void RefreshSort(int add);
    /// `Max` keeps the sort that is chosen.
    void RefreshFriends(SortType sort = SortType::Max);

protected:
    void Update() override;

private:
    void RefreshFriendCnt();
    void OnClickSort();
    void OnClickFind();
    void OnClickRefresh();
    void OnClickCommand();
    void OnClickGift(UIFriendListItem2& row);
    void OnClickVisit(UIFriendListItem2& row);
    void OnClickAdd(UIFriendListItem2& row);
    void OnClickX(UIFriendListItem2& row);
    /// Applies the reply of an action on the list, and shows the list as it is now.
    NetReceiveDel Redraw(FriendKind emptied = FriendKind::None);

    FriendTabType m_TabType = FriendTabType::Max;
    FriendKind friendKind = FriendKind::None;
    SortType sortType = SortType::SortName;
    std::vector<UserDataPtr> friendDatas;
    RefreshCoolTime coolTime;

    BoundList<Node> TabObjList{this, "TabObj"};
    BoundList<Toggle> ToggleFriendTabList{this, "ToggleFriendTab"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<Node> FriendCount{this, "FriendCount"};
    Bound<Text> TxtFriendCnt{this, "TxtFriendCnt"};
    Bound<Node> RequestCount{this, "RequestCount"};
    Bound<Text> TxtRequestNum{this, "TxtRequestNum"};
    Bound<CustomButton> BtnCommand{this, "BtnCommand"};
    Bound<Text> TxtCommand{this, "TxtCommand"};
    Bound<CustomButton> BtnSort{this, "BtnSort"};
    Bound<Text> TxtSort{this, "TxtSort"};
    Bound<CustomButton> BtnFind{this, "BtnFind"};
    Bound<engine::InputField> InputField{this, "InputField"};
    Bound<CustomButton> BtnFindFriendRefresh{this, "BtnFindFriendRefresh"};
    Bound<Text> TxtRefreshCnt{this, "TxtRefreshCnt"};
    Bound<Node> InviteBadge{this, "InviteBadge"};
    Bound<Text> TxtInviteCnt{this, "TxtInviteCnt"};
    Bound<Text> TxtEmptyFriend{this, "TxtEmptyFriend"};
    Bound<RecycleScrollRect> ScrollFriends{this, "ScrollFriends"};
};

} // namespace game
