/*
 * Offers one more storage place for diamonds, at a price looked up by the number of places there
 * are now. Open keeps that price in m_nBuyPrice, and OnClickBuy checks the balance against the
 * same figure that the player was shown.
 */
#include "ships/popups/PopupAddShipStorageSlot.h"

#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "engine/canvas/Layout.h"
#include "ships/ShipManager.h"

namespace game {

REGISTER_COMPONENT(PopupAddShipStorageSlot);

void PopupAddShipStorageSlot::Open() {
    PopupBase::Open();
    BtnCancel->AddOnPointClick([this] { OnClickNo(); });
    BtnBuyDia->AddOnPointClick([this] { OnClickBuy(); });

    const int nowCnt = ShipManager::Instance().ShipStorageCnt();
    TxtNowCnt->SetText(Format(TextData::GetText(TextCategory::Ship, 73), nowCnt));
    TxtNextCnt->SetText(Format(TextData::GetText(TextCategory::Ship, 73), nowCnt + 1));
    m_nBuyPrice = TableDataManager::Instance().get_AddShipStoragePrice(nowCnt);
    TxtDiaPrice->SetText(Format(TextData::CommaFormat, m_nBuyPrice));
    Layout::Rebuild(*RectTrBuyDia);
}

void PopupAddShipStorageSlot::OnClickBuy() {
    // With too few diamonds the popup closes without a Yes, so the opener gets no order to buy.
    if (!UserDataManager::Instance().CheckUserGoods(GoodsType::Dia, m_nBuyPrice))
        return Close();
    SendPopupResult(PopupResult::Yes, 0);
}

} // namespace game
