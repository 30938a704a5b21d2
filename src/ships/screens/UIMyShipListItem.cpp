/*
 * Draws one row of a ship list and runs the commands on its ship. Filling a row first settles its
 * state from the slot position, the slot counts and the ship's type, and that state picks the
 * content node and texts which the second step writes to. A command button taps the row first,
 * then opens a popup. For renaming, repairing and selling, a Yes sends the request, and the reply
 * is stored in the user data before the caller's callback redraws anything.
 */
#include "ships/screens/UIMyShipListItem.h"

#include "core/Define.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "ships/ShipManager.h"
#include "ships/popups/PopupShipName.h"
#include "ships/popups/PopupShipUpgrade.h"
#include "ships/screens/UIShip.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

void Apply(const Json& reply) {
    UserDataManager::Instance().RecvServerData(reply);
}

void RefreshShipScreen() {
    // The reply can arrive after the screen has closed, so the instance is looked up at that
    // moment and may be null.
    if (UIShip* screen = UIShip::Instance())
        screen->Refresh();
}

std::int64_t Goods(GoodsType goods) {
    return UserDataManager::Instance().GetUserGoods(goods)->Cnt;
}

} // namespace

REGISTER_COMPONENT(UIMyShipListItem);

void UIMyShipListItem::OnCreate() {
    BtnItem->AddOnPointClick([this] { OnClickItem(); });
    BtnChangeName->AddOnPointClick([this] {
        // This callback reaches back into the row itself, so it is wrapped in WhileAlive. Repair
        // and sale refresh the whole screen through its instance and need no row.
        RunCommand([this](const ShipDataPtr& ship) { ChangeName(ship, WhileAlive([this] { RefreshShipName(); })); });
    });
    BtnRepair->AddOnPointClick(
        [this] { RunCommand([](const ShipDataPtr& ship) { Repair(ship, RefreshShipScreen); }); });
    BtnUpgrade->AddOnPointClick([this] { RunCommand(Upgrade); });
    BtnSellShip->AddOnPointClick(
        [this] { RunCommand([](const ShipDataPtr& ship) { SellShip(ship, RefreshShipScreen); }); });
    IsInit = true;
}

void UIMyShipListItem::Init(int dataIdx, ShipDataPtr shipData, Action action) {
    SetActive(true);
    shipData_ = std::move(shipData);
    onClick = std::move(action);
    set_NewIcon(shipData_->bNew);
    // Slot positions count from 1, while the list index counts from 0. This call must precede
    // ShowShip, which uses the state and content index set here.
    ShowState(dataIdx + 1);
    ShowShip();
}

void UIMyShipListItem::ShowState(int position) {
    const game::ShipData& ship = *shipData_;
    const ShipManager& fleet = ShipManager::Instance();
    if (ship.bStorage) {
        // Taking the larger count keeps a held ship from being drawn as the row to buy. With 10
        // slots and 12 ships held, position 12 still shows its ship and 13 becomes the row to buy.
        const int limit = std::max(fleet.ShipStorageCnt(), fleet.GetShipStorageHaveCnt());
        isLock_ = position > limit && position > Define::ShipStorageSlotMax;
        myShipState_ = position > limit     ? MyShipState::AddSlot
                       : ship.TableIdx != 0 ? MyShipState::Management
                                            : MyShipState::EmptySlot;
    } else {
        const std::int64_t docks = Goods(GoodsType::PortOpenSlot);
        const int allowed =
            TableDataManager::Instance().GetPortOpenSlotMax(static_cast<int>(Goods(GoodsType::DevLevel)));
        // A dock is locked when it is neither owned nor allowed at the current level. With 3 docks
        // and 5 allowed, position 4 can be bought; with 3 allowed, it is locked.
        isLock_ = position > docks && position > allowed;
        myShipState_ = position > docks     ? MyShipState::AddSlot
                       : ship.TableIdx != 0 ? MyShipState::Management
                                            : MyShipState::EmptySlot;
    }
    contentIndex = static_cast<int>(myShipState_);
    // The content nodes follow the order of the state enum, and so do the title and message texts,
    // which are indexed by the same number.
    for (int i = 0; i < ContentList.Count(); ++i)
        ContentList[i]->SetActive(i == contentIndex);
    ImgIconBg->SetActive(myShipState_ != MyShipState::AddSlot);
    ImgIcon->GetNode().SetActive(true);
    // The badge starts hidden on each fill; ShowShip brings it back for a ship that has lucky
    // upgrades.
    ObjTotalLukCnt->SetActive(false);
    // Only a ship idle at a dock, in a list that selects it, takes commands: a stored ship has commands of its own.
    objCommands->SetActive(commandsEnabled_ && myShipState_ == MyShipState::Management && !ship.bStorage &&
                           ship.TimeKind == TimeKind::Wait && onClick);

    if (myShipState_ == MyShipState::AddSlot) {
        ImgLock->SetActive(isLock_);
        TxtTitleList[contentIndex]->SetText(TextData::GetText(TextCategory::Ship, ship.bStorage ? 117 : 67));
        ImgIcon->SetSprite(
            ResourceManager::Instance().GetSprite(AtlasName::UI_New, isLock_ ? "icon_lock" : "btn_plus"));
        ImgIcon->SetNativeSize();
        Util::ResizeImage(*ImgIcon, 88, 88);
        TxtOpenDevLevel->GetNode().SetActive(isLock_ && !ship.bStorage);
        if (isLock_ && !ship.bStorage) {
            const int level = TableDataManager::Instance().GetPortOpelDevLevel(position);
            TxtOpenDevLevel->SetText(TextData::GetItemTypeText(ItemType::DevLvNm, level));
        }
    }
}

