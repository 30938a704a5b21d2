/*
 * Shows the docked ships and the stored ships side by side and moves or sells them. A tap on a
 * ship opens a question whose Yes moves it to the other list and whose No leads on to a sale,
 * which is asked about once more. Replies go first into the user data and then to a refresh of the
 * whole ship screen, which runs Init again and rebuilds both lists.
 */
#include "ships/screens/UIShipContentStorage.h"

#include "core/Define.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "ships/SetShipKnd.h"
#include "ships/ShipManager.h"
#include "ships/popups/PopupShipStorage.h"
#include "ships/screens/ShipLists.h"
#include "ships/screens/UIShip.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

// Replies may arrive after the screen has closed, in which case there is nothing to redraw.
void RefreshShipScreen() {
    if (UIShip* screen = UIShip::Instance())
        screen->Refresh();
}

/// A sale's reply, from the docks or from the storage.
void ReceiveSale(const Json& reply) {
    UserDataManager::Instance().RecvServerData(reply);
    RefreshShipScreen();
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::pay);
}

} // namespace

REGISTER_COMPONENT(UIShipContentStorage);

// Fills both lists afresh at each showing and leaves every row unselected: a tap here opens a
// question at once, so shipIdx is not used for a selection.
void UIShipContentStorage::Init(int shipIdx) {
    UIShipContentBase::Init(shipIdx);
    RefreshShipDataList();
    // A tap on a docked row asks about the storage, so its ship's commands are the docks' page's.
    ScrollShip->Show<UIMyShipListItem>(std::ssize(shipDataList), [this](UIMyShipListItem& row, int index) {
        row.EnableCommands(false);
        row.Init(index, shipDataList.at(index), [this](UIMyShipListItem& tapped) { OnClickMyShipItem(tapped); });
        row.SetSelect(false);
    });
    StorageScrollShip->Show<UIMyShipListItem>(
        std::ssize(storageShipDataList), [this](UIMyShipListItem& row, int index) {
            row.Init(index, storageShipDataList.at(index),
                     [this](UIMyShipListItem& tapped) { OnClickStorageShipItem(tapped); });
            row.SetSelect(false);
        });
}

// Both lists are sorted before the placeholders are added, so the free and buyable places stay
// behind the real ships. The texts above the lists are renewed here too.
void UIShipContentStorage::RefreshShipDataList() {
    const ShipManager& fleet = ShipManager::Instance();
    storageShipDataList.clear();
    for (const ShipDataPtr& ship : fleet.GetStorageShipDataList()) {
        // Entries without a ship type are dropped, since the placeholders below stand for the
        // empty places.
        if (ship->TableIdx > 0)
            storageShipDataList.push_back(ship);
    }
    std::ranges::stable_sort(storageShipDataList, ship_lists::StorageOrder);
    ship_lists::AppendPlaceholders(storageShipDataList, fleet.ShipStorageCnt(), Define::ShipStorageSlotMax, true);

    shipDataList = fleet.GetShipDataList();
    std::ranges::stable_sort(shipDataList, ship_lists::DockOrder);
    ship_lists::AppendPlaceholders(shipDataList, UserDataManager::Instance().GetUserGoods(GoodsType::PortOpenSlot)->Cnt,
                                   Define::PortOpenSlotMax, false);

    m_MyShipText->SetText(TextData::GetText(TextCategory::Ship, 62));
    const int stored = fleet.GetShipStorageHaveCnt(), capacity = fleet.ShipStorageCnt();
    m_StorageText->SetText(
        Format("{0}\n{1}", TextData::GetText(TextCategory::Ship, 108), Format("{0}/{1}", stored, capacity)));
    // Turns red only above the capacity: 5/4 is red, while a full 4/4 stays white.
    m_StorageText->Color = capacity < stored ? Color{1, 0, 0, 1} : Color::White();
}

void UIShipContentStorage::LateUpdate() {
    ScrollShip->Refresh();
    StorageScrollShip->Refresh();
}

// The tab's mark is refreshed after the row's own, as it depends on whether a new ship is left.
void UIShipContentStorage::ClearNewMark(UIMyShipListItem& row) {
    if (!row.ShipData()->bNew)
        return;
    row.set_NewIcon(false);
    if (UIShip* screen = UIShip::Instance())
        screen->RefreshNewIcon();
}

