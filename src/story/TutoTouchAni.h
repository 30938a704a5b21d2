#pragma once

#include "core/Game.h"

namespace game {

/// Animates the pointing hand of the story steps, the focus mark and the arrows: endless loops of tweens, each end
/// starting the next. The object it sits on is the hand as a whole; steps move, turn and hide its drag image.
class TutoTouchAni : public Component {
public:
    /// The blink delay of `Set_UnitObj`.
    float DragTimer = 1;
    /// The length of one pulse or bob.
    float Timer = 0.3f;
    /// Which way the next pulse or bob goes.
    bool BigState = true;
    Bound<Node> DragObject{this, "DragObject"};
    Bound<Node> ScaleObject{this, "ScaleObject"};
    /// The rest scale of the scale image.
    Vec3 ScaleSize{1};
    Vec3 EndPos{0};
    Vec3 StartVector{0};

    /// A tap: the scale image swells and shrinks without end.
    void TouchFlow();
    /// A long press: the same, resting a second between swings.
    void LongTouchFlow();
    /// The scale image bobs up and down.
    void UpDownFlow();
    /// Shows a drag from one point of the interface to another, over and over.
    void SetDragBetween(Vec3 start, Vec3 end);
    /// A point of the town, where it shows on the interface.
    static Vec3 GameCameraPos(const Node& obj);
    static Vec3 GameCameraPos(Vec3 position);
    /// The whole hand swells and shrinks.
    void Touch_monAtk();
    /// The drag image blinks, each change after that delay.
    void Set_UnitObj(float delay);

private:
    void AniDel();
    void LongAniDel();
    void UpDownFlowDel();
    void DragLoop();
    void DragReturn();
    void MonAtkDel();
    void BlinkLoop();
};

} // namespace game
