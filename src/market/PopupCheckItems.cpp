/*
 * Shows the message and one list cell for each attached item, and leaves the buying to whoever
 * reads the answer.
 */
#include "market/PopupCheckItems.h"

#include "core/ResourceManager.h"
#include "ui/lists/UIItemListItem.h"

namespace game {

REGISTER_COMPONENT(PopupCheckItems);

void PopupCheckItems::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickOk(); });
    SetUpAnswers(*BtnYes, *BtnNo);
    TxtMsg->SetText(PopupData.Msg);
    for (const ItemData& item : Attached<std::vector<ItemData>>(PopupData.PopupObject)) {
        // An item whose cell cannot be loaded is skipped.
        if (auto* cell = ResourceManager::Instance().LoadPrefabs<UIItemListItem>(PrefabsType::ListItem, &*ItemContent))
            cell->Init(item);
    }
}

} // namespace game
