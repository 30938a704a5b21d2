/*
 * Lists the ships on offer and takes a purchase from the tapped card to the started build. A tap
 * first has to pass the fleet's checks, then a popup asks, and ShipMakeResult sends the request if
 * the goods suffice. The reply moves the player to the docks' tab with the new build selected.
 */
#include "ships/screens/UIShipContentShop.h"

#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShipTableData.h"
#include "net/NetManager.h"
#include "ships/ShipManager.h"
#include "ships/popups/PopupCreateShip.h"
#include "ships/screens/UIShip.h"
#include "story/StoryManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

REGISTER_COMPONENT(UIShipContentShop);

// Rebuilds the cards at each showing. This page has no selected ship, so shipIdx goes no further
// than the base.
void UIShipContentShop::Init(int shipIdx) {
    UIShipContentBase::Init(shipIdx);
    TxtBuildPossibleCnt->SetText(std::to_string(ShipManager::Instance().GetEmptyDockyardCnt()));
    RefreshShipList();
}

// Keeps the positions in shipPriceDataList equal to the card positions, which set_MoveScroll
// relies on.
void UIShipContentShop::RefreshShipList() {
    shipPriceDataList.clear();
    for (const auto& row : TableDataManager::Instance().GetShipPriceTableDataList()) {
        if (row->ShopFlg == 1)
            shipPriceDataList.push_back(row);
    }
    const bool story = StoryManager::instance().isPlay();
    ScrollShipShop->Show<UIShipShopListItem>(
        std::ssize(shipPriceDataList), [this, story](UIShipShopListItem& card, int index) {
            card.Init(shipPriceDataList.at(index),
                      [this](const UIShipShopListItem& tapped) { OnClickShipShopItem(tapped); });
            if (story)
                card.GetNode().Name = Format("ship_item_{0}", index);
        });
}

// A ship sold at several prices has several rows, and the first of them is scrolled to. An unknown
// type leaves the list where it is.
void UIShipContentShop::set_MoveScroll(int value) {
    const auto found = std::ranges::find(shipPriceDataList, value, &ShipPriceTableData::ShipTableIdx);
    if (found != shipPriceDataList.end())
        ScrollShipShop->set_SelectListScrollValue(static_cast<int>(found - shipPriceDataList.begin()));
}

void UIShipContentShop::LateUpdate() {
    ScrollShipShop->Refresh();
}

void UIShipContentShop::OnClickShipShopItem(const UIShipShopListItem& card) {
    // Takes its own hold on the row, since the popup's answer comes after the tap is over.
    const RowPtr<ShipPriceTableData> price = card.ShipPriceTableData;
    // The fleet's rules, in their order: the level, a free dock (offering one), no other ship on the slips.
    const bool allowed = ShipManager::Instance().CheckMakeShip(*price, [] {
        // The screen is looked up again at each step, because it may have closed before either
        // callback runs.
        UIShip* screen = UIShip::Instance();
        if (!screen)
            return;
        screen->SetTab(ShipTab::Management);
        ShipManager::Instance().BuyShipPort([] {
            if (UIShip* shown = UIShip::Instance())
                shown->RefreshShipContent();
        });
    });
    if (!allowed)
        return;
    PopupData data(PopupType::Two, "",
                   WhileAlive([this](PopupResult result, const std::any& param) { ShipMakeResult(result, param); }));
    // The row travels with the popup and comes back as the parameter that ShipMakeResult unpacks.
    data.PopupObject = price;
    data.SetBtnYesText(TextData::GetText(TextCategory::Market, 44));
    data.IsTween = true;
    PopupManager::Instance().Open<PopupCreateShip>(std::move(data));
}

void UIShipContentShop::ShipMakeResult(PopupResult result, const std::any& param) {
    if (result != PopupResult::Yes)
        return;
    const auto price = Attached<RowPtr<ShipPriceTableData>>(param);
    if (!UserDataManager::Instance().CheckUserGoods(price->BuyItem.Goods(), price->BuyItem.Cnt))
        return;
    const auto ship = TableDataManager::Instance().GetShipTableData(price->ShipTableIdx);
    // Captured by value for the reply, which arrives after this method has returned. Without a
    // table row the name is empty.
    const std::string name = ship ? ship->GetShipName() : "";
    NetManager::Instance().ShipMake(price->ShipTableIdx, price->BuyItem.Idx, [name](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        PopupNormal::Tell(Format(TextData::GetText(TextCategory::Ship, 103), name));
        if (UIShip* screen = UIShip::Instance()) {
            // The tab is switched first, which rebuilds the docks' list; the selection that
            // follows can then find the new ship's row.
            screen->SetTab(ShipTab::Management);
            screen->SetShipManagementBuildShipData();
            screen->RefreshUserGoods();
        }
    });
}

} // namespace game
