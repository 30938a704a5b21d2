/*
 * Binds a table row and a tap action to a reusable card and offers the drawing helpers that the
 * derived cards share. Init stores the row before it calls the derived Draw, because Draw and the
 * helpers read BuildingBaseData.
 */
#include "town/market/UIMarketListItem.h"

#include "core/Util.h"
#include "data/rows/BuildingBaseData.h"
#include "town/BuildingManager.h"
#include "town/market/MarketTexts.h"

namespace game {
namespace {
constexpr float IconSize = 200;
} // namespace

void UIMarketListItem::OnCreate() {
    BtnItem->AddOnPointClick([this] { OnClickItem(); });
}

void UIMarketListItem::Init(RowPtr<game::BuildingBaseData> row, Action action) {
    SetActive(true);
    BuildingBaseData = std::move(row);
    onClick = std::move(action);
    txtName_->SetText(BuildingBaseData->GetItemTypeName());
    TxtSize->SetText(market_texts::SizeOf(*BuildingBaseData));
    Draw();
}

void UIMarketListItem::OnClickItem() {
    // Runs a copy, because the action may lead to Init on this same card, which would replace
    // onClick while it is still running. An empty action makes the tap do nothing.
    if (const Action action = onClick)
        action(*this);
}

void UIMarketListItem::ShowFittedIcon(Image& image) const {
    image.SetSprite(BuildingBaseData->GetMarketIcon());
    // Restores the size of the new sprite first, so the fitting does not start from the size of
    // the previous one.
    image.SetNativeSize();
    Util::ResizeImage(image, IconSize, IconSize);
}

void UIMarketListItem::ShowLock(bool locked) {
    ImgLock->SetActive(locked);
    priceLocked_->SetActive(locked);
}

// With a limit of 3, two owned gives "2/3" in black and returns false; three gives "3/3" in red
// and returns true. Owning more than the limit also counts as reached.
bool UIMarketListItem::ShowCount(Text& text, int limit) const {
    const int owned = BuildingManager::Instance().GetBuildCntAll(BuildingBaseData->ItemType, BuildingBaseData->Idx);
    text.SetText(Format("{0}/{1}", owned, limit));
    text.Color = owned >= limit ? market_texts::RedColor : Color::Black();
    return owned >= limit;
}

} // namespace game
