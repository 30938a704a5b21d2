/*
 * Runs the hand's motions as chains of tweens, where the callback at the end of one starts the
 * next, so a loop has no end of its own. A public method puts the node in its first state and
 * starts the chain, and the private steps keep it going. Pulses and bobs choose their direction by
 * flipping BigState, the drag swaps between two methods, and the blink reads its state from the
 * drag image. As these chains share nodes, BigState and Timer, they suit one motion at a time.
 */
#include "story/TutoTouchAni.h"

#include "town/WorldUIManager.h"
#include "ui/motion/TransManager.h"

namespace game {

REGISTER_COMPONENT(TutoTouchAni);

namespace {

constexpr float Swell = 1.2f;
constexpr float LongPressRest = 1;
constexpr float BobHeight = 25;
constexpr float DragGrow = 0.2f;
constexpr float DragRest = 0.7f;
constexpr float DragTravel = 1.2f;
constexpr float DragBack = 0.5f;
constexpr float DragBackScale = 1.5f;
constexpr float BlinkChange = 0.2f;
/// Towards the viewer, so that the hand shows in front of what it drags.
constexpr Vec3 DragLift{0, 0, -10};

} // namespace

void TutoTouchAni::TouchFlow() {
    ScaleObject->SetLocalScale(ScaleSize);
    TransAni::Scale(*ScaleObject).set(true, ScaleSize * Swell, Timer, [this](Trans&) { AniDel(); });
}

void TutoTouchAni::AniDel() {
    // BigState tells that the image is large now. With the default sizes it goes from 1.2 to 1 and
    // back, 0.3 seconds each way.
    TransAni::Scale(*ScaleObject).set(true, ScaleSize * (BigState ? 1 : Swell), Timer, [this](Trans&) { AniDel(); });
    BigState = !BigState;
}

void TutoTouchAni::LongTouchFlow() {
    // The first swell comes at once; the rest of the loop pauses before each.
    ScaleObject->SetLocalScale(ScaleSize);
    TransAni::Scale(*ScaleObject).set(true, ScaleSize * Swell, Timer, [this](Trans&) { LongAniDel(); });
}

void TutoTouchAni::LongAniDel() {
    // Each swing waits 1 second and then takes Timer, so a full cycle at 0.3 lasts 2.6 seconds.
    TransAni::Scale(*ScaleObject).set(true, ScaleSize * (BigState ? 1 : Swell), Timer, LongPressRest, [this](Trans&) {
        LongAniDel();
    });
    BigState = !BigState;
}

void TutoTouchAni::UpDownFlow() {
    TransManager::instance().Get(*ScaleObject).Init();
    // The target is where the image already is, so this only delays the first bob by one Timer.
    TransAni::position(*ScaleObject).set(true, ScaleObject->LocalPosition(), Timer, [this](Trans&) {
        UpDownFlowDel();
    });
}

void TutoTouchAni::UpDownFlowDel() {
    // The target counts from the present place, so each step must have ended before the next
    // begins: from y 0 it goes to 25, then back to 0.
    const Vec3 to = ScaleObject->LocalPosition() + Vec3(0, BigState ? BobHeight : -BobHeight, 0);
    TransAni::position(*ScaleObject).set(true, to, Timer, [this](Trans&) { UpDownFlowDel(); });
    BigState = !BigState;
}

void TutoTouchAni::SetDragBetween(Vec3 start, Vec3 end) {
    EndPos = end;
    StartVector = start;
    GetNode().SetPosition(start);
    DragLoop();
}

// The hand is put back at the start on every round. It takes its normal size in 0.2 seconds,
// within the 0.7 seconds that it rests before it travels.
void TutoTouchAni::DragLoop() {
    DragObject->SetActive(true);
    GetNode().SetPosition(StartVector + DragLift);
    GetNode().SetActive(true);
    TransAni::Scale(GetNode()).set(true, Vec3(1), DragGrow);
    TransAni::position(GetNode()).set(false, EndPos, DragTravel, DragRest, [this](Trans&) { DragReturn(); });
}

// The way back is hidden and serves as the pause between rounds. The loop depends on this position
// tween ending while the node is inactive, as its callback shows the hand again.
void TutoTouchAni::DragReturn() {
    DragObject->SetActive(false);
    GetNode().SetActive(false);
    TransAni::Scale(GetNode()).set(true, Vec3(DragBackScale), DragGrow);
    TransAni::position(GetNode()).set(false, StartVector, DragBack, [this](Trans&) { DragLoop(); });
}

Vec3 TutoTouchAni::GameCameraPos(const Node& obj) {
    return GameCameraPos(obj.Position());
}

Vec3 TutoTouchAni::GameCameraPos(Vec3 position) {
    return WorldUIManager::Instance().GetWorldToUIScreenPos(position);
}

void TutoTouchAni::Touch_monAtk() {
    DragObject->SetActive(true);
    GetNode().SetLocalScale(ScaleSize);
    TransAni::Scale(GetNode()).set(true, ScaleSize * Swell, Timer, [this](Trans&) { MonAtkDel(); });
}

void TutoTouchAni::MonAtkDel() {
    // Timer is passed twice, as the length of the swing and as the pause before it.
    TransAni::Scale(GetNode()).set(true, ScaleSize * (BigState ? 1 : Swell), Timer, Timer,
                                   [this](Trans&) { MonAtkDel(); });
    BigState = !BigState;
}

void TutoTouchAni::Set_UnitObj(float delay) {
    // The delay must be stored first, because the loop reads it at once.
    DragTimer = delay;
    BlinkLoop();
    GetNode().SetLocalScale(Swell);
}

void TutoTouchAni::BlinkLoop() {
    // Shown goes with the larger scale and hidden with 1. At a delay of 1 the image changes every
    // 1.2 seconds.
    DragObject->SetActive(!DragObject->ActiveSelf());
    const float to = DragObject->ActiveSelf() ? Swell : 1;
    TransAni::Scale(GetNode()).set(true, Vec3(to), BlinkChange, DragTimer, [this](Trans&) { BlinkLoop(); });
}

} // namespace game
