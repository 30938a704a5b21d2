#pragma once

#include "engine/canvas/InputField.h"
#include "engine/canvas/Slider.h"
#include "market/UITabUserGoods.h"
#include "ui/PopupBase.h"

namespace game {

class BuildingData;
class ItemData;
class ShipData;

enum class PopupItemCntType { DumpSell, MoveShip, MoveStorage, EditStorageSell };

/// Asks how many units to sell or move, and shows what leaves one side and arrives on the other. A Yes carries the
/// count, negative when unloading a ship; the caller sends the command.
///
/// Free keys: "PopupItemCntType"; "SelectItemData" (an `ItemData`) or, for stored buildings, "BuildingData"; and for
/// cargo "targetShipData". The two records are shared pointers.
class PopupItemCnt : public PopupBase {
public:
    /// A result callback that acts on a Yes with a count other than 0.
    static PopupResultDel OnCount(std::function<void(int count)> action);

    void Open() override;
    void OnClickYes() override;

    int curCnt = -1;
    int maxCnt = 0;

private:
    void SetUpDumping(const ItemData& product);
    void SetUpCargo(const ItemData& product, const ShipData& ship);
    void SetUpStoredSale(const BuildingData& entry);
    void SetUpSale();
    void OnValueChangedCount(float value);
    void CheckInputFieldCnt(std::string_view text);
    void SetCount(std::int64_t count);

    PopupItemCntType popupItemCntType = PopupItemCntType::DumpSell;
    /// What each side reads for a count.
    std::function<std::string(int count)> sendText_, recvText_;

    Bound<Image> ImgSendItem{this, "Send/ImgItem"};
    Bound<Text> TxtSendTitle{this, "Send/TxtSideTitle"};
    Bound<Text> TxtSendMsg{this, "Send/TxtMsg"};
    Bound<Text> TxtSendCnt{this, "TxtSendCnt"};
    Bound<Image> ImgRecvItem{this, "Recv/ImgItem"};
    Bound<Text> TxtRecvTitle{this, "Recv/TxtSideTitle"};
    Bound<Text> TxtRecvMsg{this, "Recv/TxtMsg"};
    Bound<Text> TxtRecvCnt{this, "TxtRecvCnt"};
    Bound<Node> ImgRecvPrice{this, "ImgRecvPrice"};
    Bound<Slider> SliderCnt{this, "SliderCnt"};
    Bound<Node> sliderHandle{this, "SliderCnt/Handle"};
    Bound<InputField> InputFieldCnt{this, "InputFieldCnt"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    Bound<UITabUserGoods> uiTabUserGoods{this, "uiTabUserGoods"};
    Bound<Text> m_dumpingInfoTxt{this, "DumpingInfoTxt"};
};

} // namespace game
