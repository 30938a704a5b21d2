/*
 * Fills a shipyard card from a price row and the ship type that row points to, and passes clicks
 * on to the callback given with them. Init stores the rows and the callback before it draws, and a
 * click before the first Init does nothing.
 */
#include "ships/screens/UIShipShopListItem.h"

#include "core/TextData.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShipTableData.h"
#include "engine/canvas/Layout.h"
#include "ships/popups/PopupCreateShip.h"

namespace game {
namespace {
constexpr float IconSize = 200;
} // namespace

REGISTER_COMPONENT(UIShipShopListItem);

void UIShipShopListItem::OnCreate() {
    BtnItem->AddOnPointClick([this] { OnClickItem(); });
}

void UIShipShopListItem::Init(RowPtr<game::ShipPriceTableData> row, Action action) {
    ShipPriceTableData = std::move(row);
    ShipTableData = TableDataManager::Instance().GetShipTableData(ShipPriceTableData->ShipTableIdx);
    onClick = std::move(action);
    SetActive(true);
    if (!ShipTableData)
        return;

    ImgShipIcon->SetSprite(ShipTableData->GetShipSprite());
    // The native size must come first, since the scale is worked out from the node's size: a 400
    // by 300 sprite gets 0.5 and shows as 200 by 150. The floor of 1 avoids a division by zero for
    // a node without size.
    ImgShipIcon->SetNativeSize();
    const Vec2 size = ImgShipIcon->GetNode().Size();
    const float scale = IconSize / std::max({size.x, size.y, 1.0f});
    ImgShipIcon->GetNode().SetLocalScale(Vec3(scale, scale, 1));
    TxtTitle->SetText(ShipTableData->GetShipName());
    TxtSubTitle->SetText(Format(TextData::LevelFormat, ShipPriceTableData->UnlockLevel));

    // A level equal to UnlockLevel already unlocks the card.
    isLock_ = UserDataManager::Instance().GetUserGoods(GoodsType::UserLevel)->Cnt < ShipPriceTableData->UnlockLevel;
    ImgLock->SetActive(isLock_);
    PriceObj->SetActive(!isLock_);
    priceLocked_->SetActive(isLock_);
    TxtStorageValue->SetText(Format("{0}", ShipTableData->MaxLoad));
    // Speed is held in hundredths: 250 shows as 2.5.
    TxtSpeed->SetText(Format("{0}", static_cast<float>(ShipTableData->Speed) / 100));
    TxtBuildTime->SetText(PopupCreateShip::BuildTimeText(*ShipPriceTableData));
    ImgBuyItem->SetSprite(ShipPriceTableData->BuyItem.GetSprite());
    TxtBuyItemCnt->SetText(Format(TextData::CommaFormat, ShipPriceTableData->BuyItem.Cnt));
    Layout::Rebuild(*RectTrInfoList);
    ImgEvent->SetActive(false);
    ImgEventMagic->SetActive(false);
}

void UIShipShopListItem::OnClickItem() {
    // Runs a copy, so that the callback may call Init on this card, which replaces onClick,
    // without destroying the function being run.
    if (const Action action = onClick)
        action(*this);
}

} // namespace game
