#pragma once

#include "engine/canvas/Toggle.h"
#include "ui/UIBase.h"
#include "ui/UIContentBase.h"

namespace game {

/// The options' four tab pages; its "path" is "Option". Every choice is saved at once, by the manager that owns it.
class UIOption : public UISingleton<UIOption> {
public:
    enum class OptionKind { Account, System, Notice, Language, Max };

    void Init() override;
    void Close() override;

private:
    void OnValuChangedOptionKind(bool isOn, int index);

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    BoundList<UIContentBase> uiContentBases{this, "Page"};
    BoundList<Toggle> ToggleOptionKinds{this, "ToggleOptionKind"};
    int selectOptionKind = -1;
};

} // namespace game
