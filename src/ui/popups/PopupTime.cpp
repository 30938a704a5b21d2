#include "ui/popups/PopupTime.h"

#include "engine/canvas/Layout.h"
#include "ui/lists/UIItemListItem.h"

#include <algorithm>

namespace game {
namespace {
constexpr float ShownSeconds = 1.5f;
/// Room kept free at each side of the window when the panel widens for its rewards.
constexpr float WindowMargin = 80;
} // namespace

REGISTER_COMPONENT(PopupTime);

void PopupTime::Open() {
    PopupBase::Open();
    After(ShownSeconds, [this] { OnClickYes(); });
    BtnClose->AddOnPointClick([this] { OnClickYes(); });

    const bool hasRewards = PopupData.PopupObject.has_value();
    TxtMsg->SetText(PopupData.Msg);
    TxtMsg->GetNode().SetActive(!hasRewards);
    TxtRewardMsg->SetText(PopupData.Msg);
    TxtRewardMsg->GetNode().SetActive(hasRewards);
    ScrollRewards->GetNode().SetActive(hasRewards);
    if (hasRewards)
        RefreshRewards();
}

void PopupTime::RefreshRewards() {
    auto rewards = Attached<std::vector<ItemData>>(PopupData.PopupObject);
    Layout::Rebuild(GetNode());
    // The panel widens until every reward shows whole, as far as the window allows; beyond that they scroll.
    const auto count = static_cast<float>(rewards.size());
    const RecycleScrollRect& list = *ScrollRewards;
    const float cells = list.cellSize.x * count + list.spacing.x * std::max(count - 1, 0.0f);
    const float shortBy = cells - list.Viewport().Size().x;
    if (shortBy > 0) {
        const float room = GetNode().Size().x - 2 * WindowMargin;
        Panel->SetSize({std::min(Panel->Size().x + shortBy, std::max(room, Panel->Size().x)), Panel->Size().y});
        Layout::Rebuild(GetNode());
    }
    UIItemListItem::ShowRewards(*ScrollRewards, std::move(rewards));
}

} // namespace game
