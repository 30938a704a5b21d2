#pragma once

#include "data/rows/RowFwd.h"
#include "ui/PopupBase.h"

namespace game {

/// One size of a land, in the expansion popup.
class ExpansionInfoObj : public Component {
public:
    void set_Init(const RowPtr<BuildingBaseData>& row);
    const RowPtr<BuildingBaseData>& buildingBaseData() const { return m_BuildingBaseData; }

private:
    RowPtr<BuildingBaseData> m_BuildingBaseData;
    Bound<Text> m_TextLandName{this, "TxtLandName"};
    Bound<Text> m_TextSize{this, "TxtSize"};
    Bound<Text> m_DevName{this, "TxtDevName"};
    Bound<Image> m_ImgBuilding{this, "ImgBuilding"};
};

/// Shows a land's size now and after buying the attached row. Buying answers Yes, closing No.
class PopupExpansion : public PopupBase {
public:
    void Open() override;

private:
    void ShowPrice(const BuildingBaseData& row);

    Bound<CustomButton> m_CloseBtn{this, "BtnClose"};
    Bound<CustomButton> m_BuyDia{this, "BtnBuyDia"};
    Bound<CustomButton> m_BuyGold{this, "BtnBuyGold"};
    Bound<Text> m_BuyDiaText{this, "TxtBuyDia"};
    Bound<Text> m_BuyGoldText{this, "TxtBuyGold"};
    BoundList<ExpansionInfoObj> m_ExpansionInfoObj{this, "Land"};
    Bound<Node> arrow_{this, "Arrow"};
};

} // namespace game