void UIMyShipListItem::ShowShip() {
    const game::ShipData& ship = *shipData_;
    Text& title = *TxtTitleList[contentIndex];
    Text& message = *TxtMsgList[contentIndex];
    if (myShipState_ == MyShipState::AddSlot)
        return;
    // The timer is tested before the state, because a ship that is sailing or being built also has
    // a type and would otherwise be drawn as a docked one.
    if (ship.TimeKind == TimeKind::InProgress && ship.ShipTableData) {
        title.SetText(ship.GetPrefixShipName(true, true));
        // A battle takes precedence over a finished voyage, and a finished voyage reads the same
        // text, 23, as a ship idle at a dock.
        message.SetText(TextData::GetText(TextCategory::Ship, ship.CheckBattle()        ? 102
                                                              : ship.TimeKindComplete() ? 23
                                                                                        : 46));
        m_StateBackImg->Color = Define::ColorshipSailing;
        ShowPicture();
        ShowLuckBadge();
    } else if (ship.TimeKind == TimeKind::InBuild && ship.ShipTableData) {
        title.SetText(ship.ShipTableData->GetShipName());
        message.SetText(TextData::GetText(TextCategory::Ship, 22));
        ShowPicture();
    } else if (myShipState_ == MyShipState::Management) {
        RefreshShipName();
        message.SetText(TextData::GetText(TextCategory::Ship, ship.bStorage ? 108 : 23));
        m_StateBackImg->Color = ship.bStorage ? Define::ColorShipStorage : Define::ColorShipManagement;
        ShowPicture();
        ShowLuckBadge();
    } else if (myShipState_ == MyShipState::EmptySlot) {
        title.SetText("...");
        message.SetText(TextData::GetText(TextCategory::Ship, 21));
        ImgIcon->GetNode().SetActive(false);
    }
}

void UIMyShipListItem::ShowPicture() {
    if (!shipData_->ShipTableData)
        return;
    // The picture is fitted to a square 20 smaller than the size set for the ship's type, so a
    // size of 120 gives a side of 100.
    const float side = Define::GetShipTradePos(shipData_->ShipTableData->Idx).Size - 20;
    ImgIcon->SetSprite(shipData_->ShipTableData->GetShipSprite());
    ImgIcon->SetNativeSize();
    Util::ResizeImage(*ImgIcon, side, side, true);
}

void UIMyShipListItem::ShowLuckBadge() {
    const int lucky = ShipManager::Instance()
                          .GetShipLukOptionData(shipData_->Idx, shipData_->bStorage)
                          ->GetLukCnt(ShipUpgradeOptionType::Max);
    ObjTotalLukCnt->SetActive(lucky >= 1);
    if (lucky >= 1)
        TxtTotalLukCnt->SetText(Format("+{0}", lucky));
}

void UIMyShipListItem::RefreshShipName() {
    TxtTitleList[contentIndex]->SetText(shipData_->GetPrefixShipName(true, true));
}

