/*
 * Offers the next port slot for diamonds, for gold or for either, and hands the chosen goods to
 * the opener as a Yes result. Open reads how many slots the player has and fetches the price rows
 * for one more. OnClickBuy checks the player's balance against those same rows, so the list has to
 * stay as Open filled it.
 */
#include "ships/popups/PopupAddPortSlot.h"

#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/PortTableData.h"
#include "engine/canvas/Layout.h"

namespace game {

REGISTER_COMPONENT(PopupAddPortSlot);

void PopupAddPortSlot::Open() {
    PopupBase::Open();
    BtnCancel->AddOnPointClick([this] { OnClickNo(); });

    UserDataManager& user = UserDataManager::Instance();
    const auto cnt = static_cast<int>(user.GetUserGoods(GoodsType::PortOpenSlot)->Cnt);
    // The lookup takes the count that the purchase leads to: with 2 slots open it asks for 3, and
    // the two texts show 2 and 3.
    portSlotTableDataList = TableDataManager::Instance().GetPortSlotTableDataList(cnt + 1);
    TxtNowCnt->SetText(Format(TextData::GetText(TextCategory::Ship, 73), cnt));
    TxtNextCnt->SetText(Format(TextData::GetText(TextCategory::Ship, 73), cnt + 1));
    // A slot without a row in some goods leaves that button as the template has it, and unbound.
    for (const auto& row : portSlotTableDataList) {
        const int goods = row->BuyItem.Idx;
        if (goods == static_cast<int>(GoodsType::Dia)) {
            TxtDiaPrice->SetText(Format(TextData::CommaFormat, row->BuyItem.Cnt));
            // Rebuilt after the price is set, so that the button's layout fits the new text.
            Layout::Rebuild(*RectTrBuyDia);
            BtnBuyDia->AddOnPointClick([this, goods] { OnClickBuy(goods); });
        } else if (goods == static_cast<int>(GoodsType::Gold)) {
            TxtGoldPrice->SetText(Format(TextData::CommaFormat, row->BuyItem.Cnt));
            Layout::Rebuild(*RectTrBuyGold);
            BtnBuyGold->AddOnPointClick([this, goods] { OnClickBuy(goods); });
        }
    }
    TxtUserGold->SetText(Format(TextData::CommaFormat, user.GetUserGoods(GoodsType::Gold)->Cnt));
    TxtUserDia->SetText(Format(TextData::CommaFormat, user.GetUserGoods(GoodsType::Dia)->Cnt));
}

void PopupAddPortSlot::OnClickBuy(int itemIdx) {
    for (const auto& row : portSlotTableDataList) {
        if (row->BuyItem.Idx == itemIdx &&
            !UserDataManager::Instance().CheckUserGoods(static_cast<GoodsType>(itemIdx), row->BuyItem.Cnt)) {
            // The shortfall popup takes this one's place.
            return Close();
        }
    }
    SendPopupResult(PopupResult::Yes, itemIdx);
}

} // namespace game
