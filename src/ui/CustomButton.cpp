/*
 * Turns pointer events into calls of the stored handlers, with a click sound and a scale animation
 * for the pressed look. A press runs its handler and shrinks the button, a release runs its own
 * and restores the size, and a click is filtered for drags first. The shrunk_ flag ties
 * ShowPressed to OnDisable, so whichever comes first undoes the shrinking.
 */
#include "ui/CustomButton.h"

#include "core/SoundManager.h"
#include "engine/canvas/ScrollView.h"
#include "engine/host/Input.h"
#include "engine/scene/Attributes.h"
#include "engine/tween/Tween.h"
#include "town/InputManager.h"

namespace game {
namespace {

constexpr float LongestClickTravel = 50;
/// For a button whose template names none.
constexpr SoundName UsualSound = SoundName::btn_tab;

bool SeveralFingers() {
    return Input::Get().TouchCount() > 1;
}

} // namespace

REGISTER_COMPONENT(CustomButton);

void CustomButton::Configure(const Attributes& attributes) {
    Button::Configure(attributes);
    soundName = attributes.GetEnum("sound", UsualSound);
    useTween = attributes.GetBool("useTween", useTween);
    tweenTime = attributes.GetFloat("tweenTime", tweenTime);
    tweenScaleUp = attributes.GetVec3("tweenScaleUp", tweenScaleUp);
    tweenScaleDown = attributes.GetVec3("tweenScaleDown", tweenScaleDown);
    // Only the name is kept here; OnCreate resolves it to a node, so the attributes have to be
    // read before that.
    tweenNodeName_ = attributes.GetText("tweenNode");
    bPossibleScroll = attributes.GetBool("possibleScroll");
}

void CustomButton::OnCreate() {
    Button::OnCreate();
    tweenTransform = tweenNodeName_.empty() ? &GetNode() : GetNode().Find(tweenNodeName_);
    // A scroll parent already set through SetScrollRectParent is kept; otherwise one is looked for
    // among the parents.
    if (!scrollRectParent)
        scrollRectParent = GetNode().GetInParents<ScrollView>();
}

void CustomButton::OnDisable() {
    Button::OnDisable();
    // It will hear nothing more of this touch, and must not come back looking pressed.
    if (std::exchange(shrunk_, false) && tweenTransform) {
        Tweens::Kill(*tweenTransform);
        // Set at once instead of animated, after the running tween is killed so that it cannot
        // overwrite the scale.
        tweenTransform->SetLocalScale(tweenScaleUp);
    }
}

void CustomButton::AddOnPointClick(Handler clickAction) {
    AddEventTriggerType(EventTriggerType::PointerClick, std::move(clickAction));
}

void CustomButton::AddOnPointDownUp(Handler downAction, Handler upAction) {
    AddEventTriggerType(EventTriggerType::PointerDown, std::move(downAction));
    AddEventTriggerType(EventTriggerType::PointerUp, std::move(upAction));
}

void CustomButton::AddEventTriggerType(EventTriggerType kind, Handler action) {
    eventTriggerTypeDic[kind] = std::move(action);
}

void CustomButton::SetScrollRectParent(ScrollView* scrollRect) {
    scrollRectParent = scrollRect;
}

void CustomButton::EventTriggerAction(EventTriggerType eventTriggerType) {
    // The handler is copied, so an action may replace or clear the button's handlers while it
    // runs.
    const Handler handler = ValueOr(eventTriggerTypeDic, eventTriggerType);
    if (!Interactable() || !handler)
        return;
    handler();
    if (eventTriggerType == EventTriggerType::PointerClick && soundName > SoundName::BgmMax &&
        soundName < SoundName::SfxMax)
        SoundManager::Instance().Play(SoundKind::Sfx, soundName);
}

void CustomButton::OnPointerDown(const PointerEvent& event) {
    if (SeveralFingers())
        return;
    Button::OnPointerDown(event);
    if (!bPossibleScroll)
        InputManager::Instance().SetInputOnLockedArea();
    // A listener of the press that has disabled the button has taken this touch for itself.
    if (!IsActiveAndEnabled())
        return;
    EventTriggerAction(EventTriggerType::PointerDown);
    // Asked again because the press handler itself may have disabled the button, which then must
    // not shrink.
    ShowPressed(IsActiveAndEnabled());
}

void CustomButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (!SeveralFingers())
        EventTriggerAction(EventTriggerType::PointerUp);
    // Runs even with several fingers down, so a button that was pressed does not stay small.
    ShowPressed(false);
}

void CustomButton::OnPointerClick(const PointerEvent& event) {
    // With bPossibleScroll, travel is measured from press to release: from (100, 100) to (130,
    // 140) is exactly 50 and still a click, while (140, 140) is about 56.6 and is dropped.
    if (SeveralFingers() || (scrollRectParent && event.Dragging) ||
        (bPossibleScroll && glm::distance(event.PressPosition, event.Position) > LongestClickTravel))
        return;
    Button::OnPointerClick(event);
    EventTriggerAction(EventTriggerType::PointerClick);
}

void CustomButton::ShowPressed(bool pressed) {
    // A tween starts only when the state changes, so a release without a shown press does nothing.
    if (useTween && tweenTransform && std::exchange(shrunk_, pressed) != pressed)
        Tweens::Scale(*tweenTransform, pressed ? tweenScaleDown : tweenScaleUp, tweenTime);
}

} // namespace game
