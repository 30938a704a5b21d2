#include "quests/PopupGetItem.h"

#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "engine/canvas/Layout.h"
#include "ui/lists/UIItemListItem.h"

namespace game {
namespace {
constexpr Vec2 ScrollingMargin{50, 20};
}

REGISTER_COMPONENT(PopupGetItem);

void PopupGetItem::Present(std::vector<ItemData> rewards, std::string msg, PopupResultDel closed) {
    game::PopupData data(msg.empty() ? TextData::GetText(TextCategory::Common, 113) : msg, std::move(closed));
    data.PopupObject = std::move(rewards);
    PopupManager::Instance().Open<PopupGetItem>(std::move(data));
}

void PopupGetItem::Receive(const Json& reply, std::string msg) {
    // Gains are the difference to the store, so they are read first.
    std::vector<ItemData> rewards = UserDataManager::Instance().GetRewards(reply);
    UserDataManager::Instance().RecvServerData(reply);
    Present(std::move(rewards), std::move(msg));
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
    Layout::Rebuild(GetNode());

    const auto count = static_cast<float>(rewardDatas.size());
    if (list.spacing.x * (count - 1) + list.cellSize.x * count > list.Viewport().Size().x) {
        list.Elastic = true;
        list.contentAnchor = ContentAnchor::Left;
        list.Viewport().SetSizeDelta(-2.0f * ScrollingMargin);
        list.Viewport().SetAnchoredPosition({ScrollingMargin.x, -ScrollingMargin.y});
    }
    UIItemListItem::ShowRewards(list, std::move(rewardDatas));
}

} // namespace game
