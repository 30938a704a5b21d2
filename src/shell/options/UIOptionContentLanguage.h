#pragma once

#include "engine/canvas/Toggle.h"
#include "ui/UIContentBase.h"

namespace game {

/// The options' language page. A change restarts the client; the hidden debug gesture works here.
class UIOptionContentLanguage : public UIContentBase {
public:
    void Init() override;
    void Release() override;

private:
    void OnValueChangedLanguage(bool isOn, int languageIdx);

    /// One for each `LanguageCode`.
    BoundList<Toggle> ToggleLanguages{this, "ToggleLanguage"};
    int selectLanguage = -1;
};

} // namespace game
