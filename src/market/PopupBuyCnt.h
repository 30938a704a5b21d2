#pragma once

#include "data/rows/RowFwd.h"
#include "market/UITabUserGoods.h"
#include "ui/PopupBase.h"

namespace game {

class ExchangeItemData;

NAMED_ENUM(BuyCntKind, Store, Exchange);

/// Asks how many pieces of a product to buy for gold, on a number pad, beside the price and the warehouse's room.
/// Free keys: "BuyCntKind"; "ItemTableData" (a `RowPtr<ItemTableData>`) for the store, "ExchangeItemData" (a
/// `std::shared_ptr<ExchangeItemData>`) for a listing of an exchange. Yes carries a `std::vector<int>`: the product and
/// the amount, after the listing's index for an exchange. The caller sends the purchase.
class PopupBuyCnt : public PopupBase {
public:
    /// Digits 0 to 9, then the key that removes the last digit and the one that clears.
    static constexpr int BackKey = 10;
    static constexpr int ClearKey = 11;

    void Open() override;
    void OnClickYes() override;
    bool CheckDeviceBack() override { return AnswerBackKey(); }

    /// As the keys of the pad do.
    void OnClickNumpad(int key);

    BuyCntKind buyCntKind = BuyCntKind::Store;
    int buyCntMax = 0;
    int buyCnt = 0;
    std::int64_t totalPrice = 0;
    bool isEnough = true;

private:
    void Refresh() override;
    std::int64_t UnitPrice() const;
    std::vector<int> Result() const;

    RowPtr<ItemTableData> itemTableData;
    std::shared_ptr<ExchangeItemData> exchangeItemData;
    int storageValue = 0;
    int useStorageCnt = 0;

    Bound<Text> TxtBuyItemTitle{this, "TxtBuyItemTitle"};
    Bound<Image> ImgBuyItem{this, "ImgBuyItem"};
    Bound<Text> TxtBuyItemMsg{this, "TxtBuyItemMsg"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
    Bound<Text> TxtPerEachText{this, "TxtPerEachText"};
    Bound<Node> purchasableBox_{this, "PurchasableBox"};
    Bound<Text> TxtPurchasebleCnt{this, "TxtPurchasebleCnt"};
    Bound<Text> TxtCntText{this, "TxtCntText"};
    Bound<Text> TxtTotalPriceText{this, "TxtTotalPriceText"};
    Bound<Text> TxtTotalPriceMsg{this, "TxtTotalPriceMsg"};
    Bound<Text> TxtMyStorageText{this, "TxtMyStorageText"};
    Bound<Text> TxtMyStorageMsg{this, "TxtMyStorageMsg"};
    Bound<Text> TxtBuyCnt{this, "TxtBuyCnt"};
    Bound<Text> TxtTotalPrice{this, "TxtTotalPrice"};
    Bound<Text> TxtMyStorage{this, "TxtMyStorage"};
    BoundList<CustomButton> BtnNumpadList{this, "BtnNumpad"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    Bound<UITabUserGoods> uiTabUserGoods{this, "uiTabUserGoods"};
};

} // namespace game
