#pragma once

#include "market/UITabUserGoods.h"
#include "ui/PopupBase.h"

namespace game {

class BuildingBaseData;

/// Asks before the storage building or the exchange is upgraded; the attached `EtcBuildingType` says which.
class PopupStorageUpgrade : public PopupBase {
public:
    void Open() override;

private:
    void ShowLevels(const BuildingBaseData& now, int nowCapacity, const BuildingBaseData& next, int nextCapacity);
    /// False, having closed it, when the tables offer no next level.
    bool IsOnOffer(const BuildingBaseData* now, const BuildingBaseData* next);

    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Image> ImgNowStorage{this, "Now/ImgStorage"};
    Bound<Text> TxtNowStorageValue{this, "Now/TxtCapacity"};
    Bound<Text> TxtNowStorageLv{this, "Now/TxtLevel"};
    Bound<Image> ImgNextStorage{this, "Next/ImgStorage"};
    Bound<Text> TxtNextStorageValue{this, "Next/TxtCapacity"};
    Bound<Text> TxtNextStorageLv{this, "Next/TxtLevel"};
    Bound<Image> ImgCost{this, "ImgCost"};
    Bound<Text> TxtCost{this, "TxtCost"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
    Bound<UITabUserGoods> uiTabUserGoods{this, "uiTabUserGoods"};
};

} // namespace game
