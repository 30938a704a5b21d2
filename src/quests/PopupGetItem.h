#pragma once

#include "data/ItemData.h"
#include "ui/PopupBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// A message over the items that the player has just received, which are attached as a `std::vector<ItemData>`.
class PopupGetItem : public PopupBase {
public:
    /// Opens one, with the standard message unless another is given.
    static void Present(std::vector<ItemData> rewards, std::string msg = {}, PopupResultDel closed = {});
    /// Presents what the reply brings, if anything, and hands it to the store.
    static void Receive(const Json& reply, std::string msg = {});

    void Open() override;

private:
    void RefreshRewards();

    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<RecycleScrollRect> ScrollRewards{this, "ScrollRewards"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
};

} // namespace game
