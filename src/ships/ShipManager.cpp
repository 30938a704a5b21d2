/*
 * Turns the server's ship sections into tables keyed by ship index, and keeps the harbour's scene
 * objects in step with them. RecvServerData routes each section to its reader; docked and stored
 * ships live in separate tables, each with its own luck records and names. The objects in shipDic
 * are a second layer: at home they follow ShipDataDic, while on a visit they show the host's ships
 * and the player's records change without touching them. LateUpdate scans the docked ships for
 * voyages that reached a battle and feeds WaitBattleShipDic, from which SetWaitBattleShip starts a
 * fight.
 */
#include "ships/ShipManager.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/ResourceManager.h"
#include "data/UserData.h"
#include "data/UserDataManager.h"
#include "data/player/UserRecords.h"
#include "net/NetManager.h"
#include "shell/hud/UIHud.h"
#include "ships/Port.h"
#include "ships/Ship.h"
#include "ships/Shipyard.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/GridManager.h"
#include "ui/UIManager.h"
#include "voyage/BattleManager.h"
#include "voyage/CrazeTradeData.h"
#include "voyage/TradeManager.h"

namespace game {
namespace {

/// The scale of a ship object in the harbour.
constexpr float HarbourShipScale = 0.5f;

// True while the player's own town is on show, false on a visit to another user.
bool AtHome() {
    return UserDataManager::Instance().UserMode;
}

bool HarbourOnShow() {
    return GridManager::Instance().SelectLandKind == LandKind::Tessara;
}

// Member names of a section are indices written as text; wrapping the name in a Json lets the
// usual decoder turn it into an int.
int KeyOf(const std::string& name) {
    return JsonDecode::To<int>(Json(name));
}

void RefreshPirateButton() {
    if (UIHud* hud = UIManager::Instance().Hud)
        hud->RefreshPirateAppearance();
}

} // namespace

REGISTER_COMPONENT(ShipManager);

void ShipManager::Init() {
    Singleton::Init();
    RefreshPort();
}

// Objects are destroyed before the tables are cleared. Setting the timer back to 0 makes the next
// LateUpdate at home scan at once instead of waiting out an old interval.
void ShipManager::Release() {
    Singleton::Release();
    DestroyPorts();
    DestroyShipObjects();
    ShipDataDic.clear();
    shipLukOptionDataDic.clear();
    shipItemDataDic.clear();
    shipNameDic.clear();
    storageShipNameDic.clear();
    storageShipDataDic.clear();
    storageShipLukOptionDataDic.clear();
    WaitBattleShipDic.clear();
    SelectShip = nullptr;
    m_fUpdateTime = 0;
}

// Replies.

void ShipManager::RecvServerData(std::string_view key, const Json& section) {
    if (key == JsonKey::user_ships)
        RecvShips(section);
    else if (key == JsonKey::user_ship_upgrades)
        RecvUpgrades(section);
    else if (key == JsonKey::user_ship_items)
        RecvItems(section);
    else if (key == JsonKey::user_ship_names)
        RecvNames(section, shipNameDic);
    else if (key == JsonKey::user_ship_storages)
        RecvStorageShips(section);
    else if (key == JsonKey::user_ship_strg_names)
        RecvNames(section, storageShipNameDic);
}

// Each record replaces the stored ShipData with a new object, so pointers taken earlier keep the
// old state and must be looked up again by index. A record whose TableIdx is 0 means that the ship
// is gone: it is removed if held and otherwise skipped.
void ShipManager::RecvShips(const Json& section) {
    // On a visit the objects show the host's ships: the player's own records change, and nothing else.
    const bool ownHarbour = AtHome();
    for (const auto& [name, record] : section.Members()) {
        auto ship = std::make_shared<ShipData>(record, false);
        const bool held = ShipDataDic.contains(ship->Idx);
        if (ship->TableIdx == 0) {
            if (held)
                RemoveShip(ship->Idx);
            continue;
        }
        ShipDataDic[ship->Idx] = ship;
        if (!ownHarbour)
            continue;
        // An object left hidden at that berth, by a visit whose host had a ship there, serves the new ship.
        Ship* object = ValueOr(shipDic, ship->Idx);
        if (object) {
            // The object must be bound again even when the ship was already known, because its
            // record has just been replaced by a new one.
            object->Init(ship);
        } else {
            object = MakeShip(ship, HarbourShipScale);
            if (object)
                shipDic[ship->Idx] = object;
        }
        if (object)
            object->GetNode().SetActive(HarbourOnShow());
    }
    // Runs once after the whole section, since a build may have started, ended or vanished in any
    // of its records.
    if (Shipyard* shipyard = BuildingManager::Instance().Shipyard)
        shipyard->UpdateActiveState();
}

// Works on records only, as stored ships have no harbour object. A TableIdx of 0 removes a held
// ship together with its luck record and name; a ship not yet held is added only from TableIdx 1
// upwards.
void ShipManager::RecvStorageShips(const Json& section) {
    for (const auto& [name, record] : section.Members()) {
        auto ship = std::make_shared<ShipData>(record, true);
        if (storageShipDataDic.contains(ship->Idx)) {
            if (ship->TableIdx != 0)
                storageShipDataDic[ship->Idx] = ship;
            else
                RemoveStorageShip(ship->Idx);
        } else if (ship->TableIdx >= 1) {
            storageShipDataDic[ship->Idx] = ship;
        } else {
            // A storage record of a ship that is not held leaves no luck record behind.
            storageShipLukOptionDataDic.erase(ship->Idx);
        }
    }
}

void ShipManager::SetStorageShipLukOptionData(int idx, const Json& record) {
    storageShipLukOptionDataDic[idx] = std::make_shared<ShipLukOptionData>(record);
}

// The ship index comes from the member name here, not from the record as in RecvShips. The new
// record replaces the old one whole.
void ShipManager::RecvUpgrades(const Json& section) {
    for (const auto& [name, record] : section.Members())
        shipLukOptionDataDic[KeyOf(name)] = std::make_shared<ShipLukOptionData>(record);
}

// Sections are nested: ship index, then slot index, then the item. An existing slot is updated in
// place, so lists handed out earlier by GetShipItemList(shipIdx) see the new counts. Slots that
// the reply leaves out keep their content.
void ShipManager::RecvItems(const Json& section) {
    for (const auto& [shipName, slots] : section.Members()) {
        Cargo& cargo = shipItemDataDic[KeyOf(shipName)];
        for (const auto& [slotName, record] : slots.Members()) {
            ItemDataPtr& slot = cargo[KeyOf(slotName)];
            if (!slot)
                slot = std::make_shared<ItemData>();
            slot->UpdateRecvData(ItemType::Products, JsonDecode::To<int>(JsonKey::ItIdx, record),
                                 JsonDecode::To<std::int64_t>(JsonKey::ItNum, record));
        }
    }
}

void ShipManager::RecvNames(const Json& section, OrderedMap<int, std::string>& names) {
    for (const auto& [name, record] : section.Members())
        names[KeyOf(name)] = JsonDecode::To<std::string>(JsonKey::SpNm, record);
}

void ShipManager::RemoveShip(int idx) {
    ShipDataDic.erase(idx);
    // On a visit shipDic holds the host's objects, and the same index there may be another user's
    // ship, so the object is left alone.
    if (AtHome())
        DestroyShipObject(idx);
    shipLukOptionDataDic.erase(idx);
    shipNameDic.erase(idx);
    shipItemDataDic.erase(idx);
    WaitBattleShipDic.erase(idx);
}

void ShipManager::RemoveStorageShip(int idx) {
    storageShipDataDic.erase(idx);
    storageShipLukOptionDataDic.erase(idx);
    storageShipNameDic.erase(idx);
}

// The presence of "user_ships" decides the branch. If that section is there but holds no ship with
// KindSecTime 0, the answer is null and the storage section is neither applied nor searched.
ShipDataPtr ShipManager::GetRewardShipData(const Json& reply) {
    if (const Json* ships = reply.Find(JsonKey::user_ships)) {
        RecvServerData(JsonKey::user_ships, *ships);
        if (const Json* upgrades = reply.Find(JsonKey::user_ship_upgrades))
            RecvServerData(JsonKey::user_ship_upgrades, *upgrades);
        for (const auto& [name, record] : ships->Members()) {
            // The ship is read back from the store instead of built from the record, so the caller
            // shares the kept object, and a record that removed its ship is passed over as null.
            ShipDataPtr held = GetShipData(JsonDecode::To<int>(JsonKey::SpIdx, record));
            if (held && held->KindSecTime == 0)
                return held;
        }
        return nullptr;
    }
    if (const Json* stored = reply.Find(JsonKey::user_ship_storages)) {
        RecvServerData(JsonKey::user_ship_storages, *stored);
        for (const auto& [name, record] : stored->Members()) {
            if (ShipDataPtr held = GetStorageShipData(JsonDecode::To<int>(JsonKey::SpIdx, record)))
                return held;
        }
    }
    return nullptr;
}

// Applying the reply builds new ShipData objects, which would drop the mark set on `received`. It
// is therefore copied afterwards to the record now kept under the same index, in the table that
// `received` belonged to.
void ShipManager::RecvRewardServerData(const Json& reply, const ShipDataPtr& received) {
    UserDataManager::Instance().RecvServerData(reply);
    if (!received || !received->bNew)
        return;
    const ShipDataPtr now = received->bStorage ? GetStorageShipData(received->Idx) : GetShipData(received->Idx);
    if (now)
        now->bNew = true;
}

// Lookups.

ShipDataPtr ShipManager::GetShipData(int idx) const {
    return ValueOr(ShipDataDic, idx);
}

ShipDataPtr ShipManager::GetStorageShipData(int idx) const {
    return ValueOr(storageShipDataDic, idx);
}

std::vector<ShipDataPtr> ShipManager::GetShipDataList() const {
    return GetShipDataList(TimeKind::Max);
}

std::vector<ShipDataPtr> ShipManager::GetShipDataList(TimeKind kind) const {
    std::vector<ShipDataPtr> list;
    for (const auto& [idx, ship] : ShipDataDic) {
        if (kind == TimeKind::Max || ship->TimeKind == kind)
            list.push_back(ship);
    }
    return list;
}

std::vector<ShipDataPtr> ShipManager::GetStorageShipDataList() const {
    std::vector<ShipDataPtr> list;
    for (const auto& [idx, ship] : storageShipDataDic)
        list.push_back(ship);
    return list;
}

ShipDataPtr ShipManager::GetBuildShipData() const {
    for (const auto& [idx, ship] : ShipDataDic) {
        if (ship->TimeKind == TimeKind::InBuild)
            return ship;
    }
    return nullptr;
}

// Never null, so callers can ask for a value without a check. Changes made to the fallback record
// are lost, because it is not put in the table.
ShipLukOptionDataPtr ShipManager::GetShipLukOptionData(int idx, bool bStorage) const {
    const auto& table = bStorage ? storageShipLukOptionDataDic : shipLukOptionDataDic;
    ShipLukOptionDataPtr held = ValueOr(table, idx);
    return held ? held : std::make_shared<ShipLukOptionData>(idx);
}

std::string ShipManager::GetShipName(int idx, bool bStorage) const {
    return ValueOr(bStorage ? storageShipNameDic : shipNameDic, idx);
}

bool ShipManager::isPossiblePort() const {
    return !ShipDataDic.empty() || StoryManager::instance().Chk_BoolTutoBit(StoryManager::HarbourTutorial);
}

void ShipManager::ClearNew() {
    for (const auto& [idx, ship] : storageShipDataDic)
        ship->bNew = false;
    for (const auto& [idx, ship] : ShipDataDic)
        ship->bNew = false;
}

bool ShipManager::isNewShip(bool bStorage) const {
    const auto& table = bStorage ? storageShipDataDic : ShipDataDic;
    return std::ranges::any_of(table, [](const auto& entry) { return entry.second->bNew; });
}

// Cargo.

std::vector<ItemDataPtr> ShipManager::GetShipItemList(int shipIdx) const {
    // A slot that was emptied stays in the cargo with Idx 0, so both index and count are tested.
    std::vector<ItemDataPtr> list;
    if (const Cargo* cargo = FindValue(shipItemDataDic, shipIdx)) {
        for (const auto& [slot, item] : *cargo) {
            if (item->Idx > 0 && item->Cnt > 0)
                list.push_back(item);
        }
    }
    return list;
}

// Takes the filled slots one by one. If the ship's own craze offer names the item, that offer
// alone decides the split; only otherwise is the port's craze item considered, and a portIdx of 0
// or less means no port. With 10 aboard and a craze count of 4, the result is 4 marked as craze
// and 6 plain; with 3 aboard, all 3 are craze. Split entries are fresh objects, while untouched
// slots are the store's own.
std::vector<ItemDataPtr> ShipManager::GetShipItemList(int shipIdx, int portIdx) const {
    const auto& trade = TradeManager::Instance();
    const auto own = trade.GetUserCrazeTradeData(shipIdx);
    const auto port = portIdx > 0 ? trade.GetCrazeTradeData(portIdx) : nullptr;
    std::vector<ItemDataPtr> list;
    const auto add = [&list](const ItemData& like, std::int64_t count, bool craze) {
        list.push_back(std::make_shared<ItemData>(like.ItemType, like.Idx, count, craze));
    };
    for (const ItemDataPtr& slot : GetShipItemList(shipIdx)) {
        if (own && own->CrazeItemData.Idx == slot->Idx) {
            // The server binds no more than was aboard, but the offer never counts more than the slot holds.
            const std::int64_t bound = std::min(own->CrazeItemData.Cnt, slot->Cnt);
            add(own->CrazeItemData, bound, true);
            if (slot->Cnt > bound)
                add(*slot, slot->Cnt - bound, false);
        } else if (port && port->CrazeItemData.Idx > 0 && port->CrazeItemData.Idx == slot->Idx) {
            if (slot->Cnt < port->CrazeItemData.Cnt) {
                add(*slot, slot->Cnt, true);
            } else {
                add(*slot, port->CrazeItemData.Cnt, true);
                if (slot->Cnt > port->CrazeItemData.Cnt)
                    add(*slot, slot->Cnt - port->CrazeItemData.Cnt, false);
            }
        } else {
            list.push_back(slot);
        }
    }
    return list;
}

std::int64_t ShipManager::GetShipItemCnt(int shipIdx) const {
    std::int64_t total = 0;
    if (const Cargo* cargo = FindValue(shipItemDataDic, shipIdx)) {
        for (const auto& [slot, item] : *cargo)
            total += item->Cnt;
    }
    return total;
}

// Changes the local cargo by this preference: the slot that already holds the item, then the first
// empty slot, then a new slot. With item 7 x5 in slot 1 and slot 2 empty, loading 3 of item 9
// fills slot 2, and unloading 5 of item 7 leaves slot 1 empty for reuse.
void ShipManager::UpdateUserShipItem(int shipIdx, int itemIdx, int itemCnt) {
    Cargo& cargo = shipItemDataDic[shipIdx];
    if (cargo.empty()) {
        // Slots made here are numbered from 1.
        cargo[1] = std::make_shared<ItemData>(ItemType::Products, itemIdx, itemCnt);
        return;
    }
    ItemDataPtr firstEmpty;
    ItemDataPtr match;
    int nextKey = 1;
    for (const auto& [slot, item] : cargo) {
        if (!firstEmpty && item->Idx == 0)
            firstEmpty = item;
        else if (!match && item->Idx == itemIdx)
            match = item;
        // Ends as one past the last slot visited, which is the key of a new slot if neither a
        // match nor an empty one turns up.
        nextKey = slot + 1;
    }
    if (match) {
        match->Cnt += itemCnt;
        // Idx 0 is what marks a slot as empty for the search above and for GetShipItemList.
        if (match->Cnt == 0)
            match->Idx = 0;
    } else if (firstEmpty) {
        firstEmpty->Idx = itemIdx;
        firstEmpty->Cnt = itemCnt;
    } else {
        cargo[nextKey] = std::make_shared<ItemData>(ItemType::Products, itemIdx, itemCnt);
    }
}

// The harbour.

void ShipManager::DestroyPorts() {
    for (Port* port : portObjList) {
        if (port)
            port->GetNode().Destroy();
    }
    portObjList.clear();
}

// The waiting list and the old docks go before the land is checked, so neither survives a move to
// a land without a harbour. At home the list fills again from the next scan in LateUpdate.
void ShipManager::RefreshPort() {
    InitWaitBattleShip();
    DestroyPorts();
    if (!HarbourOnShow())
        return;
    auto& user = UserDataManager::Instance();
    // Null at home, and also when no visited user's data is loaded; the player's own dock count is
    // used then.
    UserData* host = user.UserMode ? nullptr : user.OtherUserData.get();
    const std::int64_t docks =
        (host ? host->GetUserGoods(GoodsType::PortOpenSlot) : user.GetUserGoods(GoodsType::PortOpenSlot))->Cnt;
    // Up to 5 open docks are drawn with one port object, and 6 or more with two.
    const int count = docks > 5 ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        auto* port = ResourceManager::Instance().LoadPrefabs<Port>(PrefabsType::Object, &GetNode(), "Ship");
        if (!port)
            return;
        portObjList.emplace_back(port);
        port->SetPortData(i);
    }
}

