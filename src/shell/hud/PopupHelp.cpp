#include "shell/hud/PopupHelp.h"

#include "base/Strings.h"
#include "engine/canvas/Layout.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(PopupHelp);

void PopupHelp::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    TxtTitle->SetText(PopupData.Title);
    TxtMsg->SetText(ReplaceAll(PopupData.Msg, " ", "\u00A0"));
    FitWell();
}

void PopupHelp::FitWell() {
    Node& well = ScrollMsg->GetNode();
    Layout::Rebuild(GetNode());
    const float most = well.Size().y;
    const float frame = most - ScrollMsg->Viewport().Size().y;
    well.SetSize({well.Size().x, std::min(most, ScrollMsg->Content().Size().y + frame)});
}

} // namespace game
