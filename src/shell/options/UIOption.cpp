/*
 * Switches between the tab pages, where a toggle and a page with the same index belong together.
 * Choosing a tab initialises its page, then releases and hides the others, so a page's Init runs
 * again whenever the player comes back to it.
 */
#include "shell/options/UIOption.h"

#include "core/Sound_Script.h"

namespace game {

REGISTER_COMPONENT(UIOption);

void UIOption::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    for (int i = 0; i < ToggleOptionKinds.Count(); ++i)
        ToggleOptionKinds[i]->OnValueChanged.Add(this, [this, i](bool isOn) { OnValuChangedOptionKind(isOn, i); });
    // Comes after the listeners, since the handler is what opens the first page. selectOptionKind
    // starts at -1, so this choice is not skipped as a repeat.
    ToggleOptionKinds[static_cast<int>(OptionKind::Account)]->SetIsOn(true);
}

void UIOption::Close() {
    for (const auto& page : uiContentBases)
        page->Release();
    UIBase::Close();
}

void UIOption::OnValuChangedOptionKind(bool isOn, int index) {
    Sound_Script::PlayBeside(*ToggleOptionKinds[index]);
    if (!isOn || index == selectOptionKind)
        return;
    selectOptionKind = index;
    for (int i = 0; i < uiContentBases.Count(); ++i) {
        if (i == index) {
            uiContentBases[i]->Init();
        } else {
            // Also reaches pages that were never initialised, so Release must bear that.
            uiContentBases[i]->Release();
            uiContentBases[i]->SetAcitve(false);
        }
    }
}

} // namespace game
