/*
 * Fills one cargo slot with a product, its count and the name of its port, and passes a tap on to
 * the action with that port. A slot without a port shows the unknown text and ignores taps.
 */
#include "voyage/trade/UIPreferredItemInfoListItem.h"

#include "core/TextData.h"
#include "data/rows/PortTableData.h"
#include "voyage/trade/UIPortListItem.h"

namespace game {
namespace {
/// Products from this index on are the ports' specialties.
constexpr int FirstSpecialty = 4000;
} // namespace

REGISTER_COMPONENT(UIPreferredItemInfoListItem);

void UIPreferredItemInfoListItem::OnCreate() {
    BtnItem->AddOnPointClick([this] {
        if (onClick && port)
            onClick(*port);
    });
}

void UIPreferredItemInfoListItem::Init(ItemDataPtr cargo, UIPortListItem* portItem, Action tap) {
    item = std::move(cargo);
    port = portItem;
    onClick = std::move(tap);
    // Index 3999 still shows and 4000 hides. The members are set before this, so a hidden slot
    // holds nothing of its former product.
    const bool shown = item && item->Idx < FirstSpecialty;
    SetActive(shown);
    if (!shown)
        return;
    ImgItem->SetSprite(item->GetSprite());
    TxtCount->SetText(Format("X{0}", item->Cnt));
    TxtPort->SetText(portItem ? TextData::GetItemTypeText(ItemType::Ports, portItem->PortTableData->Idx)
                              : std::string(TextData::Unknown));
}

} // namespace game
