#pragma once

#include "data/rows/RowFwd.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// What the market's cards of buildings, decorations and lands have in common.
class UIMarketListItem : public ListItem {
public:
    using Action = std::function<void(UIMarketListItem&)>;

    /// Shows that row; a tap then runs the action.
    void Init(RowPtr<game::BuildingBaseData> row, Action action);
    void OnClickItem();

    RowPtr<game::BuildingBaseData> BuildingBaseData;

protected:
    virtual void Draw() = 0;
    /// The row's market icon, fitted into the card.
    void ShowFittedIcon(Image& image) const;
    /// "2/3", in red at the limit. True when it is reached.
    bool ShowCount(Text& text, int limit) const;
    void ShowLock(bool locked);
    bool ShowsLock() const { return ImgLock->ActiveSelf(); }

private:
    void OnCreate() override;

    Action onClick;
    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Node> ImgLock{this, "ImgLock"};
    Bound<Node> priceLocked_{this, "PriceLocked"};
    Bound<Text> txtName_{this, "TxtName"};
    Bound<Text> TxtSize{this, "TxtSize"};
};

} // namespace game
