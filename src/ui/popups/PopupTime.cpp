#include "ui/popups/PopupTime.h"

#include "engine/canvas/Layout.h"
#include "ui/lists/UIItemListItem.h"

namespace game {
namespace {
constexpr float ShownSeconds = 1.5f;
}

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
    Layout::Rebuild(GetNode());
    UIItemListItem::ShowRewards(*ScrollRewards, Attached<std::vector<ItemData>>(PopupData.PopupObject));
}

} // namespace game
