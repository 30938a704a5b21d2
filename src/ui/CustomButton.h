#pragma once

#include "core/Game.h"
#include "core/SoundName.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

#include <map>

namespace engine {
class ScrollView;
}

namespace game {

enum class EventTriggerType {
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    BeginDrag = 13,
    EndDrag = 14
};

/// The one button of the game. It has one handler for each kind of event, so that a screen can bind its handlers
/// every time it opens; it ignores several fingers and drags, and it keeps the town still while it is held.
/// Template attributes: sound, useTween, tweenTime, tweenScaleUp, tweenScaleDown, tweenNode, possibleScroll.
class CustomButton : public Button {
public:
    using Handler = std::function<void()>;

    SoundName soundName = SoundName::None;
    bool useTween = true;
    float tweenTime = 0.1f;
    Vec3 tweenScaleUp{1};
    Vec3 tweenScaleDown{0.95f};
    /// It lies in a scrolling area: a long slide is no click, and the town camera stays free.
    bool bPossibleScroll = false;

    void AddOnPointClick(Handler clickAction);
    void AddOnPointDownUp(Handler downAction, Handler upAction);
    void AddEventTriggerType(EventTriggerType kind, Handler action);
    void RemoveAllEventTriggerType() { eventTriggerTypeDic.clear(); }
    void SetScrollRectParent(ScrollView* scrollRect);
    /// Runs the handler of that kind, if the button is interactable.
    void EventTriggerAction(EventTriggerType eventTriggerType);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);

    std::map<EventTriggerType, Handler> eventTriggerTypeDic;
    Handle<ScrollView> scrollRectParent;
    Handle<Node> tweenTransform;
    std::string tweenNodeName_;
    bool shrunk_ = false;
};

} // namespace game
