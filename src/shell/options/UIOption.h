#pragma once

#include "engine/canvas/Toggle.h"
#include "ui/UIBase.h"
#include "ui/UIContentBase.h"

namespace game {

/// The options' four tab pages; its "path" is `Folder`. Every choice is saved at once, by the manager that owns it.
class UIOption : public UISingleton<UIOption> {
public:
    /// The folder of its template, and of the picture notices.
    static constexpr std::string_view Folder = "Option";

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