void UIMyShipListItem::SetSelect(bool selected) {
    ImgSelect->SetActive(selected);
}

void UIMyShipListItem::set_NewIcon(bool isNew) {
    // The flag is written back to the ship, so clearing the icon also clears the mark that the
    // next fill of a row reads.
    if (shipData_)
        shipData_->bNew = isNew;
    m_NewIcon->SetActive(isNew);
}

void UIMyShipListItem::OnClickItem() {
    // A copy is called, because the action may refill this row and replace onClick while it is
    // still running.
    if (const Action action = onClick)
        action(*this);
}

// The tap comes first so that the list has selected the ship before its popup opens. A free slot,
// whose type index is 0, gets the tap but no command.
void UIMyShipListItem::RunCommand(const std::function<void(const ShipDataPtr&)>& command) {
    OnClickItem();
    if (shipData_ && shipData_->TableIdx != 0)
        command(shipData_);
}

void UIMyShipListItem::ChangeName(const ShipDataPtr& ship, std::function<void()> done) {
    // The callback holds the ship by shared pointer, so the ship outlives a list rebuild while the
    // popup waits for its answer.
    PopupData data(PopupType::Two, "", [ship, done](PopupResult result, const std::any& name) {
        if (result != PopupResult::Yes)
            return;
        NetManager::Instance().ShipName(ship->Idx, Attached<std::string>(name), [done](const Json& reply) {
            // The reply is stored before done runs, so that a redraw in done reads the new data.
            Apply(reply);
            done();
        });
    });
    data.PopupObject = ship;
    PopupManager::Instance().Open<PopupShipName>(std::move(data));
}

void UIMyShipListItem::Repair(const ShipDataPtr& ship, std::function<void()> done) {
    PopupData data(PopupType::Two, "", [ship, done](PopupResult result, const std::any& goods) {
        if (result != PopupResult::Yes)
            return;
        // The popup's answer carries the chosen goods as an int, which goes to the server with the
        // ship's index.
        NetManager::Instance().ShipRepair(ship->Idx, Attached<int>(goods), [done](const Json& reply) {
            Apply(reply);
            done();
        });
    });
    data.PopupObject = ship;
    data.SetBtnNoText(TextData::GetText(TextCategory::Common, 32));
    ShipManager::Instance().ShipRepair(ship, std::move(data));
}

void UIMyShipListItem::Upgrade(const ShipDataPtr& ship) {
    PopupData data;
    // This popup takes the ship's index, not the ship pointer that the rename and repair popups
    // get. No callback is passed, as the popup handles its own upgrades.
    data.PopupObject = ship->Idx;
    data.IsTween = true;
    PopupManager::Instance().Open<PopupShipUpgrade>(std::move(data));
}

std::string UIMyShipListItem::SellQuestion(const game::ShipData& ship) {
    // A ship without a table row is quoted at a price of 0.
    const std::int64_t price = ship.ShipTableData ? ship.ShipTableData->SellPrice() : 0;
    // Text 37 is itself a pattern that takes the ship's name, so it is formatted before it joins
    // the price and the bracketed note as three lines.
    return Format("{0}\n{1}\n{2}",
                  Format(TextData::GetText(TextCategory::Ship, 37), ship.GetPrefixShipName(true, true)),
                  Format("{0} : {1} {2}", TextData::GetText(TextCategory::Ship, 38), price,
                         TextData::GetItemTypeText(ItemType::UserGoods, static_cast<int>(GoodsType::Gold))),
                  Format("({0})", TextData::GetText(TextCategory::Ship, 39)));
}

void UIMyShipListItem::SellShip(const ShipDataPtr& ship, std::function<void()> done) {
    // The check runs before the question, so a refused sale opens no question and sends nothing.
    if (!ShipManager::Instance().CheckRemoveShip())
        return;
    PopupNormal::Ask(SellQuestion(*ship), [ship, done](PopupResult result, const std::any&) {
        if (result != PopupResult::Yes)
            return;
        NetManager::Instance().ShipRemove(ship->Idx, [done](const Json& reply) {
            Apply(reply);
            done();
            SoundManager::Instance().Play(SoundKind::Sfx, SoundName::pay);
        });
    });
}

} // namespace game
