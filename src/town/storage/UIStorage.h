#pragma once

#include "engine/canvas/Slider.h"
#include "market/UITabUserGoods.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class ItemData;

/// The storage building: the products in stock, selling them off, and its upgrade.
class UIStorage : public UISingleton<UIStorage> {
public:
    static constexpr std::string_view Folder = "Storage";

    /// Opens the screen and selects the building, if that stands on the land on show.
    static void OpenOnBuilding();

    void Open() override;
    void Init() override;
    void Close() override;
    /// Applies the reply even when the screen is gone; wrap it in `KeepAlive`.
    void RecvServerData(const Json& reply);

private:
    void RefreshStorageInfo();
    void RefreshStorageList();
    void OnClickDumpSell();
    void OnClickStorageItem(const ItemData& product);
    void OnClickUpgrade();
    void Upgrade();

    bool isDumpSellMode = false;

    Bound<UITabUserGoods> uiTabUserGoods{this, "uiTabUserGoods"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnUpgrade{this, "BtnUpgrade"};
    Bound<CustomButton> BtnDumpSell{this, "BtnDumpSell"};
    Bound<Text> TxtStorageLevelName{this, "TxtStorageLevelName"};
    Bound<Image> ImgStorage{this, "ImgStorage"};
    Bound<Slider> SliderStorageValue{this, "SliderStorageValue"};
    Bound<Text> TxtStorageValue{this, "TxtStorageValue"};
    Bound<RecycleScrollRect> ScrollStorage{this, "ScrollStorage"};
    Bound<Node> TxtEmpty{this, "TxtEmpty"};
    Bound<Node> TxtDumpHint{this, "TxtDumpHint"};
};

} // namespace game
