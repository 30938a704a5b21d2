/*
 * Fills one product cell, either from a stock item or from an exchange listing, and wires its
 * button and drag events. Both Init overloads go through ShowProduct, which looks up the table row
 * and sets icon, texts and price. Drag support is separate: until InitDragDel has run there is no
 * handler, and the other drag methods then do nothing.
 */
#include "town/storage/UIStorageListItem.h"

#include "data/TableDataManager.h"
#include "data/rows/ItemTableData.h"
#include "story/StoryManager.h"
#include "town/input/CustomDragHandler.h"
#include "voyage/ExchangeItemData.h"

namespace game {

REGISTER_COMPONENT(UIStorageListItem);

void UIStorageListItem::Init(const ItemData& item, std::function<void(const ItemData&)> onClick) {
    TargetItemData = item;
    ShowProduct(item, "item_");
    // CustomButton holds one handler per event kind, so calling Init again on a reused cell
    // replaces the earlier click action. The item is read from the cell when the click comes.
    BtnItem->AddOnPointClick([this, onClick = std::move(onClick)] {
        if (onClick)
            onClick(TargetItemData);
    });
}

void UIStorageListItem::Init(ListingPtr listing, std::function<void(const ListingPtr&)> onClick2) {
    TargetExchangeItemData = listing;
    ShowProduct(*listing, "exch_item_");
    // Must follow ShowProduct, which writes the table's price; the seller's price then overwrites
    // it.
    SetPrice(listing->GetSellPrice());
    BtnItem->AddOnPointClick([listing, onClick2 = std::move(onClick2)] {
        if (onClick2)
            onClick2(listing);
    });
}

void UIStorageListItem::ShowProduct(const ItemData& item, std::string_view storyPrefix) {
    const auto row = TableDataManager::Instance().GetItemTableData(item.ProductType(), item.Idx);
    // A product without a table row hides its cell; a later Init with a known product shows it
    // again.
    SetActive(row != nullptr);
    if (!row)
        return;
    TxtTitle->SetText(item.ItemName());
    ImgItemIcon->SetSprite(row->GetIcon());
    ImgProductType->SetSprite(row->GetProdcutTypeSprite());
    TxtProductType->SetText(row->GetProductTypeText(true));
    TxtItemCnt->SetText(Format("x{0}", item.Cnt));
    SetPrice(row->BuyItem.Cnt);
    if (StoryManager::instance().isPlay())
        BtnItem->GetNode().Name = Format("{0}{1}", storyPrefix, item.Idx);
}

void UIStorageListItem::SetPrice(std::int64_t price) {
    TxtPrice->SetText(std::to_string(price));
}

void UIStorageListItem::InitDragDel(ScrollView* scrollView, DragAction onBeginDrag, DragAction onDrag,
                                    DragAction onEndDrag) {
    // The handler component is added once and reused on later calls.
    if (!dragHandler)
        dragHandler = &GetNode().Add<CustomDragHandler>();
    dragHandler->SetScrollRect(scrollView);
    const auto report = [this](EventTriggerType kind, DragAction action) {
        dragHandler->AddEventTriggerType(kind, [this, action = std::move(action)](CustomDragHandler&) {
            if (action)
                action(*this);
        });
    };
    report(EventTriggerType::BeginDrag, std::move(onBeginDrag));
    report(EventTriggerType::Drag, std::move(onDrag));
    report(EventTriggerType::EndDrag, std::move(onEndDrag));
}

const PointerEvent* UIStorageListItem::DragPointer() const {
    return dragHandler ? &dragHandler->Pointer() : nullptr;
}

void UIStorageListItem::DragEnabled(bool enabled) {
    if (dragHandler)
        dragHandler->SetEnabled(enabled);
}

void UIStorageListItem::ShakeItem(bool shake) {
    // Random values per cell keep neighbouring cells from shaking in step.
    if (shake)
        ShakeRotate->StartRotate(1, RandomFloat(2, 4), RandomFloat(0.1f, 0.15f));
    else
        ShakeRotate->StopRotate();
}

void UIStorageListItem::SetDumpSell(bool dumpSell) {
    isDumpSell = dumpSell;
    ShakeItem(dumpSell);
    DragEnabled(!dumpSell);
}

} // namespace game
