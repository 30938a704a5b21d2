/*
 * Asks for a ship's new name and returns it with Yes. Open puts the present name into the field
 * and filters characters as they are typed. The OK button and the field's submit both end in
 * OnClickYes, which answers only when the whole name passes the check.
 */
#include "ships/popups/PopupShipName.h"

#include "base/Unicode.h"
#include "core/TextData.h"
#include "ships/ShipManager.h"

namespace game {

REGISTER_COMPONENT(PopupShipName);

void PopupShipName::Open() {
    PopupBase::Open();
    BtnOk->AddOnPointClick([this] { OnClickYes(); });
    BtnCancel->AddOnPointClick([this] { OnClickNo(); });
    shipData = Attached<ShipDataPtr>(PopupData.PopupObject);

    // Emoji and combining marks stay out of ship names; the check on confirming looks after the rest.
    InputFieldShipName->OnValidateInput = [](const std::string&, int, char32_t typed) {
        return IsMarkOrPictograph(typed) ? U'\0' : typed;
    };
    InputFieldShipName->OnSubmit.Add(this, [this](const std::string&) { OnClickYes(); });
    if (shipData)
        InputFieldShipName->SetText(ShipManager::Instance().GetShipName(shipData->Idx, shipData->bStorage));
    TxtSubMsg->SetText(Format(TextData::GetText(TextCategory::Common, 221), ShortestName, LongestName));
    InputFieldShipName->Focus();
}

void PopupShipName::OnClickYes() {
    const std::string& name = InputFieldShipName->GetText();
    // A name that fails sends nothing and leaves the popup open, so the player can correct it.
    if (TextData::checkNickStr(name, ShortestName, LongestName))
        SendPopupResult(PopupResult::Yes, name);
}

} // namespace game
