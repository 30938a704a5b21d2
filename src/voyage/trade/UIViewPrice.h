#pragma once

#include "ships/ShipData.h"
#include "ui/UIBase.h"
#include "ui/lists/UIItemListItem.h"

namespace game {

class PortData;

/// One port's market: the food and craft quotes on a balance, its specialty, the player's points, its preferred
/// product, and its craze trade with the countdown and a trader who tells of it the first time it is seen.
class UIViewPrice : public UISingleton<UIViewPrice> {
public:
    static constexpr int TalkFirst = 71;
    static constexpr int TalkCount = 2;

    void Init() override;
    void CrazeTradeInit();
    void OnClickNpcTalk();

    bool IsCrazeOn() const { return isCraze; }

private:
    void LateUpdate() override;
    void OnClickTrade();
    void ShowTip(bool shown);

    int portIdx = 0;
    std::shared_ptr<PortData> portData;
    ShipDataPtr targetShipData;
    bool isCraze = false;
    int talkPosition = 0;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnAllPrice{this, "BtnAllPrice"};
    Bound<CustomButton> BtnTrade{this, "BtnTrade"};
    Bound<CustomButton> BtnTip{this, "BtnTip"};
    Bound<CustomButton> BtnTipClose{this, "BtnTipClose"};
    Bound<Node> ObjTip{this, "ObjTip"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Image> ImgTitlePoint{this, "ImgTitlePoint"};
    Bound<Node> ObjTitle{this, "ObjTitle"};
    Bound<Node> ImgBalanceBar{this, "ImgBalanceBar"};
    Bound<Node> ImgFoodPan{this, "ImgFoodPan"};
    Bound<Node> ImgGroceryPan{this, "ImgGroceryPan"};
    Bound<Text> TxtFood{this, "TxtFood"};
    Bound<Text> TxtGrocery{this, "TxtGrocery"};
    Bound<Image> ImgCity{this, "ImgCity"};
    Bound<Text> TxtCityPoint{this, "TxtCityPoint"};
    Bound<Image> ImgSpecialty{this, "ImgSpecialty"};
    Bound<Text> TxtSpecialtyCnt{this, "TxtSpecialtyCnt"};
    Bound<Image> ImgPreferred{this, "ImgPreferred"};
    Bound<Text> TxtPreferredPrice{this, "TxtPreferredPrice"};
    Bound<Node> ObjCraze{this, "ObjCraze"};
    Bound<Text> TxtCrazeTime{this, "TxtCrazeTime"};
    Bound<Text> TxtCrazeCnt{this, "TxtCrazeCnt"};
    Bound<UIItemListItem> CrazeItem{this, "CrazeItem"};
    Bound<Node> TxtCrazeEnd{this, "TxtCrazeEnd"};
    Bound<CustomButton> BtnNpc{this, "BtnNpc"};
    Bound<Text> TxtNpcTalk{this, "TxtNpcTalk"};
};

} // namespace game
