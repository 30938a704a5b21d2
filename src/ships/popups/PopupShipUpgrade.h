#pragma once

#include "engine/canvas/Toggle.h"
#include "ships/ShipData.h"
#include "ui/PopupBase.h"

namespace game {

/// The figureheads that a ship's luck climbs through, by its luck upgrade level; past them, the treasure.
SpritePtr LuckLevelSprite(int level, float& scale);

/// Upgrades a docked ship's speed, hold or luck by a level for gold, with a preview of the next level, and resets
/// its upgrades. The attached object is the ship's index. It stays open across upgrades.
class PopupShipUpgrade : public PopupBase {
public:
    static constexpr std::array shipUpgradeOptionTypes{ShipUpgradeOptionType::Speed, ShipUpgradeOptionType::MaxLoad,
                                                       ShipUpgradeOptionType::LukPer};
    /// Diamonds; the server charges the reset.
    static constexpr int ResetPrice = 5;

    void Open() override;

private:
    void InitToggleUpgrade();
    void RefreshUpgradeInfo();
    void RefreshUpgradeDesc();
    void OnValueChangedUpgrade(bool isOn, int index);
    void OnClickUpgrade();
    void CheckUserGoodsResult(PopupResult result);
    void OnClickReset();
    void ReceiveUpgrade(const Json& reply, ShipUpgradeOptionType type);
    ShipUpgradeOptionType Chosen() const { return shipUpgradeOptionTypes.at(upgradeIndex); }

    bool isInit = false;
    int targetShipIdx = 0;
    ShipDataPtr targetShipData;
    int upgradeIndex = -1;
    float beforeValue = 0;
    float afterValue = 0;

    Bound<ToggleGroup> ToggleGroupUpgrade{this, "ToggleGroupUpgrade"};
    BoundList<Toggle> ToggleUpgradeList{this, "ToggleUpgrade"};
    BoundList<Text> TxtUpgradeTitleList{this, "TxtUpgradeTitle"};
    BoundList<Text> TxtUpgradeLevelList{this, "TxtUpgradeLevel"};
    BoundList<Text> TxtUpgradeValueList{this, "TxtUpgradeValue"};
    BoundList<Text> TxtUpgradePriceList{this, "TxtUpgradePrice"};
    Bound<Image> ImgLukPer{this, "ImgLukPer"};
    BoundList<Node> ObjLukCntList{this, "ObjLukCnt"};
    BoundList<Text> TxtLukCntList{this, "TxtLukCnt"};
    Bound<Text> TxtUpgradeDesc{this, "TxtUpgradeDesc"};
    Bound<Node> objUpgradeDesc{this, "UpgradeDesc"};
    Bound<Text> TxtUserGold{this, "TxtUserGold"};
    Bound<Text> TxtUserDia{this, "TxtUserDia"};
    Bound<CustomButton> BtnReset{this, "BtnReset"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
    Bound<CustomButton> BtnCancel{this, "BtnCancel"};
};

/// Shows what a lucky upgrade gave: the value before and after, the gain counted twice.
class PopupShipUpgradeLuckyBonus : public PopupBase {
public:
    void Open() override;

private:
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Text> TxtSubMsg{this, "TxtSubMsg"};
    Bound<Text> TxtChangeValue{this, "TxtChangeValue"};
    Bound<Text> TxtUpgrade{this, "TxtUpgrade"};
    Bound<Image> ImgUpgrade{this, "ImgUpgrade"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
};

} // namespace game
