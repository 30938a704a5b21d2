/*
 * Lists the ports in order of their Idx and leads a tapped one on to the right screen. Init builds
 * portDataList once, and the scroll list fills its rows from it by index, so the list must keep
 * its order while rows are shown. A tap comes back through OnClickViewPriceItem, which checks the
 * port's level before it chooses a screen.
 */
#include "voyage/trade/UIViewPriceAll.h"

#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/PortTableData.h"
#include "ships/ShipManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/PortData.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/UITradeMap.h"
#include "voyage/trade/UITradeMenu.h"
#include "voyage/trade/UIViewPrice.h"
#include "voyage/trade/UIViewPriceListItem.h"

namespace game {

REGISTER_COMPONENT(UIViewPriceAll);

void UIViewPriceAll::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnTip->AddOnPointClick([this] { ObjTip->SetActive(true); });
    BtnTipClose->AddOnPointClick([this] { ObjTip->SetActive(false); });
    ObjTip->SetActive(false);
    for (const auto& row : TableDataManager::Instance().GetPortTableDataList()) {
        if (row->Idx >= 2)
            portDataList.push_back(TradeManager::Instance().GetPortData(row->Idx));
    }
    // The sort reads Idx through each pointer, so GetPortData has to have returned data for every
    // port added.
    std::ranges::stable_sort(portDataList, {}, &PortData::Idx);
    ScrollPrice->Show<UIViewPriceListItem>(
        std::ssize(portDataList),
        [this](UIViewPriceListItem& row, int index) {
            row.Init(portDataList.at(index),
                     WhileAlive([this](const RowPtr<PortTableData>& port) { OnClickViewPriceItem(port); }));
            // The number is the place in the list, not the port's Idx: the first row is 1 even if
            // its port is 2.
            row.SetNum(index + 1);
        },
        "Trade");
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::btn_tab);
}

void UIViewPriceAll::OnClickViewPriceItem(const RowPtr<PortTableData>& row) {
    if (!row)
        return;
    // Reaching the level is enough: a port that opens at 5 refuses 4 and accepts 5.
    if (UserDataManager::Instance().GetUserGoods(GoodsType::DevLevel)->Cnt < std::int64_t{row->OpenDevLevel})
        return PopupNormal::Tell(Format(TextData::GetText(TextCategory::Trade, 6),
                                        TextData::GetItemTypeText(ItemType::DevLvNm, row->OpenDevLevel)));
    // Tested before the ships, so a port with a craze trade can be looked at even when no ship is
    // waiting; UIViewPrice makes that check itself when the player goes on to trade.
    if (TradeManager::Instance().GetCrazeTradeData(row->Idx))
        return UIManager::Instance().OpenUI<UIViewPrice>(
            UIManager::Hash("path", UITradeMap::Folder, "selectPortIdx", row->Idx));
    if (ShipManager::Instance().GetShipDataList(TimeKind::Wait).empty())
        return PopupNormal::Tell(TextData::GetText(TextCategory::Ship, 90));
    UIManager::Instance().OpenUI<UITradeMenu>(UIManager::Hash("path", UITradeMap::Folder, "selectPortIdx", row->Idx));
}

} // namespace game
