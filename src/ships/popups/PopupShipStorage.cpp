/*
 * Asks whether to move a ship into or out of the storage and offers its sale in the same popup.
 * Open chooses the texts and the arrow by where the ship is now, and sets up the list item and the
 * buttons. The answer carries the ship, with Yes for the move and No for the sale.
 */
#include "ships/popups/PopupShipStorage.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "ships/screens/ShipLists.h"
#include "ships/screens/UIMyShipListItem.h"

namespace game {

REGISTER_COMPONENT(PopupShipStorage);

void PopupShipStorage::Open() {
    PopupBase::Open();
    ship_ = Attached<ShipDataPtr>(PopupData.PopupObject);
    // m_bInit keeps a second Open from loading another list item and adding the button handlers
    // again.
    if (m_bInit || !ship_)
        return;
    m_bInit = true;

    m_ShipItem = ResourceManager::Instance().LoadPrefabs<UIMyShipListItem>(PrefabsType::ListItem, &*m_ListItemTr);
    if (m_ShipItem)
        m_ShipItem->Init(0, ship_, {});
    const bool stored = ship_->bStorage;
    m_InfoText->SetText(TextData::GetText(TextCategory::Ship, stored ? 112 : 111));
    m_ArrowText->SetText(TextData::GetText(TextCategory::Ship, stored ? 110 : 109));
    // A negative y scale turns the arrow over for a ship that leaves the storage.
    m_ArrowImg->SetLocalScale(Vec3(1, stored ? -1 : 1, 1));
    TxtYes->SetText(stored ? TextData::GetText(TextCategory::Ship, 110) : TextData::GetText(TextCategory::Inven, 2));
    // Close and not OnClickNo, because No sells the ship here; CheckDeviceBack closes for the same
    // reason.
    BtnClose->AddOnPointClick([this] { Close(); });
    BtnYes->AddOnPointClick([this] { OnClickYes(); });
    BtnNo->AddOnPointClick([this] { OnClickSell(); });

    const auto lines = ship_lists::InfoLines(*ship_);
    // InfoLines has to give at least one line for each label, since at() throws past the end. An
    // empty line hides its whole row through the parent node.
    for (int i = 0; i < TxtInfoList.Count(); ++i) {
        TxtInfoList[i]->GetNode().Parent()->SetActive(!lines.at(i).empty());
        TxtInfoList[i]->SetText(lines.at(i));
    }
}

bool PopupShipStorage::CheckDeviceBack() {
    Close();
    return false;
}

void PopupShipStorage::OnClickYes() {
    if (!ship_)
        return PopupBase::OnClickYes();
    SendPopupResult(PopupResult::Yes, ship_);
}

void PopupShipStorage::OnClickSell() {
    SendPopupResult(PopupResult::No, ship_);
}

} // namespace game
