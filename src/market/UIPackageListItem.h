/*
 * Declares a list row that shows one package and reports an allowed tap through the action given
 * to Init. The row object can be filled again with another package, so its state belongs to the
 * latest Init.
 */
#pragma once

#include "data/ItemData.h"
#include "data/rows/RowFwd.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class ShopTableData;

/// A package of the market: what it holds, its limit, its window and its price.
class UIPackageListItem : public ListItem {
public:
    using Action = std::function<void(const RowPtr<ShopTableData>&)>;

    void Init(RowPtr<game::ShopTableData> row, Action action);
    void OnClickItem();

    // Null until Init, and taps are ignored while it is. Inside this class the member hides the
    // type of the same name, hence the game:: in the declarations.
    RowPtr<game::ShopTableData> ShopTableData;

private:
    void OnCreate() override;
    void ShowTerm(const ItemData& daily, const std::vector<ItemData>& items);
    bool LimitReached() const;

    Action onClick;
    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<CustomButton> ProductItemInfoBtn{this, "ProductItemInfoBtn"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Image> ImgIcon{this, "ImgIcon"};
    BoundList<Text> ItemInfoTxt{this, "ItemInfoTxt"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
    Bound<Node> remainTime_{this, "RemainTime"};
    Bound<Text> m_remainTimeTxt{this, "TxtRemainTime"};
    Bound<Text> m_limitCntTxt{this, "TxtLimitCnt"};
    Bound<Image> m_gradeIcon{this, "ImgGrade"};
    Bound<Text> m_gradeText{this, "TxtGrade"};
    // Doubles as the locked flag: Init sets whether it is active, and OnClickItem reads that back.
    Bound<Node> ImgLock{this, "ImgLock"};
    Bound<Text> TxtLock{this, "TxtLock"};
    Bound<Node> limitObj{this, "SoldOut"};
    Bound<Text> m_DailyTotalText{this, "TxtDailyTotal"};
};

} // namespace game
