/*
 * Moves goods between the storage, shown in the top list, and one ship, shown in the bottom list,
 * and sells stored goods off in a separate mode. Open or an arrow selects a ship through
 * SetSelectShipIndex, which redraws everything for it; the refresh methods also work out the free
 * space that a drop is limited by. Taps ask for a count first, while a drop moves as much as fits,
 * and both end in MoveItem. MoveItem sends the request and changes the local data at once, so its
 * callers must do their checks beforehand.
 */
#include "voyage/trade/UIWarehouse.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShipTableData.h"
#include "data/rows/StorageTableData.h"
#include "net/NetManager.h"
#include "ships/ShipManager.h"
#include "ships/screens/UIMyShipListItem.h"
#include "ships/screens/UIShip.h"
#include "town/BuildingManager.h"
#include "town/storage/PopupItemCnt.h"
#include "town/storage/UIStorageListItem.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/trade/UITradeMap.h"
#include "voyage/trade/UITradeMenu.h"

namespace game {
namespace {
constexpr float PickUpSeconds = 0.6f;
constexpr float PickUpScale = 1.2f;

// Opens the count question; the action runs later with the number chosen, so it should hold copies
// and not references to the row's item. A sale passes no ship, and the popup then gets no
// "targetShipData" entry.
void AskCount(PopupItemCntType type, const ItemData& item, const ShipDataPtr& ship, std::function<void(int)> action) {
    PopupData question(PopupType::Two, "", PopupItemCnt::OnCount(std::move(action)));
    question.AddHash("PopupItemCntType", type);
    question.AddHash("SelectItemData", item);
    if (ship)
        question.AddHash("targetShipData", ship);
    PopupManager::Instance().Open<PopupItemCnt>(std::move(question));
}

} // namespace

REGISTER_COMPONENT(UIWarehouse);

void UIWarehouse::Init() {
    UIBase::Init();
    TxtTopTitle->SetText(TextData::GetItemTypeText(ItemType::Etc_Builds, 1));
    BtnDupingSell->AddOnPointClick([this] { OnClickDumpingSell(); });
    BtnPrev->AddOnPointClick([this] { OnClickArrow(-1); });
    BtnNext->AddOnPointClick([this] { OnClickArrow(+1); });
    BtnRepair->AddOnPointClick([this] { OnClickRepair(); });
    BtnTreade->AddOnPointClick([this] { OnClickTrade(); });
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    ObjDumpHint->SetActive(false);
}

void UIWarehouse::Open() {
    UIBase::Open();
    shipDataList = ShipManager::Instance().GetShipDataList();
    if (const auto target = hashtable.Get<ShipDataPtr>("targetShipData")) {
        // Matched by Idx and not by pointer, since the ship manager may hold a newer record of the
        // same ship than the one handed in. If the ship is gone, the earlier selectIndex stands.
        const auto found = std::ranges::find(shipDataList, target->Idx, &ShipData::Idx);
        if (found != shipDataList.end())
            selectIndex = static_cast<int>(found - shipDataList.begin());
    }
    // The list may have shrunk since the last opening: an index of 4 with 3 ships left becomes 2.
    // The test for an empty list must come first, because clamp needs its upper bound not to be
    // below 0.
    if (!shipDataList.empty())
        SetSelectShipIndex(std::clamp(selectIndex, 0, static_cast<int>(shipDataList.size()) - 1));
}

// The index must lie within shipDataList. It is stored before RefreshArrows, which reads it, and
// shipData is set before RefreshInfo, which draws from it.
void UIWarehouse::SetSelectShipIndex(int index) {
    selectIndex = index;
    RefreshArrows();
    shipData = shipDataList.at(index);
    RefreshInfo();
}

void UIWarehouse::RefreshArrows() {
    const auto docked = [](const ShipDataPtr& ship) { return ship->TimeKind == TimeKind::Wait; };
    // Limited to the size of the list, so that an index past its end gives the end and not an
    // invalid iterator. The test against end below must stay in front of before + 1 for the same
    // reason.
    const auto before = shipDataList.begin() + std::min<std::ptrdiff_t>(selectIndex, std::ssize(shipDataList));
    BtnPrev->GetNode().SetActive(std::any_of(shipDataList.begin(), before, docked));
    BtnNext->GetNode().SetActive(before != shipDataList.end() && std::any_of(before + 1, shipDataList.end(), docked));
}

// Steps in the given direction, past ships that are not docked, and goes round at the ends. After
// at most a full round it is back at the ship it started from, and with no docked ship nothing
// changes.
void UIWarehouse::OnClickArrow(int direction) {
    const int count = static_cast<int>(shipDataList.size());
    int index = selectIndex;
    for (int step = 0; step < count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count: from 0 one
        // step back among 5 ships gives (-1 + 5) % 5 = 4.
        index = ((index + direction) % count + count) % count;
        if (shipDataList[index]->TimeKind == TimeKind::Wait)
            return SetSelectShipIndex(index);
    }
}

void UIWarehouse::RefreshInfo() {
    const ShipData& ship = *shipData;
    if (ship.ShipTableData)
        ImgShip->SetSprite(ship.ShipTableData->GetShipSprite());
    TxtBottomTitle->SetText(ship.GetPrefixShipName(true, true));
    // Docked and at sea are tested separately, so a ship that is neither shows no buttons and no
    // sailing text.
    const bool docked = ship.TimeKind == TimeKind::Wait;
    BtnRepair->GetNode().SetActive(docked);
    BtnTreade->GetNode().SetActive(docked);
    SallingTxtObj->SetActive(ship.TimeKind == TimeKind::InProgress);
    RefreshDurability();
    RefreshScroll();
}

void UIWarehouse::RefreshDurability() {
    const int full = shipData->ShipTableData ? shipData->ShipTableData->Durability : 0;
    // Divided as floats, since 30 of 120 would be 0 in whole numbers and not 0.25. Without a table
    // row the full value is 0 and the slider stays empty.
    SliderDurability->SetValue(full > 0 ? static_cast<float>(shipData->Durability) / static_cast<float>(full) : 0);
}

// Reads both lists anew and shows them. They are kept as members because the row callbacks look
// items up by index when a row is filled, and RefreshState comes last because it counts what was
// just read.
void UIWarehouse::RefreshScroll() {
    topDataList = UserDataManager::Instance().GetUserItemList();
    ScrollTop->Show<UIStorageListItem>(std::ssize(topDataList), [this](UIStorageListItem& row, int index) {
        row.InitDragDel(ScrollTop.Get(), WhileAlive([this](UIStorageListItem& r) { BeginDragTopItem(r); }),
                        WhileAlive([this](UIStorageListItem& r) { DragTopItem(r); }),
                        WhileAlive([this](UIStorageListItem& r) { EndDragTopItem(r); }));
        row.Init(*topDataList.at(index), WhileAlive([this](const ItemData& item) { OnClickTopItem(item); }));
        row.SetDumpSell(isDumpingSellMode);
    });
    bottomDataList = ShipManager::Instance().GetShipItemList(shipData->Idx);
    ScrollBottom->Show<UIStorageListItem>(std::ssize(bottomDataList), [this](UIStorageListItem& row, int index) {
        row.InitDragDel(ScrollBottom.Get(), WhileAlive([this](UIStorageListItem& r) { BeginDragBottomItem(r); }),
                        WhileAlive([this](UIStorageListItem& r) { DragBottomItem(r); }),
                        WhileAlive([this](UIStorageListItem& r) { EndDragBottomItem(r); }));
        row.Init(*bottomDataList.at(index), WhileAlive([this](const ItemData& item) { OnClickBottomItem(item); }));
    });
    RefreshState();
}

void UIWarehouse::RefreshState() {
    TxtTopState->GetNode().SetActive(topDataList.empty());
    TxtTopState->SetText(TextData::GetText(TextCategory::Ship, 21));
    const bool sailing = shipData->TimeKind == TimeKind::InProgress;
    ImgScrollBottomBlock->SetActive(sailing);
    // The sea text takes precedence: an empty ship under way shows text 46, not the text for an
    // empty list.
    TxtBottomState->GetNode().SetActive(sailing || bottomDataList.empty());
    TxtBottomState->SetText(TextData::GetText(TextCategory::Ship, sailing ? 46 : 21));
    RefreshCnt();
}

void UIWarehouse::RefreshCnt() {
    const auto storage = TableDataManager::Instance().GetStorageTableData(BuildingManager::Instance().UserStorageLevel);
    const int capacity = storage ? storage->StorageValue : 0;
    const int stock = UserDataManager::Instance().GetUserItemCnt();
    // Kept for EndDrag, as shipSpaceCnt is below: a capacity of 200 with 150 in stock leaves 50.
    // It goes negative when the stock exceeds the capacity, which EndDrag treats as no space.
    storageSpaceCnt = capacity - stock;
    TxtTopCnt->SetText(Format("{0} : {1} / {2}", TextData::GetText(TextCategory::Ship, 9), stock, capacity));
    int loaded = 0;
    for (const ItemDataPtr& item : bottomDataList)
        loaded += static_cast<int>(item->Cnt);
    shipSpaceCnt = shipData->MaxLoad - loaded;
    TxtBottomCnt->SetText(
        Format("{0} : {1} / {2}", TextData::GetText(TextCategory::Ship, 9), loaded, shipData->MaxLoad));
}

// Limits the number of different products aboard, not their amount. With a limit of 4 and 4
// aboard, more of one of those is accepted and a fifth is refused with a message. Free load space
// is a separate check.
bool UIWarehouse::CheckPossibleLoadItem(const ItemData& item) {
    if (std::ranges::any_of(bottomDataList, [&](const ItemDataPtr& slot) { return slot->Idx == item.Idx; }))
        return true;
    const int kinds = TableDataManager::Instance().GetConstValue(ConstValueKind::ShipLoadItemKindMax);
    if (std::ssize(bottomDataList) < kinds)
        return true;
    PopupNormal::Tell(Format(TextData::GetText(TextCategory::Ship, 92), kinds));
    return false;
}

// Touches only the user data and nothing on the screen, so it can also run for a reply that comes
// after the screen has closed.
void UIWarehouse::RecvShipSetItem(const Json& reply) {
    UserDataManager::Instance().RecvServerData(reply);
}

// A positive count loads the ship and a negative one unloads it: 20 takes 20 from the storage and
// adds them to the ship, -5 does the reverse. The lists are redrawn without waiting for the reply.
// The ship is given by its Idx, because another one may be on show by the time a count is
// answered.
void UIWarehouse::MoveItem(int shipIdx, int itemIdx, int count) {
    NetManager::Instance().ShipSetItem(shipIdx, itemIdx, count,
                                       KeepAlive([this](const Json& reply) { RecvShipSetItem(reply); }));
    UserDataManager::Instance().UpdateUserItem(itemIdx, -count);
    ShipManager::Instance().UpdateUserShipItem(shipIdx, itemIdx, count);
    RefreshScroll();
}

// Tells the player why when the ship is at sea, but is silent when there is no ship. Callers run
// it before they use shipData, so a false result also means that shipData is set.
bool UIWarehouse::RefuseAtSea() const {
    // Without a ship, which a reply can leave the docks, there is nothing to load, unload or repair.
    if (!shipData)
        return true;
    if (shipData->TimeKind != TimeKind::InProgress)
        return false;
    PopupNormal::Tell(TextData::GetText(TextCategory::Ship, 91));
    return true;
}

// True means the storage's list, false the ship's.
ScrollView& UIWarehouse::ListOf(bool top) const {
    return top ? static_cast<ScrollView&>(*ScrollTop) : static_cast<ScrollView&>(*ScrollBottom);
}

// Tests the visible window of the list and not its content, so rows scrolled out of sight do not
// count.
bool UIWarehouse::IsOver(const ScrollView& list, Vec2 screenPoint) const {
    return list.Viewport().WorldRect().Contains(screenPoint);
}

// Prepares the one cell that every drag reuses; it is created on the first drag and stays hidden
// until Drag shows it. Its centred anchors and pivot put its middle on the pointer.
void UIWarehouse::BeginDrag(UIStorageListItem& row, bool fromTop) {
    if (!dragItem) {
        dragItem = ResourceManager::Instance().LoadPrefabs<UIStorageListItem>(PrefabsType::ListItem, &GetNode());
        Node& cell = dragItem->GetNode();
        cell.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        cell.SetPivot(Vec2(0.5f));
        cell.SetActive(false);
    }
    // Forgets the point of an earlier drag, which EndDrag could otherwise take for a drop.
    dragPoint.reset();
    TransAni::Scale(dragItem->GetNode()).SetMidValue(Vec3(PickUpScale));
    TransAni::Scale(dragItem->GetNode()).set(true, Vec3(1), PickUpSeconds, TransType::easeInOutBack);
    // If the pointer has already left the list, the cell is picked up now and not at the next
    // movement.
    if (const PointerEvent* pointer = row.DragPointer(); pointer && !IsOver(ListOf(fromTop), pointer->Position))
        Drag(row, fromTop);
}

// A drag begins as a scroll and turns into a carry once the pointer leaves the source list. From
// then on the visible cell marks the state: it follows the pointer even back over the source, and
// each position is stored for EndDrag.
void UIWarehouse::Drag(UIStorageListItem& row, bool fromTop) {
    const PointerEvent* pointer = row.DragPointer();
    if (!pointer || !dragItem)
        return;
    Node& cell = dragItem->GetNode();
    ScrollView& source = ListOf(fromTop);
    // While a cell is being carried, the list it came from is told that its own drag has ended, so
    // that it does not scroll along.
    if (cell.ActiveSelf())
        source.OnEndDrag(*pointer);
    if (IsOver(source, pointer->Position) && !cell.ActiveSelf())
        return;
    if (!cell.ActiveSelf()) {
        // The item is filled in once, when the carry starts, and without a tap action.
        dragItem->Init(row.TargetItemData, {});
        cell.SetActive(true);
        cell.SetAsLastSibling();
    }
    cell.SetPosition(pointer->Position);
    dragPoint = pointer->Position;
}

// Judges the drop by the last position Drag stored, and empties it in the same step so that it
// counts once. The hidden cell is put away first, so every early return leaves the screen tidy.
void UIWarehouse::EndDrag(UIStorageListItem& row, bool fromTop) {
    if (dragItem)
        dragItem->GetNode().SetActive(false);
    // Only a cell that was carried over the other list in this drag is a move; a drag that scrolled is none.
    if (!dragPoint || !IsOver(ListOf(!fromTop), *std::exchange(dragPoint, std::nullopt)))
        return;
    if (RefuseAtSea())
        return;
    const ItemData item = row.TargetItemData;
    if (fromTop) {
        if (!CheckPossibleLoadItem(item))
            return;
        // Takes the whole stack or what fits: 50 pieces with space for 30 move 30. The smaller
        // value is found in 64 bits, as the item's count may exceed an int, and only then
        // narrowed.
        const int count = static_cast<int>(std::min<std::int64_t>(shipSpaceCnt, item.Cnt));
        if (count <= 0)
            return PopupNormal::Tell(TextData::GetText(TextCategory::Ship, 40));
        return MoveItem(shipData->Idx, item.Idx, count);
    }
    const int count = static_cast<int>(std::min<std::int64_t>(storageSpaceCnt, item.Cnt));
    if (count <= 0) {
        UserDataManager::Instance().CheckUserStorage(1, true);
        return;
    }
    // Negative, because the goods leave the ship.
    MoveItem(shipData->Idx, item.Idx, -count);
}

void UIWarehouse::OnClickTopItem(const ItemData& item) {
    if (isDumpingSellMode) {
        // The sale stands even if the screen has gone by the answer.
        const NetReceiveDel sold = KeepAlive([this](const Json& reply) {
            RecvShipSetItem(reply);
            if (IsAlive())
                RefreshScroll();
        });
        // Captures the item's Idx by value, since the row may show another item when the count is
        // answered. No ship is involved, so a sale is possible while the chosen one is at sea.
        return AskCount(PopupItemCntType::DumpSell, item, nullptr,
                        [idx = item.Idx, sold](int count) { NetManager::Instance().DumpSellItem(idx, count, sold); });
    }
    // The server would refuse the move, and the screen does not undo its own.
    if (RefuseAtSea() || !CheckPossibleLoadItem(item))
        return;
    AskCount(PopupItemCntType::MoveShip, item, shipData,
             WhileAlive([this, ship = shipData->Idx, idx = item.Idx](int count) { MoveItem(ship, idx, count); }));
}

void UIWarehouse::OnClickBottomItem(const ItemData& item) {
    // In selling mode only the storage's goods react to taps.
    if (isDumpingSellMode || RefuseAtSea())
        return;
    // The count is asked for the ship on show, and moves to or from that one whatever the screen shows by the answer.
    AskCount(PopupItemCntType::MoveStorage, item, shipData,
             WhileAlive([this, ship = shipData->Idx, idx = item.Idx](int count) { MoveItem(ship, idx, count); }));
}

void UIWarehouse::OnClickDumpingSell() {
    isDumpingSellMode = !isDumpingSellMode;
    ObjDumpHint->SetActive(isDumpingSellMode);
    // The rows on show are switched directly, without filling the lists again; rows filled later
    // take the mode from the callback in RefreshScroll.
    for (UIStorageListItem* row : ScrollTop->Rows<UIStorageListItem>())
        row->SetDumpSell(isDumpingSellMode);
}

void UIWarehouse::OnClickRepair() {
    if (RefuseAtSea())
        return;
    const int idx = shipData->Idx;
    // The Idx is remembered because the reply may bring a new record for the ship, which is then
    // looked up again by it.
    UIMyShipListItem::Repair(shipData, WhileAlive([this, idx] {
                                 if (UIShip* screen = UIShip::Instance(); screen && screen->IsActive())
                                     screen->Refresh();
                                 // A reply that took the ship away leaves the screen its last record.
                                 const ShipDataPtr repaired = ShipManager::Instance().GetShipData(idx);
                                 if (!repaired)
                                     return;
                                 // The list has its own pointer to the ship; if it kept the old
                                 // record, an arrow leading back to this ship would show the
                                 // durability from before the repair.
                                 for (ShipDataPtr& entry : shipDataList) {
                                     if (entry->Idx == idx)
                                         entry = repaired;
                                 }
                                 // The player may have gone on to another ship meanwhile, which stays on show.
                                 if (shipData && shipData->Idx == idx) {
                                     shipData = repaired;
                                     RefreshDurability();
                                 }
                             }));
}

void UIWarehouse::OnClickTrade() {
    // Copied before CloseUI and captured by the reply, which therefore needs nothing of this
    // screen.
    const ShipDataPtr ship = shipData;
    UIManager::Instance().CloseUI();
    // Closing may uncover the trade menu that led here, and then the player simply returns to it.
    // The screen is recognised by its Name, so the string must match that name exactly.
    if (UIManager::Instance().GetUIBaseNow() && UIManager::Instance().GetUIBaseNow()->Name == "UITradeMenu")
        return;
    // The map opens only from the reply, after the craze trade data has been stored, so that it
    // starts with the new data.
    NetManager::Instance().ShipCrazeTrade([ship](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        UIManager::Instance().OpenUI<UITradeMap>(UIManager::Hash("path", UITradeMap::Folder, "shipData", ship));
    });
}

} // namespace game
