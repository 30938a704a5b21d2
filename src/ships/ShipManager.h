#pragma once

#include "core/Singleton.h"
#include "data/ItemData.h"
#include "ships/ShipData.h"
#include "ships/ShipLukOptionData.h"
#include "town/TimeKind.h"
#include "ui/PopupData.h"

namespace game {

class Port;
class Ship;
class ShipPriceTableData;

/// The store of the player's fleet: the ships at the docks and in storage, with their luck options, cargo and names;
/// the harbour's objects; and the ships that wait for a pirate battle.
class ShipManager : public Singleton<ShipManager> {
public:
    using Cargo = OrderedMap<int, ItemDataPtr>;

    void Init() override;
    void Release() override;

    // Replies.

    /// Applies one ship section; other keys are ignored.
    void RecvServerData(std::string_view key, const Json& section);
    /// Keeps the luck record of a stored ship, read from its storage record.
    void SetStorageShipLukOptionData(int idx, const Json& record);
    void RemoveShip(int idx);
    void RemoveStorageShip(int idx);
    /// Applies the reply's ship sections, and answers the ship that it has just delivered: the first docked ship of
    /// its "user_ships" without a timer, else the first stored ship of its "user_ship_storages", else none.
    ShipDataPtr GetRewardShipData(const Json& reply);
    /// Applies a whole reply once the creation popup has shown the ship it delivered, keeping the "new" mark that the
    /// popup set on that ship.
    void RecvRewardServerData(const Json& reply, const ShipDataPtr& received);

    // Lookups.

    ShipDataPtr GetShipData(int idx) const;
    ShipDataPtr GetStorageShipData(int idx) const;
    std::vector<ShipDataPtr> GetShipDataList() const;
    /// `Max` gives them all.
    std::vector<ShipDataPtr> GetShipDataList(TimeKind kind) const;
    std::vector<ShipDataPtr> GetStorageShipDataList() const;
    /// The ship being built, if any.
    ShipDataPtr GetBuildShipData() const;
    /// A fresh empty record, not kept, for a ship without one.
    ShipLukOptionDataPtr GetShipLukOptionData(int idx, bool bStorage) const;
    /// The player's own name for it, or "".
    std::string GetShipName(int idx, bool bStorage) const;
    /// Whether the trade features are open: a ship at the docks, or tutorial 6 passed.
    bool isPossiblePort() const;
    void ClearNew();
    bool isNewShip(bool bStorage) const;

    // Docks and storage slots.

    /// Docks owned minus docked ships; building and sailing ships hold their dock.
    int GetEmptyDockyardCnt() const;
    /// False when a dock is free. Else a popup says so, offering a dock when the development level allows one (its
    /// Yes runs `action`), and the answer is true.
    bool CheckEmptyDockyard(std::function<void()> action);
    /// The same, and false too while fewer ships are stored than storage can ever hold.
    bool CheckEmptyAll(std::function<void()> action);
    /// Opens the dock purchase, and buys one on its Yes; `action` follows the reply.
    void BuyShipPort(std::function<void()> action);
    /// The storage slots owned, never fewer than the free ones.
    int ShipStorageCnt() const;
    int GetShipStorageHaveCnt() const;
    int GetEmptyShipStorageCnt() const;
    /// Opens the storage slot purchase, and buys one on its Yes; `action` follows the reply.
    void BuyShipStorage(std::function<void()> action);

    // The fleet's rules. Each answers whether the command may be sent; if not, a popup has said why.

    /// A ship of that price row, from the shipyard; a full harbour offers a dock through `buyDock`.
    bool CheckMakeShip(const ShipPriceTableData& price, std::function<void()> buyDock);
    /// Idle, empty, a free storage slot, and not the last ship at the docks.
    bool CheckSetStorage(const ShipData& ship) const;
    /// Not the last ship at the docks.
    bool CheckRemoveShip() const;
    /// A stored ship back to a dock.
    bool CheckTakeStorageShip() const;
    /// A popup when the ship needs no repair; else the repair popup with the caller's data.
    void ShipRepair(const ShipDataPtr& ship, PopupData popupData);
    /// Asks whether a won ship that finds no free dock is to be sold for gold instead; `sell` runs on Yes.
    static void AskToSellWithoutDock(const ItemData& ship, std::function<void()> sell);

    // Cargo.

    /// The slots that hold something, in slot order; the entries are the store's own.
    std::vector<ItemDataPtr> GetShipItemList(int shipIdx) const;
    /// The cargo as a sale at that port splits it: the ship's own craze offer, the port's open craze count, the rest.
    std::vector<ItemDataPtr> GetShipItemList(int shipIdx, int portIdx) const;
    std::int64_t GetShipItemCnt(int shipIdx) const;
    /// A load (positive) or an unload (negative), ahead of the server's word.
    void UpdateUserShipItem(int shipIdx, int itemIdx, int itemCnt);

    // The harbour.

    /// Builds the docks of the land on show anew, and empties the list of waiting battles.
    void RefreshPort();
    /// Binds the ship objects to the ships of the town on show.
    void RefreshShip();
    /// Null when the template is missing.
    Ship* MakeShip(const ShipDataPtr& shipData, float scale);
    void set_NotiIconScale(Vec3 scale);
    /// The ship objects, by index.
    const OrderedMap<int, Handle<Ship>>& GetShipObjects() const { return shipDic; }
    const std::vector<Handle<Port>>& GetPortObjects() const { return portObjList; }

    // Pirate battles.

    void InitWaitBattleShip();
    void AddWaitBattleShip(const ShipDataPtr& shipData);
    void RemoveWaitBattleShip(const ShipDataPtr& shipData);
    /// Starts that ship's battle or, without one, the first waiting one's.
    void SetWaitBattleShip(const ShipDataPtr& target);

    /// The ships at the docks, by index.
    OrderedMap<int, ShipDataPtr> ShipDataDic;
    /// Ships whose voyage reached its battle point.
    OrderedMap<int, ShipDataPtr> WaitBattleShipDic;
    Handle<Ship> SelectShip;

private:
    void LateUpdate() override;

    void RecvShips(const Json& section);
    void RecvStorageShips(const Json& section);
    void RecvUpgrades(const Json& section);
    void RecvItems(const Json& section);
    static void RecvNames(const Json& section, OrderedMap<int, std::string>& names);
    void DestroyShipObject(int idx);
    void DestroyShipObjects();
    void DestroyPorts();
    /// Shows the popup of a full harbour.
    void OpenFullPopup(std::function<void()> action) const;

    std::vector<Handle<Port>> portObjList;
    OrderedMap<int, Handle<Ship>> shipDic;
    OrderedMap<int, ShipLukOptionDataPtr> shipLukOptionDataDic;
    OrderedMap<int, Cargo> shipItemDataDic;
    OrderedMap<int, std::string> shipNameDic;
    OrderedMap<int, std::string> storageShipNameDic;
    OrderedMap<int, ShipDataPtr> storageShipDataDic;
    OrderedMap<int, ShipLukOptionDataPtr> storageShipLukOptionDataDic;
    float m_fUpdateTime = 0;
};

} // namespace game
