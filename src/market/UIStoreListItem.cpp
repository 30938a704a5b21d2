/*
 * Fills one row of a store list from a table item and reports taps on it. OnCreate hooks up the
 * button, and each Init replaces the item and callback which that hook reads.
 */
#include "market/UIStoreListItem.h"

#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "data/rows/ItemTableData.h"
#include "story/StoryManager.h"

namespace game {

REGISTER_COMPONENT(UIStoreListItem);

void UIStoreListItem::OnCreate() {
    // Init renames the node during a story, so the template's name is kept to be put back by a
    // later Init.
    templateName_ = GetNode().Name;
    BtnItem->AddOnPointClick([this] {
        if (onClick && ItemTableData)
            onClick(*this);
    });
}

void UIStoreListItem::Init(RowPtr<game::ItemTableData> row, Action action) {
    ItemTableData = std::move(row);
    onClick = std::move(action);
    const auto& item = *ItemTableData;
    SetActive(true);
    TxtTitle->SetText(TextData::GetItemTypeText(item.ItemType, item.Idx));
    // Stories find the row by this name.
    GetNode().Name = StoryManager::instance().isPlay() ? Format("ItemBuy_{0}", item.Idx) : templateName_;
    TxtPrice->SetText(item.BuyItem.Cnt == 0 ? TextData::GetText(TextCategory::Common, 17)
                                            : std::to_string(item.BuyItem.Cnt));
    // The lock is only shown and recorded: a tap on a locked row still reaches onClick, which can
    // read IsLock.
    IsLock = UserDataManager::Instance().GetUserBuildTree(item.ProductType, item.NeedBuildTreeIdx)->Cnt == 0;
    ImgLock->SetActive(IsLock);
    ImgIcon->SetSprite(item.GetIcon());
    ImgProductType->SetSprite(item.GetProdcutTypeSprite());
    txtProductType_->SetText(item.GetProductTypeText(true));
}

} // namespace game