// The selection is dropped first, so SelectShip does not go on pointing at an object about to be
// destroyed.
void ShipManager::DestroyShipObject(int idx) {
    const auto found = shipDic.find(idx);
    if (found == shipDic.end())
        return;
    if (Ship* ship = found->second) {
        if (SelectShip.Get() == ship)
            SelectShip = nullptr;
        ship->ReleaseObj();
        ship->GetNode().Destroy();
    }
    shipDic.erase(found);
}

void ShipManager::DestroyShipObjects() {
    for (const auto& [idx, ship] : shipDic) {
        if (ship) {
            ship->ReleaseObj();
            ship->GetNode().Destroy();
        }
    }
    shipDic.clear();
}

// Hides every object first, then shows those that the current town needs. On a visit the objects
// are rebuilt from the host's records. At home an object is reused when its index matches a docked
// ship, and one without a match, such as a host's ship after a visit, stays hidden in shipDic.
void ShipManager::RefreshShip() {
    for (const auto& [idx, ship] : shipDic) {
        if (ship) {
            ship->ReleaseObj();
            ship->GetNode().SetActive(false);
        }
    }
    if (!HarbourOnShow())
        return;
    auto& user = UserDataManager::Instance();
    UserData* host = user.UserMode ? nullptr : user.OtherUserData.get();
    if (host) {
        DestroyShipObjects();
        for (const auto& [idx, record] : host->ShipDataDic) {
            if (Ship* made = MakeShip(record, HarbourShipScale))
                shipDic[idx] = made;
        }
        return;
    }
    for (const auto& [idx, record] : ShipDataDic) {
        if (Ship* object = ValueOr(shipDic, idx)) {
            object->GetNode().SetActive(true);
            object->Init(record);
        } else if (Ship* made = MakeShip(record, HarbourShipScale)) {
            shipDic[idx] = made;
        }
    }
}

