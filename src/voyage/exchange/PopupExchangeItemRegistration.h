#pragma once

#include "data/ItemData.h"
#include "data/rows/RowFwd.h"
#include "engine/canvas/Toggle.h"
#include "ui/PopupBase.h"

namespace game {

/// Asks how many units of a product to list on the player's own exchange, and at which of five prices. The attached
/// object is the stock `ItemData`; Yes carries a `Choice`, which the caller sends.
class PopupExchangeItemRegistration : public PopupBase {
public:
    struct Choice {
        int ProductIdx = 0;
        int Count = 0;
        float Percent = 0; ///< Of the product's gold price.
    };

    /// The prices on offer, in percent of the product's gold price.
    static constexpr std::array<float, 5> pricePers{50, 100, 200, 300, 500};

    void Open() override;
    void OnClickYes() override;

    void RefreshSalesCnt();
    void OnValueChangedPricePer(bool isOn, int index);

    ItemData selectItemData;
    RowPtr<ItemTableData> itemTableData;
    int curCnt = 0;
    /// What may still be listed: the exchange's room, or the stock if that is less. Never below 0.
    int maxCnt = 0;
    int selectPricePerIndex = -1;

private:
    void AddSalesCnt(int add);
    void RefreshPrice();

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<Text> TxtSubTitle{this, "TxtSubTitle"};
    Bound<Image> ImgItem{this, "ImgItem"};
    Bound<Text> TxtItem{this, "TxtItem"};
    Bound<Text> TxtCnt{this, "TxtCnt"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
    Bound<Text> TxtSalesCntMsg{this, "TxtSalesCntMsg"};
    Bound<Text> TxtSalesCnt{this, "TxtSalesCnt"};
    Bound<CustomButton> BtnSalesCnt1{this, "BtnSalesCnt1"};
    Bound<CustomButton> BtnSalesCnt10{this, "BtnSalesCnt10"};
    Bound<CustomButton> BtnSalesCnt20{this, "BtnSalesCnt20"};
    Bound<ToggleGroup> ToggleGroupSalesPricePer{this, "ToggleGroupSalesPricePer"};
    BoundList<Toggle> ToggleSalesPricePers{this, "ToggleSalesPricePer"};
    BoundList<Text> TxtSalesPricePers{this, "TxtSalesPricePer"};
    Bound<Text> TxtRegister{this, "TxtRegister"};
};

} // namespace game
