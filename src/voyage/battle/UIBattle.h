#pragma once

#include "core/Game.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/UIBase.h"
#include "voyage/BattleManager.h"

namespace game {

/// The battle's screen over the battle camera: fight or flee over the versus picture, the battle speed, and the layer
/// of the ships' widgets and the numbers that float over them.
class UIBattle : public UISingleton<UIBattle> {
public:
    static constexpr std::string_view Folder = "Battle";

    void Open() override;
    void Init() override;
    /// The back key offers the escape, and never closes the screen.
    bool CheckDeviceBack() override;
    /// Only the start matters: the choice fades away.
    void SetState(BattleState state);

    void OnClickEscape();
    void OnClickBattleStart();
    void OnClickSpeed();

    /// A point of the battle's world, on this screen.
    static Vec3 ToScreen(Vec3 battlePoint);

    Bound<Image> ImgRewardBg{this, "ImgRewardBg", Binding::Optional};
    Vec3 rewardBgOriPos{0};
    Bound<Image> ImgVsBg{this, "ImgVsBg"};
    std::vector<Graphic*> fadeGraphicList;
    Bound<CustomButton> BtnEscape{this, "BtnEscape"};
    Bound<CustomButton> BtnBattleStart{this, "BtnBattleStart"};
    Bound<Text> TxtEscape{this, "TxtEscape"};
    Bound<Text> TxtBattleStart{this, "TxtBattleStart"};
    Bound<Node> BattleShipInfo{this, "BattleShipInfo"};
    Bound<CustomButton> BtnSpeed{this, "BtnSpeed"};
    Bound<Text> TxtSpeed{this, "TxtSpeed"};
    /// 0 normal, 1 twice as fast.
    int BattleSpeed = 0;

private:
    void SetSpeed();
};

} // namespace game