// The caller owns the placing in shipDic; nothing is registered here. The Ship component is added
// if the loaded node does not carry one, and Init runs last, once scale and component are in
// place.
Ship* ShipManager::MakeShip(const ShipDataPtr& shipData, float scale) {
    Node* node = ResourceManager::Instance().LoadPrefabs(PrefabsType::Object, &GetNode(), "Ship", "Ship");
    if (!node)
        return nullptr;
    Ship* ship = node->Get<Ship>();
    if (!ship)
        ship = &node->Add<Ship>();
    node->SetLocalScale(scale);
    ship->Init(shipData);
    return ship;
}

void ShipManager::set_NotiIconScale(Vec3 scale) {
    for (const auto& [idx, ship] : shipDic) {
        if (ship)
            ship->set_NoticeScale(scale);
    }
}

// Pirate battles.

void ShipManager::InitWaitBattleShip() {
    WaitBattleShipDic.clear();
    RefreshPirateButton();
}

void ShipManager::AddWaitBattleShip(const ShipDataPtr& shipData) {
    WaitBattleShipDic[shipData->Idx] = shipData;
    RefreshPirateButton();
}

void ShipManager::RemoveWaitBattleShip(const ShipDataPtr& shipData) {
    WaitBattleShipDic.erase(shipData->Idx);
    RefreshPirateButton();
}

