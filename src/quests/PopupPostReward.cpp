/*
 * Lists the attached rewards as cells in a grid, with a sound on opening, and answers Yes when the
 * receive button is tapped.
 */
#include "quests/PopupPostReward.h"

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "ui/lists/UIItemListItem.h"

namespace game {

REGISTER_COMPONENT(PopupPostReward);

void PopupPostReward::Open() {
    PopupBase::Open();
    BtnReceive->AddOnPointClick([this] { OnClickYes(); });
    TxtReceive->SetText(TextData::GetText(TextCategory::Common, 91));
    TxtTitle->SetText(TextData::GetText(TextCategory::Common, 113));
    // Cells are added without clearing the grid, so this counts on running once per popup.
    for (const ItemData& item : Attached<std::vector<ItemData>>(PopupData.PopupObject)) {
        const Handle<UIItemListItem> cell =
            ResourceManager::Instance().LoadPrefabs<UIItemListItem>(PrefabsType::ListItem, GridItems);
        cell->Init(item);
    }
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::icon_tab);
}

} // namespace game
