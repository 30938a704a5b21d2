#pragma once

#include "data/rows/RowFwd.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class ShopTableData;

/// A row of the goods page: what it gives, its bonus and its price.
class UIGoodstListItem : public ListItem {
public:
    using Action = std::function<void(const RowPtr<ShopTableData>&)>;

    void Init(RowPtr<game::ShopTableData> row, Action action);
    /// The free diamonds' row: their cool-down in place of a price.
    bool IsVideo() const;

    RowPtr<game::ShopTableData> ShopTableData;

private:
    void OnCreate() override;
    void LateUpdate() override;

    Action onClick;
    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<Text> TxtTotalCnt{this, "TxtTotalCnt"};
    Bound<Image> ImgPrice{this, "ImgPrice"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
    Bound<Node> bonus_{this, "Bonus"};
    Bound<Text> TxtBonus{this, "TxtBonus"};
    Bound<Text> remainAdCnt{this, "TxtRemainAdCnt"};
    Bound<Node> m_FirstAddObj{this, "FirstAdd"};
    Bound<Text> m_FirstAddText{this, "TxtFirstAdd"};
};

} // namespace game