void UIShipContentStorage::OnClickMyShipItem(UIMyShipListItem& row) {
    const ShipDataPtr ship = row.ShipData();
    if (row.MyShipState() == MyShipState::AddSlot) {
        return UIShip::OnClickAddDock(row);
    }
    if (ship->TableIdx == 0)
        return;
    // Only a waiting ship with an empty hold gets the question. A ship at sea or in build, or one
    // with cargo, gets a message that says why not.
    if (ship->TimeKind != TimeKind::Wait)
        PopupNormal::Tell(TextData::GetText(TextCategory::Ship, 115));
    else if (ShipManager::Instance().GetShipItemCnt(ship->Idx) > 0)
        PopupNormal::Tell(TextData::GetText(TextCategory::Ship, 116));
    else
        OpenStorageQuestion(ship, WhileAlive([this](PopupResult result, const ShipDataPtr& asked) {
                                SetShipStorageDel(result, asked);
                            }));
    // Reached after a refusal as well as after the question, so any tap on a real ship counts as
    // having seen it.
    ClearNewMark(row);
}

void UIShipContentStorage::OnClickStorageShipItem(UIMyShipListItem& row) {
    const ShipDataPtr ship = row.ShipData();
    if (row.MyShipState() == MyShipState::AddSlot) {
        // The new place changes the list and the player's goods, so both are refreshed before the
        // list is scrolled.
        ShipManager::Instance().BuyShipStorage(WhileAlive([this] {
            if (UIShip* screen = UIShip::Instance())
                screen->RefreshShipContent(), screen->RefreshUserGoods();
            StorageScrollShip->SetValue(1);
        }));
        return;
    }
    if (ship->TableIdx == 0)
        return;
    ClearNewMark(row);
    OpenStorageQuestion(
        ship, WhileAlive([this](PopupResult result, const ShipDataPtr& asked) { SetShipTakeDel(result, asked); }));
}

// Shared by both lists. The ship is attached to the popup and handed back with the result, so the
// answer concerns the ship that was asked about and not a row that may have changed meanwhile.
void UIShipContentStorage::OpenStorageQuestion(const ShipDataPtr& ship,
                                               std::function<void(PopupResult, ShipDataPtr)> answered) {
    PopupData data(PopupType::Two, "", [answered](PopupResult result, const std::any& param) {
        answered(result, Attached<ShipDataPtr>(param));
    });
    data.PopupObject = ship;
    data.IsTween = true;
    PopupManager::Instance().Open<PopupShipStorage>(std::move(data));
}

// Answers for a docked ship: Yes stores it, No goes on to the sale, and any other result, such as
// a plain close, does nothing. Each way has its own fleet check before anything is sent.
void UIShipContentStorage::SetShipStorageDel(PopupResult result, const ShipDataPtr& ship) {
    ShipManager& fleet = ShipManager::Instance();
    if (!ship)
        return;
    if (result == PopupResult::Yes) {
        if (fleet.CheckSetStorage(*ship))
            NetManager::Instance().SetShipStorage(ship->Idx, SetShipKnd::Keeping, Receive_ShipStorage);
    } else if (result == PopupResult::No) {
        if (fleet.CheckRemoveShip())
            AskSale(ship, [idx = ship->Idx] { NetManager::Instance().ShipRemove(idx, ReceiveSale); });
    }
}

// The counterpart for a stored ship. Taking it out needs the fleet's consent, and the sale uses
// the storage's own request.
void UIShipContentStorage::SetShipTakeDel(PopupResult result, const ShipDataPtr& ship) {
    if (!ship)
        return;
    if (result == PopupResult::Yes) {
        if (ShipManager::Instance().CheckTakeStorageShip())
            NetManager::Instance().SetShipStorage(ship->Idx, SetShipKnd::Take, Receive_ShipStorage);
    } else if (result == PopupResult::No) {
        // A stored ship may always be sold: the docks keep their ships.
        AskSale(ship, [idx = ship->Idx] { NetManager::Instance().ShipStrgRemove(idx, ReceiveSale); });
    }
}

// The second question guards the sale, so a No in the first popup does not sell anything by
// itself. Callers capture the Idx by value, because sell runs after they have returned.
void UIShipContentStorage::AskSale(const ShipDataPtr& ship, std::function<void()> sell) {
    PopupNormal::Ask(UIMyShipListItem::SellQuestion(*ship), [sell](PopupResult result, const std::any&) {
        if (result == PopupResult::Yes)
            sell();
    });
}

// Handles both directions of a move. It uses no page members, so it still works when the page has
// gone before the reply.
void UIShipContentStorage::Receive_ShipStorage(const Json& reply) {
    UserDataManager::Instance().RecvServerData(reply);
    RefreshShipScreen();
}

} // namespace game
