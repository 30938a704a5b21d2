#pragma once

#include "ships/ShipData.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// What a row of the ship lists shows: the buy-a-slot row, a free slot, or a ship.
NAMED_ENUM(MyShipState, AddSlot, EmptySlot, AnyState, Management, Max);

/// A row of the ship lists: of the docks, of the storage, and of the storage question. Its position in the list, the
/// ship's timer and whether it is stored decide what it shows. Its buttons rename, repair, upgrade and sell its ship.
class UIMyShipListItem : public ListItem {
public:
    using Action = std::function<void(UIMyShipListItem&)>;

    /// Shows the list's entry at that index; a tap then runs the action, when there is one.
    void Init(int dataIdx, ShipDataPtr shipData, Action onClick);
    void RefreshShipName();
    void SetSelect(bool selected);
    void OnClickItem();
    void set_NewIcon(bool isNew);
    /// A list whose tap does more than select the row's ship keeps the row's commands hidden, since each command taps
    /// the row first.
    void EnableCommands(bool enabled) { commandsEnabled_ = enabled; }

    const ShipDataPtr& ShipData() const { return shipData_; }
    game::MyShipState MyShipState() const { return myShipState_; }
    bool IsLock() const { return isLock_; }

    // The ship's commands, shared with the management page, which sends them for its own selection.

    /// Asks for a new name and sends it; `done` follows the reply.
    static void ChangeName(const ShipDataPtr& ship, std::function<void()> done);
    /// Offers the repair, and sends it; `done` follows the reply.
    static void Repair(const ShipDataPtr& ship, std::function<void()> done);
    static void Upgrade(const ShipDataPtr& ship);
    /// Refuses the last ship at the docks, else asks with the price, and sells; `done` follows the reply.
    static void SellShip(const ShipDataPtr& ship, std::function<void()> done);
    /// The question before a sale, quoting its price, docked or stored.
    static std::string SellQuestion(const game::ShipData& ship);

private:
    void OnCreate() override;
    void ShowState(int position);
    void ShowShip();
    void ShowPicture();
    void ShowLuckBadge();
    /// The commands act on the row's ship after the list has selected it.
    void RunCommand(const std::function<void(const ShipDataPtr&)>& command);

    ShipDataPtr shipData_;
    Action onClick;
    game::MyShipState myShipState_ = MyShipState::EmptySlot;
    int contentIndex = 0;
    bool isLock_ = false;
    bool commandsEnabled_ = true;

    Bound<Node> m_NewIcon{this, "NewIcon"};
    Bound<Image> m_StateBackImg{this, "StateBack"};
    Bound<CustomButton> BtnItem{this, "BtnItem"};
    BoundList<Node> ContentList{this, "Content"};
    BoundList<Text> TxtTitleList{this, "TxtTitle"};
    BoundList<Text> TxtMsgList{this, "TxtMsg"};
    Bound<Node> ImgSelect{this, "ImgSelect"};
    Bound<Node> ImgLock{this, "ImgLock"};
    Bound<Text> TxtOpenDevLevel{this, "TxtOpenDevLevel"};
    Bound<Node> ImgIconBg{this, "ImgIconBg"};
    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<Node> ObjTotalLukCnt{this, "ObjTotalLukCnt"};
    Bound<Text> TxtTotalLukCnt{this, "TxtTotalLukCnt"};
    Bound<Node> objCommands{this, "Commands"};
    Bound<CustomButton> BtnChangeName{this, "BtnRowRename"};
    Bound<CustomButton> BtnRepair{this, "BtnRowRepair"};
    Bound<CustomButton> BtnUpgrade{this, "BtnRowUpgrade"};
    Bound<CustomButton> BtnSellShip{this, "BtnRowSell"};
};

} // namespace game
