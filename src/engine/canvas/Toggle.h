#pragma once

#include "engine/canvas/Selectable.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on. The toggles below its node join it by themselves.
class ToggleGroup : public Component {
public:
    /// Whether a tap can switch the chosen toggle off. Code always can.
    bool AllowSwitchOff = false;

    /// The one that is on, or null.
    Toggle* ActiveToggle() const;

    void Configure(const Attributes& attributes) override;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> toggles_;
};

/// A control that is on or off: a tab, a check box, a switch. Its children "On" and "Off" show in that state only.
class Toggle : public Selectable {
public:
    /// Fires at once, also for a change from code; in a group, after the other toggle's. A tap on a group's chosen
    /// toggle fires it again with true.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;
    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;

private:
    struct Look {
        SpritePtr Background;
        std::optional<Color> LabelColor;
    };

    void Set(bool on, bool notify);
    void Show();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Look on_, off_;
};

} // namespace engine
