#pragma once

#include "core/Game.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "voyage/BattleShipData.h"

namespace game {

class Ship;

/// The name and HP bar that float over a ship in a battle, and, before the fight, its attack, HP and luck.
class UIBattleShipInfo : public Component {
public:
    void Init(Ship& ship);
    /// A duration of 0 or less fades in over a second, and hides at once.
    void PlayFadeHp(bool isOn, float duration);
    void PlayFadeInfo(bool isOn, float duration);
    void PlayFadeAll(bool isOn, float duration);
    void RefreshHpBar(float curHp, float maxHp);

    Handle<Ship> TargetShip;
    std::shared_ptr<const BattleShipData> battleShipData;
    std::vector<Graphic*> fadeGraphicList;
    std::vector<Graphic*> fadeGraphcInfoList;

    Bound<Text> TxtShipName{this, "TxtShipName"};
    Bound<Slider> SliderHp{this, "SliderHp"};
    Bound<Image> ImgSliderBg{this, "SliderHp"};
    Bound<Image> ImgSliderFill{this, "Fill"};
    Bound<Node> ShipInfoObj{this, "ShipInfo"};
    Bound<Text> TxtAtkTitle{this, "TxtAtkTitle"};
    Bound<Text> TxtAtk{this, "TxtAtk"};
    Bound<Text> TxtHpTitle{this, "TxtHpTitle"};
    Bound<Text> TxtHp{this, "TxtHp"};
    Bound<Text> TxtLukTitle{this, "TxtLukTitle"};
    Bound<Text> TxtLuk{this, "TxtLuk"};

private:
    void LateUpdate() override;
    void FitName(const std::string& name);
    static void Fade(const std::vector<Graphic*>& graphics, bool isOn, float duration);
    /// The graphics of the HP part: all but the info's.
    std::vector<Graphic*> HpGraphics() const;
};

} // namespace game
