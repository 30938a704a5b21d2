/*
 * Shows the items just gained, attached to the popup's data as a vector. Receive opens it only
 * when the reply brings gains, but passes the reply to the store either way.
 */
#include "quests/PopupGetItem.h"

#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "engine/canvas/Layout.h"
#include "ui/lists/UIItemListItem.h"

namespace game {

REGISTER_COMPONENT(PopupGetItem);

void PopupGetItem::Present(std::vector<ItemData> rewards, std::string msg, PopupResultDel closed) {
    // The namespace is spelled out because the inherited member PopupData hides the type of that
    // name.
    game::PopupData data(msg.empty() ? TextData::GetText(TextCategory::Common, 113) : msg, std::move(closed));
    data.PopupObject = std::move(rewards);
    PopupManager::Instance().Open<PopupGetItem>(std::move(data));
}

void PopupGetItem::Receive(const Json& reply, std::string msg) {
    // Gains are the difference to the store, so they are read first.
    if (std::vector<ItemData> rewards = UserDataManager::Instance().GetRewards(reply); !rewards.empty())
        Present(std::move(rewards), std::move(msg));
    UserDataManager::Instance().RecvServerData(reply);
}

void PopupGetItem::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    TxtMsg->SetText(PopupData.Msg);
    RefreshRewards();
}

void PopupGetItem::RefreshRewards() {
    auto rewardDatas = Attached<std::vector<ItemData>>(PopupData.PopupObject);
    RecycleScrollRect& list = *ScrollRewards;
    list.GetNode().SetActive(!rewardDatas.empty());
    // Switching the list on or off changes the arrangement, so the layout is rebuilt before the
    // rows go in.
    Layout::Rebuild(GetNode());

    UIItemListItem::ShowRewards(list, std::move(rewardDatas));
}

} // namespace game
