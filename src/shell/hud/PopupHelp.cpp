/*
 * Fills the help popup from PopupData when it opens, and fits the scroll list once both texts are
 * set.
 */
#include "shell/hud/PopupHelp.h"

#include "base/Strings.h"
#include "core/Util.h"

namespace game {

REGISTER_COMPONENT(PopupHelp);

void PopupHelp::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    TxtTitle->SetText(PopupData.Title);
    TxtMsg->SetText(ReplaceAll(PopupData.Msg, " ", "\u00A0"));
    Util::FitWellToList(ScrollMsg->GetNode(), *ScrollMsg);
}

} // namespace game