// What happens depends on the ship's BattleResult. `Setting` means the fight is ready, so it is
// handed to BattleManager before the state changes to Battle. `BeforeBattle` first asks the server
// for the set-up and then comes back here with the refreshed ship. Any other result starts
// nothing.
void ShipManager::SetWaitBattleShip(const ShipDataPtr& target) {
    ShipDataPtr ship = target;
    if (!ship) {
        if (WaitBattleShipDic.empty())
            return;
        ship = WaitBattleShipDic.begin()->second;
    }
    // The fight's page is read while its set-up is asked for and the battle comes up, rather than in its first frame.
    ResourceManager::BringIn(AtlasName::Battle, CameraManager::BattlePixelsPerUnit());
    if (ship->BattleResult == BattleResult::Setting) {
        BattleManager::Instance().SetShipData(ship);
        Main::Instance().SetState(MainState::Battle);
    } else if (ship->BattleResult == BattleResult::BeforeBattle) {
        // Only the index is captured: the reply replaces the ship's record, so the callback has to
        // look it up anew to see the changed BattleResult.
        const int idx = ship->Idx;
        NetManager::Instance().ShipBattleSet(idx, [idx](const Json& reply) {
            UserDataManager::Instance().RecvServerData(reply);
            // A record that still reads before the battle would ask again and again.
            if (ShipDataPtr refreshed = Instance().GetShipData(idx);
                refreshed && refreshed->BattleResult == BattleResult::Setting)
                Instance().SetWaitBattleShip(refreshed);
        });
    }
}

void ShipManager::LateUpdate() {
    if (!AtHome())
        return;
    // Counts down to below zero and restarts at 1, so the scan runs about once a second. On a
    // visit the countdown stands still.
    m_fUpdateTime -= Time::Delta;
    if (m_fUpdateTime >= 0)
        return;
    for (const auto& [idx, ship] : ShipDataDic) {
        // A ship already waiting is simply written again under its index, which makes no duplicate
        // and keeps the entry on the current record.
        if (ship->TimeKind == TimeKind::InProgress && ship->CheckBattle())
            AddWaitBattleShip(ship);
    }
    m_fUpdateTime = 1;
}

} // namespace game
