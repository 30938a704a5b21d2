/*
 * Fills one row of the list from a stored entry and passes a tap on, handing over the row itself
 * so that the handler can read the entry from it. The entry must have its BaseData, which is used
 * unchecked; the handler may be empty.
 */
#include "town/edit/UIInvenListItem.h"

#include "data/UserDataManager.h"
#include "town/BuildingData.h"

namespace game {

REGISTER_COMPONENT(UIInvenListItem);

void UIInvenListItem::Init(BuildingDataPtr entry, std::function<void(UIInvenListItem&)> onClick) {
    SetActive(true);
    BuildingData = std::move(entry);
    TxtItemName->SetText(BuildingData->BaseData->GetItemTypeName());
    ImgItem->SetSprite(BuildingData->BaseData->GetResourceSprite());
    TxtItemCnt->SetText(Format("x{0}", BuildingData->StorageCnt));
    ObjNewIcon->SetActive(UserDataManager::Instance().IsNewIconBdStrg(BuildingData->ItemType, BuildingData->TableIdx));
    BtnItem->AddOnPointClick([this, onClick = std::move(onClick)] {
        if (onClick)
            onClick(*this);
    });
}

} // namespace game
