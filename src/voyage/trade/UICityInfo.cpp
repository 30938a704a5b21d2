/*
 * Fills a port's page once, in Init, from the table row passed in by the opener and from the
 * port's trade data. Only the port's index is kept, and the trade button passes it on to the trade
 * menu.
 */
#include "voyage/trade/UICityInfo.h"

#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/PortTableData.h"
#include "ships/ShipManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/PortData.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/UITradeMap.h"
#include "voyage/trade/UITradeMenu.h"

namespace game {

REGISTER_COMPONENT(UICityInfo);

void UICityInfo::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnTrade->AddOnPointClick([this] { OnClickTrade(); });
    // Without a row the page keeps its unfilled texts and portIdx stays 0, though the buttons
    // already work.
    const auto row = hashtable.Get<RowPtr<PortTableData>>("portTableData");
    if (!row)
        return;
    const auto& tables = TableDataManager::Instance();
    const auto port = TradeManager::Instance().GetPortData(row->Idx);
    portIdx = port->Idx;
    TxtPortName->SetText(TextData::GetItemTypeText(ItemType::Ports, portIdx));
    ImgPort->SetSprite(row->GetPortSprite());
    if (const auto specialty = tables.GetItemTableData(ProductType::Special, row->SpecialtiesIdx))
        ImgSpecialty->SetSprite(specialty->GetIcon());
    // What is left is the points less the specialties already taken: 40 points with 15 taken read
    // "25/40".
    TxtSpecialtyCnt->SetText(Format("{0}/{1}", port->Point - port->SpecialItemNum, port->Point));
    TxtSpecialtyCntMsg->SetText(
        Format("{0}/{1}", TextData::GetText(TextCategory::Market, 35), TextData::GetText(TextCategory::Market, 36)));
    TxtPoint->SetText(Format("{0}%", port->Point));
    TxtPointMsg->SetText(
        Format("{0}\n({1})", TextData::GetText(TextCategory::Trade, 10), TextData::GetText(TextCategory::Trade, 11)));
    if (const auto preferred = tables.GetItemTableData(row->PreferredProductIdx)) {
        ImgPreferred->SetSprite(preferred->GetIcon());
        TxtPreferredPrice->SetText(Format(TextData::CommaFormat, preferred->GetPreferredProductPrice()));
    }
    TxtPreferredMsg->SetText(Format(TextData::GetText(TextCategory::Ship, 97),
                                    tables.GetConstValue(ConstValueKind::TradePreferredProductAddPer)));
}

void UICityInfo::OnClickTrade() {
    // The trade menu needs a ship that is waiting; without one the player gets a message and this
    // page stays open.
    if (ShipManager::Instance().GetShipDataList(TimeKind::Wait).empty())
        return PopupNormal::Tell(TextData::GetText(TextCategory::Ship, 90));
    // CloseUI may end this page, so the index is copied before the call and the menu is opened
    // from the copy.
    const int port = portIdx;
    UIManager::Instance().CloseUI();
    UIManager::Instance().OpenUI<UITradeMenu>(UIManager::Hash("path", UITradeMap::Folder, "selectPortIdx", port));
}

} // namespace game
