#pragma once

#include "data/rows/RowFwd.h"
#include "ui/PopupBase.h"
#include "ui/lists/UIItemListItem.h"

namespace game {

class ShopTableData;

/// The one timed offer that the game server puts before the player: what it holds, its price before the sale, its
/// count and a countdown. It closes when the offer ends or its limit is reached.
class PopupPackageShop : public PopupBase {
public:
    void Open() override;

    RowPtr<ShopTableData> m_pShopTableData;

private:
    void OnCreate() override;
    void Update() override;
    void RefreshRemainTime();
    void RefreshLimitCnt();
    void OnClickBuy();
    void RecvPurchase(const Json& reply);
    void OnClickNext();
    /// Once only: a reply may ask after the limit has closed it.
    void CloseOnce();
    static bool IsTestBuild();

    float runTime = 0;
    bool bOff = false;

    Bound<Text> m_productNameText{this, "TxtProductName"};
    Bound<Text> m_reaminTimeText{this, "TxtRemainTime"};
    Bound<Text> m_limitCntText{this, "TxtLimitCnt"};
    Bound<Text> m_priceText{this, "TxtPrice"};
    Bound<Image> m_priceIcon{this, "ImgPrice"};
    Bound<Text> m_priceSaleText{this, "TxtPriceSale"};
    BoundList<Text> m_itemNameText{this, "TxtItemName"};
    Bound<Text> m_gradeText{this, "TxtGrade"};
    Bound<Image> m_gradeImg{this, "ImgGrade"};
    Bound<Image> m_productImg{this, "ImgProduct"};
    BoundList<UIItemListItem> m_pItemListItems{this, "Item"};
    Bound<CustomButton> m_closeBtn{this, "BtnClose"};
    Bound<CustomButton> m_shipInfoBtn{this, "BtnShipInfo"};
    Bound<CustomButton> m_buyBtn{this, "BtnBuy"};
    Bound<CustomButton> m_NextBtn{this, "BtnNext"};
};

} // namespace game
