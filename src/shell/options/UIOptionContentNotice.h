#pragma once

#include "engine/canvas/Toggle.h"
#include "shell/NotificationKind.h"
#include "ui/UIContentBase.h"

namespace game {

/// The options' page of notification switches, one for each `NotificationKind`.
class UIOptionContentNotice : public UIContentBase {
public:
    void Init() override;

private:
    void OnValueChangedPushInfo(bool isOn, NotificationKind kind);
    void SwitchAll(bool isOn);
    void SwitchAd(bool isOn);
    /// Saves a switch and shows it, without running its handler.
    void Set(NotificationKind kind, bool isOn);

    BoundList<Toggle> togglePushes{this, "TogglePush"};
};

} // namespace game
