/*
 * Switches a control between two looks and, within a group, turns the previous choice off. Taps
 * and code both end in Set, which changes the state and the look before any listener hears of it.
 * Groups hold handles to their toggles, and a toggle joins the nearest one when it is created.
 */
#include "engine/canvas/Toggle.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Attributes.h"

namespace engine {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void ToggleGroup::Configure(const Attributes& attributes) {
    AllowSwitchOff = attributes.GetBool("allowSwitchOff", AllowSwitchOff);
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(toggles_, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found == toggles_.end() ? nullptr : found->Get();
}

void Toggle::Configure(const Attributes& attributes) {
    Selectable::Configure(attributes);
    // Written directly, so that the initial state fires no event.
    isOn_ = attributes.GetBool("on", isOn_);
    const auto readLook = [&](const std::string& state) {
        Look look{Resources::Get().GetSprite(attributes.GetText(state + "Sprite"))};
        if (attributes.Has(state + "Color"))
            look.LabelColor = attributes.GetColor(state + "Color");
        return look;
    };
    on_ = readLook("on");
    off_ = readLook("off");
}

void Toggle::OnCreate() {
    SetGroup(GetNode().GetInParents<ToggleGroup>());
    Show();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_)
        return;
    if (group_)
        std::erase(group_->toggles_, this);
    group_ = nullptr;
    if (!group)
        return;
    // The group's present choice wins over the newcomer. This toggle is in no group at this
    // moment, so switching it off touches no other.
    if (group->ActiveToggle())
        SetIsOn(false);
    // Drops the handles of toggles that are gone.
    std::erase(group->toggles_, nullptr);
    group->toggles_.emplace_back(this);
    group_ = group;
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_)
        return;
    // Looked up before the state changes, or the search could find this toggle itself.
    Toggle* previous = on && group_ ? group_->ActiveToggle() : nullptr;
    isOn_ = on;
    Show();
    if (previous)
        previous->Set(false, notify);
    // The other toggle's listeners may have chosen otherwise.
    if (notify && isOn_ == on)
        OnValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!Interactable())
        return;
    if (isOn_ && group_ && !group_->AllowSwitchOff)
        OnValueChanged.Invoke(true);
    else
        SetIsOn(!isOn_);
}

void Toggle::Show() {
    const Look& look = isOn_ ? on_ : off_;
    // A look without a sprite or a colour leaves the present one as it is.
    if (auto* background = look.Background ? GetNode().GetInChildren<Image>() : nullptr)
        background->SetSprite(look.Background);
    if (auto* label = look.LabelColor ? GetNode().GetInChildren<Text>() : nullptr)
        label->Color = *look.LabelColor;
    for (const auto& child : GetNode().ChildrenSnapshot()) {
        if (child->Name == "On" || child->Name == "Off")
            child->SetActive((child->Name == "On") == isOn_);
    }
}

} // namespace engine
