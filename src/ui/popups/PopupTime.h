#pragma once

#include "ui/PopupBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// A notice that answers Yes by itself after a moment: a message, or with an attached `std::vector<ItemData>` a row of
/// rewards.
class PopupTime : public PopupBase {
public:
    void Open() override;
    void OnClickYes() override { SendPopupResult(PopupResult::Yes, PopupData.PopupObject); }

private:
    void RefreshRewards();

    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Text> TxtRewardMsg{this, "TxtRewardMsg"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<RecycleScrollRect> ScrollRewards{this, "ScrollRewards"};
    Bound<Node> Panel{this, "Scale"};
};

} // namespace game
