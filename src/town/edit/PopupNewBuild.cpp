/*
 * Shows the building whose table index is attached: its name is both the title and part of the
 * message, and the index written as text is the name of its sprite in the Build atlas.
 */
#include "town/edit/PopupNewBuild.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/ItemType.h"

namespace game {

REGISTER_COMPONENT(PopupNewBuild);

void PopupNewBuild::Open() {
    PopupBase::Open();
    BtnOk->AddOnPointClick([this] { OnClickOk(); });
    const int tableIdx = Attached<int>(PopupData.PopupObject);
    const std::string name = TextData::GetItemTypeText(ItemType::Builds, tableIdx);
    TxtTitle->SetText(name);
    TxtMsg->SetText(Format(TextData::GetText(TextCategory::Market, 21), name));
    ImgBuild->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Build, std::to_string(tableIdx)));
}

} // namespace game
