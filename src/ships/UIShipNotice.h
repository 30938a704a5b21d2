#pragma once

#include "town/TimeKind.h"
#include "ui/CustomButton.h"

namespace game {

class Ship;

/// The buttons over a ship whose voyage is over: collect it, and one for each ship won in its battle.
class UIShipNotice : public Component {
public:
    /// Null unbinds and hides it.
    void SetNotice(Ship* ship);
    void SetTimeKind(TimeKind kind, DateTime endTime);
    void UpdateState();
    void SetTimeKindComplete();
    void OnClickNotice(CustomButton& button, int index);
    void OnClickNotice(CustomButton& button);

    Handle<Ship> TargetShip;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void TakeRewardShip(int index);
    void SellRewardShip(int index);

    Bound<Node> ObjRewardInfo{this, "ObjRewardInfo"};
    /// 0 collects; i takes or sells the battle's reward number i.
    BoundList<CustomButton> BtnNoticeList{this, "BtnNotice"};
    TimeKind uiTimeKind = TimeKind::Max;
    DateTime uiKindEndTime;
    /// It follows its ship.
    bool isUpdate = false;
    /// The completion check runs.
    bool isUpateaState = false;
    float updateValue = 0;
};

} // namespace game
