/*
 * Keeps one selected ship, targetShipData, and draws the dock list and the ship panel around it.
 * Init, a tap on a row or a server reply changes the selection; RefreshShipInfo then redraws the
 * panel and RefreshItemCursor moves the highlight, so the two calls belong together.
 * RefreshShipInfo also decides through isUpdate whether LateUpdate keeps the countdown running,
 * and UpdateTimer calls back into RefreshShipInfo when the time is up. Server commands remember
 * the ship's Idx rather than the selection, because the player may tap another row before the
 * reply comes.
 */
#include "ships/screens/UIShipContentManagement.h"

#include "core/Define.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ImmediateCompleteTableData.h"
#include "engine/canvas/Slider.h"
#include "net/NetManager.h"
#include "net/SocketManager.h"
#include "ships/ShipManager.h"
#include "ships/popups/PopupCreateShipComplete.h"
#include "ships/screens/ShipLists.h"
#include "ships/screens/UIShip.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/UITradeMap.h"
#include "voyage/trade/UIWarehouse.h"

namespace game {
namespace {

constexpr float PictureSize = 190;

// Starts from the sprite's native size each time, so an earlier picture's scaling does not carry
// over. A size of 0 keeps the native size; the build picture uses that, the others are fitted to
// PictureSize.
void ShowPicture(Image& image, const ShipTableData& row, float size) {
    image.SetSprite(row.GetShipSprite());
    image.SetNativeSize();
    if (size > 0)
        Util::ResizeImage(image, size, size);
}

// Dereferences the instance without a test, so call it only while the ship screen exists.
UIShip& Screen() {
    return *UIShip::Instance();
}

} // namespace

REGISTER_COMPONENT(UIShipContentManagement);

// Runs each time the tab is shown, so the button handlers are connected behind IsInit; connecting
// them again would make one tap act several times. The list is rebuilt before the search, because
// the search looks through the new shipDataList.
void UIShipContentManagement::Init(int shipIdx) {
    UIShipContentBase::Init(shipIdx);
    if (!IsInit) {
        IsInit = true;
        SetGlobalText();
        for (int i = 0; i < BtnCommandList.Count(); ++i)
            BtnCommandList[i]->AddOnPointClick([this, i] { OnClickShipCommand(static_cast<ShipCommand>(i)); });
        BtnBuildImmediateComplete->AddOnPointClick([this] { OnClickBuildImmediateComplete(); });
        BtnReceive->AddOnPointClick([this] { OnClickReceive(); });
    }
    RefreshMyShipList();
    const auto found =
        std::ranges::find_if(shipDataList, [&](const ShipDataPtr& ship) { return ship->Idx == shipIdx; });
    // With ships 7 and 9 docked, 9 selects ship 9, while 0 or an Idx that is not docked selects
    // the first ship in dock order. A first entry with TableIdx 0 is a placeholder, which means no
    // ship at all, and the selection becomes null.
    if (shipIdx != 0 && found != shipDataList.end())
        targetShipData = *found;
    else
        targetShipData = !shipDataList.empty() && shipDataList.front()->TableIdx != 0 ? shipDataList.front() : nullptr;
    RefreshShipInfo();
    // The rows were drawn while the previous selection still stood, so the highlight has to be set
    // again now.
    RefreshItemCursor();
}

void UIShipContentManagement::SetGlobalText() {
    BtnCommand->AddOnPointClick([this] { OnClickCommand(); });
    BtnImmediateComplete->AddOnPointClick([this] { OnClickImmediateComplete(); });
}

// The order of steps matters: myShipCnt is taken after the real ships are loaded and before the
// placeholders are added, so it counts ships and not docks. RefreshShipInfo relies on it to show
// objNoShip.
void UIShipContentManagement::RefreshShipDataList() {
    shipDataList = ShipManager::Instance().GetShipDataList();
    std::ranges::stable_sort(shipDataList, ship_lists::DockOrder);
    myShipCnt = static_cast<int>(shipDataList.size());
    ship_lists::AppendPlaceholders(shipDataList, UserDataManager::Instance().GetUserGoods(GoodsType::PortOpenSlot)->Cnt,
                                   Define::PortOpenSlotMax, false);
}

void UIShipContentManagement::RefreshMyShipList() {
    RefreshShipDataList();
    ScrollShip->Show<UIMyShipListItem>(std::ssize(shipDataList), [this](UIMyShipListItem& row, int index) {
        row.Init(index, shipDataList.at(index), [this](UIMyShipListItem& tapped) { OnClickMyShipItem(tapped); });
        // A placeholder is never highlighted, even if it should equal the target, because IsShip
        // is asked first.
        row.SetSelect(ship_lists::IsShip(targetShipData) && row.ShipData() == targetShipData);
    });
}

void UIShipContentManagement::RefreshItemCursor() {
    for (UIMyShipListItem* row : ScrollShip->Rows<UIMyShipListItem>()) {
        if (row->IsView())
            row->SetSelect(ship_lists::IsShip(targetShipData) && row->ShipData() == targetShipData);
    }
}

// Takes an Idx and looks the ship up again, so that after a reply the panel shows the current
// record and not the one held before. It does not rebuild the list; callers that need new rows run
// RefreshMyShipList first.
void UIShipContentManagement::Reselect(int idx) {
    targetShipData = ShipManager::Instance().GetShipData(idx);
    RefreshShipInfo();
    RefreshItemCursor();
}

void UIShipContentManagement::OnClickMyShipItem(UIMyShipListItem& row) {
    const ShipData& entry = *row.ShipData();
    // The buy-a-dock row leaves the selection as it was and hands over to the purchase. This is
    // tested before TableIdx, which would otherwise treat the row as an empty dock.
    if (row.MyShipState() == MyShipState::AddSlot) {
        return UIShip::OnClickAddDock(row);
    }
    // A free dock clears the selection, and RefreshShipInfo then draws the empty panel, whose
    // command button leads to the shop tab.
    if (entry.TableIdx == 0) {
        targetShipData = nullptr;
    } else {
        targetShipData = ShipManager::Instance().GetShipData(entry.Idx);
        if (entry.bNew) {
            row.set_NewIcon(false);
            Screen().RefreshNewIcon();
        }
    }
    RefreshShipInfo();
    RefreshItemCursor();
}

// Reads shipDataList as it stands, so the list must already contain the new ship. When nothing is
// being built the present selection stays.
void UIShipContentManagement::SetInBuildShipData() {
    const auto found = std::ranges::find_if(shipDataList.rbegin(), shipDataList.rend(), [](const ShipDataPtr& ship) {
        return ship->TableIdx != 0 && ship->TimeKind == TimeKind::InBuild;
    });
    if (found == shipDataList.rend())
        return;
    targetShipData = *found;
    RefreshShipInfo();
    RefreshItemCursor();
}

// Prefers to go through the row's tap handler, because that also clears the row's new mark. Only
// rows in view are considered; the fallback selects by Idx and leaves the mark alone.
void UIShipContentManagement::RefreshBuildShipInfo() {
    const ShipDataPtr building = ShipManager::Instance().GetBuildShipData();
    if (!building)
        return;
    bool tapped = false;
    for (UIMyShipListItem* row : ScrollShip->Rows<UIMyShipListItem>()) {
        if (row->IsView() && row->ShipData()->TableIdx > 0 && row->ShipData()->Idx == building->Idx) {
            OnClickMyShipItem(*row);
            tapped = true;
        }
    }
    // Below the list's fold its row is not made yet, and the build is shown all the same.
    if (!tapped)
        Reselect(building->Idx);
}

// Hides every group first and then shows those of the ship's state, so nothing is left over from
// the ship shown before. isUpdate is cleared in the same way, and only an unfinished voyage or
// build sets it again.
void UIShipContentManagement::RefreshShipInfo() {
    for (Node* group : {&*ObjBuildShipPlace, &*TxtEmpty, &*ObjTargetShip, &*ObjTargetShipInfo,
                        &ImgTargetShip->GetNode(), &*ObjTradeShip, &*ObjTradeShipInfo, &*ObjBuildInfo})
        group->SetActive(false);
    objNoShip->SetActive(myShipCnt == 0);
    isUpdate = false;

    if (!targetShipData || !targetShipData->ShipTableData) {
        ObjTargetShip->SetActive(true);
        TxtEmpty->SetActive(true);
        objBtnCommand->SetActive(false);
        TxtShipName->SetText("");
        TxtCommand->SetText(TextData::GetText(TextCategory::Ship, 18));
        return;
    }
    const ShipData& ship = *targetShipData;
    const ShipTableData& row = *ship.ShipTableData;
    myShipState = MyShipState::AnyState;
    if (ship.TimeKind == TimeKind::Wait) {
        myShipState = ship.Idx > UserDataManager::Instance().GetUserGoods(GoodsType::PortOpenSlot)->Cnt
                          ? MyShipState::AddSlot
                      : ship.TableIdx != 0 ? MyShipState::Management
                                           : MyShipState::AnyState;
    }
    objBtnCommand->SetActive(false);

    switch (ship.TimeKind) {
    case TimeKind::InProgress:
        // A voyage whose time is up is drawn like a waiting ship, without a countdown, though
        // TimeKind is still InProgress and the ship's commands stay hidden.
        if (ship.TimeKindComplete()) {
            RefreshWaitInfo();
        } else {
            isUpdate = true;
            totalSec = (ship.KindEndTime - ship.KindStartTime).TotalSeconds();
            ObjTradeShip->SetActive(true);
            ObjTradeShipInfo->SetActive(true);
            // A voyage halted by a battle cannot be finished early from here, so its button is
            // hidden.
            BtnImmediateComplete->GetNode().SetActive(!ship.CheckBattle());
            TxtCommand->SetText(TextData::GetText(TextCategory::Ship, 20));
            TxtTradeTitle->SetText(TextData::GetText(TextCategory::Ship, 46));
            ShowPicture(*ImgTradeShip, row, PictureSize);
            const auto cargo = ShipManager::Instance().GetShipItemList(ship.Idx, ship.TradePortIdx);
            TxtExpectedEarnings->SetText(Format(TextData::CommaFormat, TradeManager::Instance().GetTradeProceed(
                                                                           cargo, ship.TradePortIdx, ship.QuotedPer)));
            // The price comes before the timer, because UpdateTimer reads the next price row that
            // this call stores.
            RefreshImmediateCompletePrice();
            UpdateTimer();
        }
        TxtShipName->SetText(ship.GetPrefixShipName(true, true));
        break;
    case TimeKind::InBuild:
        ObjBuildShipPlace->SetActive(true);
        ObjBuildInfo->SetActive(true);
        ShowPicture(*ImgBuildShip, row, 0);
        TxtShipName->SetText(row.GetShipName());
        TxtLoadageValue->SetText(std::to_string(row.MaxLoad));
        // The table holds hundredths: a Speed of 250 is shown as 2.5.
        TxtSpeedValue->SetText(Format("{0:0.0}", static_cast<float>(row.Speed) * 0.01f));
        // From here isUpdate also means that the build is unfinished, so the finish-now and
        // receive buttons are never shown together.
        isUpdate = !ship.TimeKindComplete();
        BtnBuildImmediateComplete->GetNode().SetActive(isUpdate);
        BtnReceive->GetNode().SetActive(!isUpdate);
        TxtCommand->SetText(TextData::GetText(TextCategory::Ship, 22));
        // A finished build gets a full bar and leaves before the timer is touched. UpdateTimer
        // depends on this: it calls RefreshShipInfo on completion, and another UpdateTimer from
        // here would recurse without end.
        if (!isUpdate) {
            TxtBuildTime->SetText(TextData::GetText(TextCategory::Common, 48));
            ImgBuildTime->SetValue(1);
            return;
        }
        TxtBuildTime->SetText(TimeManager::GetTimeText2(ship.KindEndTime - TimeManager::Now()));
        totalSec = (ship.KindEndTime - ship.KindStartTime).TotalSeconds();
        RefreshImmediateCompletePrice();
        UpdateTimer();
        break;
    default:
        // The four ship commands appear for a waiting ship in the Management state only.
        objBtnCommand->SetActive(myShipState == MyShipState::Management);
        RefreshWaitInfo();
        if (myShipState == MyShipState::Management)
            RefreshShipName();
        else
            TxtShipName->SetText(myShipState == MyShipState::AnyState ? "..." : "");
        break;
    }
}

// Draws the selected ship at rest. It also serves as the redraw after a rename, and it reads
// targetShipData without a null test, so a ship has to be selected.
void UIShipContentManagement::RefreshWaitInfo() {
    isUpdate = false;
    ObjTargetShip->SetActive(true);
    ObjTargetShipInfo->SetActive(true);
    ImgTargetShip->GetNode().SetActive(true);
    if (!targetShipData->ShipTableData)
        return;
    const ShipData& ship = *targetShipData;
    ShowPicture(*ImgTargetShip, *ship.ShipTableData, PictureSize);
    TxtCommand->SetText(TextData::GetText(TextCategory::Ship, 19));
    RefreshShipName();
    // The divisor is at least 1, so a table row with a durability of 0 cannot cause a division by
    // zero. A ship with 30 of 120 fills a quarter of the bar.
    ImgDurability->SetValue(static_cast<float>(ship.Durability) /
                            static_cast<float>(std::max(ship.ShipTableData->Durability, 1)));
    const auto lines = ship_lists::InfoLines(ship);
    for (int i = 0; i < TxtInfoList.Count(); ++i) {
        // The line's parent is hidden and not just its text, so that an empty line leaves nothing
        // of its row on screen.
        TxtInfoList[i]->GetNode().Parent()->SetActive(!lines.at(i).empty());
        TxtInfoList[i]->SetText(lines.at(i));
    }
}

void UIShipContentManagement::RefreshShipName() {
    TxtShipName->SetText(targetShipData->GetPrefixShipName(true, true));
}

// Stores the quote's current and next rows together with the price. UpdateTimer watches the next
// row to know when to ask again, and the build's finish-now button pays by the current one. The
// price goes to the voyage's or the build's label by TimeKind.
void UIShipContentManagement::RefreshImmediateCompletePrice() {
    const ShipData& ship = *targetShipData;
    const ImmediateCompleteQuote quote = ship.GetImmediateCompleteQuote();
    targetImmediateCompleteTableData = quote.Row;
    nextImmediateCompleteTableData = quote.NextRow;
    immediateCompletePrice = quote.Price;
    Text& price = ship.TimeKind == TimeKind::InProgress ? *TxtImmediateCompletePrice : *TxtBuildImmediateCompletePrice;
    price.SetText(std::to_string(immediateCompletePrice));
}

void UIShipContentManagement::LateUpdate() {
    ScrollShip->Refresh();
    if (targetShipData && isUpdate)
        UpdateTimer();
}

// Moves the bar and the remaining time of the selected ship. For a job of 600 seconds, 150 elapsed
// seconds give a share of 0.25; a job without a length counts as complete, which avoids dividing
// by zero.
void UIShipContentManagement::UpdateTimer() {
    const ShipData& ship = *targetShipData;
    const DateTime now = TimeManager::Now();
    const double elapsed = (now - ship.KindStartTime).TotalSeconds();
    TimeSpan remaining = ship.KindEndTime - now;
    const double share = totalSec > 0 ? elapsed / totalSec : 1;
    if (ship.TimeKind == TimeKind::InProgress) {
        if (ship.CheckBattle()) {
            // The voyage stands still at its battle point until the battle is over.
            TradeTimeGuage->SetValue(ship.BattleTimePer / 100);
            // The clock is left out here: with 600 seconds in all and a battle point of 40, the
            // time shown stays at 360 seconds however long the battle lasts.
            remaining = TimeSpan::FromSeconds((ship.KindEndTime - ship.KindStartTime).TotalSeconds() *
                                              (100 - ship.BattleTimePer) / 100);
        } else {
            TradeTimeGuage->SetValue(static_cast<float>(share));
        }
        TxtTradeTime->SetText(TimeManager::GetTimeText(remaining, false));
    } else {
        ImgBuildTime->SetValue(static_cast<float>(share));
        TxtBuildTime->SetText(TimeManager::GetTimeText2(remaining));
    }
    // Asks for a new price only when the remaining minutes drop below the next row's limit, not on
    // every frame. With a next row at 30 minutes, the price is renewed once less than 30 remain.
    if (nextImmediateCompleteTableData && nextImmediateCompleteTableData->CompleteTime > remaining.TotalMinutes())
        RefreshImmediateCompletePrice();
    if (ship.TimeKindComplete()) {
        // Stopped before the redraw, which takes the finished branch and shows the waiting panel
        // or the receive button.
        isUpdate = false;
        TxtTradeTime->SetText(TextData::GetText(TextCategory::Common, 48));
        RefreshShipInfo();
    }
}

// One button with a meaning for each state: the shop without a ship, the trade map during a
// voyage, this tab again during a build, and the warehouse for a waiting ship. A voyage that has
// ended only gets a message.
void UIShipContentManagement::OnClickCommand() {
    if (!targetShipData || !targetShipData->ShipTableData)
        return Screen().SetTab(ShipTab::Shop);
    const ShipDataPtr ship = targetShipData;
    switch (ship->TimeKind) {
    case TimeKind::InProgress:
        if (ship->TimeKindComplete())
            return PopupNormal::Tell(TextData::GetText(TextCategory::Trade, 14));
        UIManager::Instance().OpenUI<UITradeMap>(UIManager::Hash("path", UITradeMap::Folder));
        if (UITradeMap* map = UITradeMap::Instance())
            map->RefreshTradeRoot(ship);
        return;
    case TimeKind::InBuild:
        return Screen().SetTab(ShipTab::Management);
    default:
        // Remembered before the warehouse opens, so that this page can select the same ship when
        // it shows again.
        Screen().SelectShipIndex = ship->Idx;
        UIManager::Instance().OpenUI<UIWarehouse>(UIManager::Hash("path", UIShip::Folder, "targetShipData", ship));
        return;
    }
}

void UIShipContentManagement::OnClickShipCommand(ShipCommand command) {
    if (!targetShipData || !targetShipData->ShipTableData)
        return;
    const ShipDataPtr ship = targetShipData;
    const int idx = ship->Idx;
    switch (command) {
    case ShipCommand::ChangeName:
        return UIMyShipListItem::ChangeName(ship, WhileAlive([this] { RefreshMyShipList(), RefreshWaitInfo(); }));
    case ShipCommand::Repair:
        // The player may have chosen another ship by the reply, which stays chosen.
        return UIMyShipListItem::Repair(ship, WhileAlive([this, idx] {
                                            // Read before the refresh, because that runs Init,
                                            // which may change the selection. If ship 5 was
                                            // repaired and the player has since tapped ship 7, 7
                                            // stays selected; with nothing selected, the repaired
                                            // ship is.
                                            const int shown = targetShipData ? targetShipData->Idx : idx;
                                            Screen().Refresh();
                                            Reselect(shown);
                                        }));
    case ShipCommand::Upgrade:
        Screen().SelectShipIndex = idx;
        return UIMyShipListItem::Upgrade(ship);
    case ShipCommand::Sell:
        return UIMyShipListItem::SellShip(ship, WhileAlive([] { Screen().Refresh(); }));
    default:
        return;
    }
}

// Checks that the player can pay before asking. The Idx is taken now, so the ship that was asked
// about is the one finished, whatever is selected when the answer comes.
void UIShipContentManagement::AskImmediateComplete(const ImmediateCompleteTableData& row,
                                                   std::function<void(const Json&)> received) {
    const ItemData& price = row.BuyItem;
    if (!UserDataManager::Instance().CheckUserGoods(price.Goods(), price.Cnt))
        return;
    const int idx = targetShipData->Idx;
    PopupNormal::Ask(Format(TextData::GetText(TextCategory::Common, 66), price.ItemName(), price.Cnt),
                     [idx, received](PopupResult result, const std::any&) {
                         if (result == PopupResult::Yes)
                             NetManager::Instance().SetCmpItem(static_cast<int>(ItemType::Ships), idx, received);
                     });
}

void UIShipContentManagement::OnClickImmediateComplete() {
    if (!targetShipData)
        return;
    // Looks the price row up by the minutes left at the tap instead of using the row stored for
    // the label.
    const auto row = TableDataManager::Instance().GetImmediateCompleteTableData(
        (targetShipData->KindEndTime - TimeManager::Now()).TotalMinutes());
    if (!row)
        return;
    const int idx = targetShipData->Idx;
    AskImmediateComplete(*row, KeepAlive([this, idx](const Json& reply) {
        // The reply is applied before IsAlive is asked, so the player's data is updated even when
        // the page has gone; only the redraw needs the page.
        UserDataManager::Instance().RecvServerData(reply);
        if (IsAlive()) {
            Init(idx);
            Screen().RefreshUserGoods();
        }
    }));
}

// Pays by the row that RefreshImmediateCompletePrice stored last, and does nothing when there is
// none.
void UIShipContentManagement::OnClickBuildImmediateComplete() {
    if (!targetShipData || !targetImmediateCompleteTableData)
        return;
    const int idx = targetShipData->Idx;
    AskImmediateComplete(*targetImmediateCompleteTableData, KeepAlive([this, idx](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        if (IsAlive()) {
            RefreshMyShipList();
            Reselect(idx);
            Screen().RefreshUserGoods();
        }
    }));
}

void UIShipContentManagement::OnClickReceive() {
    if (!targetShipData)
        return;
    const int selected = targetShipData->Idx;
    // Both outcomes of the reply share this redraw. The list is rebuilt before the selection, so
    // the received ship's row already shows its new state when it is highlighted.
    const std::function<void()> redraw = WhileAlive([this, selected] {
        RefreshMyShipList();
        Reselect(selected);
    });
    NetManager::Instance().ShipTmCpt(selected, [redraw](const Json& reply) {
        const ShipDataPtr ship = ShipManager::Instance().GetRewardShipData(reply);
        // A reply without a ship still counts: it is applied, and only the presentation is left out.
        if (!ship) {
            UserDataManager::Instance().RecvServerData(reply);
            return redraw();
        }
        PopupCreateShipComplete::Present(ship, reply, redraw);
        SocketManager::Instance().CheckItemNotice(ItemType::Ships, ship->Idx, ship->TableIdx, ship->ShipLukIdx);
    });
}

} // namespace game
