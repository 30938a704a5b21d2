/*
 * Exercises the "Ship/" commands from ordering a ship to selling it, including upgrades, storage
 * and cargo. A test first puts the player into a known position with changes applied directly to
 * the server's record, then sends commands and reads the sections in the reply. Building time
 * passes only by advancing the clock. The last test runs a table of commands that must be refused,
 * each on a new player, and compares the whole state before and after.
 */
#include "tests/server/ServerTest.h"

#include "base/Clock.h"

#include <set>

namespace server {
namespace {

using enum GoodsType;

constexpr int Sloop = 1, Caravel = 5, Galleon = 20;
// Values of "SetShipKnd": the first moves a ship from its berth into storage, the second brings it
// back.
constexpr int Keeping = 1, Take = 2;
constexpr int Sardines = 1101, Logs = 1202, Salt = 1201;
// Values of "UpKnd". The table of refusals sends 4 as a kind that cannot be upgraded.
constexpr int Speed = 1, Luck = 3;

using Change = std::function<void(Call&)>;

// Only builds the change; nothing happens until it is applied to a player. The arguments are
// captured by value because the function has returned by then.
Change Goods(GoodsType goods, std::int64_t count) {
    return [=](Call& call) { call.Player.Goods.Set(goods, count); };
}

// Sets the count outright when applied, replacing what the warehouse held of that product.
Change Stock(int product, int count) {
    return [=](Call& call) { call.Player.Products.Set(product, count); };
}

/// A finished ship of that type at the berth, without luck.
Change Moored(int berth, int type, int durability = 100) {
    return [=](Call& call) {
        Ship& ship = call.Player.Ships.Put(berth);
        ship.TableIdx = type;
        ship.Durability = durability;
        // 500 is also the speed of a sloop built without luck, as the luck test expects. The load
        // of 20 is what the cargo cases count on: 21 units are refused.
        ship.Speed = 500;
        ship.MaxLoad = 20;
        // Luck and upgrades are a record of their own under the same berth number, so a ship
        // placed by hand needs both. The ship's time kind is left at its default, which the
        // commands treat as idle.
        call.Player.ShipLucks.Put(berth);
    };
}

class FleetTest : public ServerTest {
protected:
    // Returns the reply whether or not it is a refusal, for tests that look at the code
    // themselves.
    Json Try(const std::string& command, Members keys = {}) { return marco_.Send("Ship/" + command, keys); }
    // Does the same for keys held as a Json map, which is how the table of refusals stores them.
    // They are set one by one on a fresh packet, over what it already contains.
    Json TryKeys(const std::string& command, const Json& keys) {
        Json packet = marco_.Packet();
        for (const auto& [key, value] : keys.Members())
            packet.Set(key, value);
        return marco_.Post("Ship/" + command, packet);
    }

    // Uses EXPECT, so after a refusal the test carries on with the refused reply; the command and
    // the reply are printed to explain the failures that follow.
    Json Ok(const std::string& command, Members keys = {}) {
        Json reply = Try(command, keys);
        EXPECT_EQ(RefusalOf(reply), std::nullopt) << command << " " << reply.Dump();
        return reply;
    }

    // Each change is applied in a call of its own and in the order given, so a later one can edit
    // what an earlier one created.
    void Given(std::initializer_list<Change> changes) {
        for (const Change& change : changes)
            server_->WithPlayer(marco_.UserId, change);
    }

    /// Orders a ship and takes it once it is built.
    Json Build(int type, GoodsType payment = Gold) {
        const Json made = Ok("ShipMake", {{"SpTbIdx", type}, {"BuyItIdx", payment}});
        // Takes the first ship in the reply as the one just ordered, which relies on the reply
        // carrying changed ships and not the whole fleet.
        const Json& ship = made["user_ships"].Members().begin()->second;
        // One second past the end: a sloop takes 60 seconds, so the clock moves by 61.
        base::Clock::Advance(base::TimeSpan::FromSeconds(Number(ship["TmSec"]) + 1));
        return Ok("ShipTmCpt", {{"SpIdx", ship["SpIdx"]}});
    }

    Json Ship(int berth) { return marco_.State()["user_ships"][std::to_string(berth)]; }
};

TEST_F(FleetTest, AShipIsBoughtBuiltTakenRenamedUpgradedRepairedStoredAndSoldAndItLasts) {
    Given({Goods(DevLevel, 3), Goods(UserLevel, 20), Goods(Gold, 1'000'000), Goods(Dia, 500)});
    // A new player has a single dock, and the caravel built further down needs a second one.
    const Json dock = Ok("BuyShipPort", {{"BuyItIdx", Gold}});
    EXPECT_EQ(Number(dock["user_goods"]["8"]["ItNum"]), 2);
    EXPECT_TRUE(dock["user_goods"].Has("16"));

    const Json made = Ok("ShipMake", {{"SpTbIdx", Sloop}, {"BuyItIdx", Gold}});
    const Json& building = made["user_ships"]["1"];
    EXPECT_EQ(building["TmKnd"], Json(TimeKind::InBuild));
    EXPECT_EQ(Number(building["TmSec"]), 60);
    EXPECT_TRUE(made["user_ship_upgrades"].Has("1"));
    // The clock has not moved yet, so the ship is refused and stays in the yard.
    EXPECT_EQ(RefusalOf(Try("ShipTmCpt", {{"SpIdx", 1}})), Code::NotFinished);

    base::Clock::Advance(base::TimeSpan::FromSeconds(61));
    const Json taken = Ok("ShipTmCpt", {{"SpIdx", 1}});
    // Only the ship that changed is sent, not the fleet.
    ASSERT_EQ(taken["user_ships"].Members().size(), 1u);
    EXPECT_EQ(taken["user_ships"]["1"]["TmKnd"], Json(TimeKind::Wait));
    EXPECT_EQ(Number(taken["user_ships"]["1"]["TmSec"]), 0);
    EXPECT_TRUE(taken.Has("user_ship_upgrades"));

    EXPECT_EQ(Ok("ShipName", {{"SpIdx", 1}, {"SpNm", "Stella"}})["user_ship_names"]["1"]["SpNm"], Json("Stella"));
    const std::int64_t gold = marco_.Goods(Gold);
    const Json upgraded = Ok("ShipUpgrade", {{"UpKnd", Luck}, {"SpIdx", 1}});
    // The gain is checked by its lower bound only. The ship's own luck value has to rise together
    // with the upgrade record, and the reset below has to clear both.
    EXPECT_GE(Number(upgraded["user_ship_upgrades"]["1"]["SpUpLukCnt3"]), 10);
    EXPECT_GE(Number(upgraded["user_ships"]["1"]["LukPer"]), 10);
    EXPECT_EQ(gold - marco_.Goods(Gold), 30) << "6% of a price of 500";
    const Json reset = Ok("ShipReset", {{"SpIdx", 1}});
    EXPECT_EQ(Number(reset["user_ship_upgrades"]["1"]["SpUpLukCnt3"]), 0);
    EXPECT_EQ(Number(reset["user_ships"]["1"]["LukPer"]), 0);
    // The reset costs 5 dia, 500 - 5 = 495. The table below tries it with 4 and is refused.
    EXPECT_EQ(Number(reset["user_goods"]["1"]["ItNum"]), 495);

    // No voyage is made here, so the wear is written straight into the ship.
    Given({[](Call& call) { call.Player.Ships.Edit(1).Durability = 40; }});
    EXPECT_EQ(Number(Ok("ShipRepair", {{"SpIdx", 1}, {"BuyItIdx", Dia}})["user_ships"]["1"]["Drblt"]), 100);

    // The last ship at the docks may not be stored, so another one must exist before the sloop
    // goes.
    Build(Caravel);
    const Json stored = Ok("SetShipStorage", {{"SpIdx", 1}, {"SetShipKnd", Keeping}});
    // An emptied berth is still sent, with type 0, so that the client learns it is free. The
    // storage place is cleared in the same way when the ship is taken out.
    EXPECT_EQ(Number(stored["user_ships"]["1"]["SpTbIdx"]), 0);
    EXPECT_EQ(Number(stored["user_ship_storages"]["1"]["SpTbIdx"]), Sloop);
    EXPECT_TRUE(stored["user_ship_storages"]["1"].Has("SpOpPer1"));
    // The name travels with the ship, and the berth's own name is blanked so that the next ship
    // there does not inherit it.
    EXPECT_EQ(stored["user_ship_strg_names"]["1"]["SpNm"], Json("Stella"));
    EXPECT_EQ(stored["user_ship_names"]["1"]["SpNm"], Json(""));

    // Four places become five; four stored ships are what the table below uses as a full storage.
    EXPECT_EQ(Number(Ok("UpgradeShipStorage")["user_goods"]["16"]["ItNum"]), 5);
    const Json back = Ok("SetShipStorage", {{"SpIdx", 1}, {"SetShipKnd", Take}});
    EXPECT_EQ(Number(back["user_ships"]["1"]["SpTbIdx"]), Sloop);
    EXPECT_EQ(back["user_ship_names"]["1"]["SpNm"], Json("Stella"));
    EXPECT_EQ(Number(back["user_ship_storages"]["1"]["SpTbIdx"]), 0);

    // The sloop has left storage place 1, so the caravel from berth 2 moves into it. The sale that
    // follows therefore names the storage place, not the berth, and brings 2700 * 40 / 100 = 1080
    // gold.
    Ok("SetShipStorage", {{"SpIdx", 2}, {"SetShipKnd", Keeping}});
    const std::int64_t before = marco_.Goods(Gold);
    Ok("ShipStrgRemove", {{"SpIdx", 1}});
    EXPECT_EQ(marco_.Goods(Gold) - before, 2700 * 40 / 100) << "40% of the caravel's gold price";

    const Json state = marco_.State();
    for (const char* section : {"user_ships", "user_ship_upgrades", "user_ship_items", "user_ship_names",
                                "user_ship_storages", "user_ship_strg_names"})
        EXPECT_TRUE(state.Has(section)) << section;
    // The state is compared as a whole, so anything about the fleet that was kept only in memory
    // would show up here.
    Restart();
    EXPECT_EQ(marco_.State(), state);
}

TEST_F(FleetTest, TwoShipsOfOneTypeCanDifferAndTheirLuckKeepsWithinItsOption) {
    Given({Goods(Gold, 100'000'000), Goods(DevLevel, 20), Goods(PortOpenSlot, 10)});
    // Pairs of luck option and percentage, to show that ships of one type do not all come out
    // alike.
    std::set<std::pair<int, int>> seen;
    int lucky = 0;
    for (int i = 0; i < 40; ++i) {
        const Json taken = Build(Sloop);
        const Json ship = taken["user_ships"].Members().begin()->second;
        const Json luck = taken["user_ship_upgrades"].Members().begin()->second;
        const int option = static_cast<int>(Number(ship["SpLukIdx"]));
        seen.insert({option, static_cast<int>(Number(luck["SpOpPer1"]))});
        if (option > 0) {
            ++lucky;
            // The tens digit of the option has to be 1, 2 or 3: 23 / 10 is 2 and passes, while 41
            // / 10 is 4 and fails. Option 0 means no luck.
            EXPECT_GE(option / 10, 1);
            EXPECT_LE(option / 10, 3);
            // Whole-number arithmetic: at the lowest accepted percentage, 102, the speed is 500 *
            // 102 / 100 = 510.
            EXPECT_EQ(Number(ship["Speed"]), 500 * Number(luck["SpOpPer1"]) / 100);
            EXPECT_GE(Number(luck["SpOpPer1"]), 102);
        } else {
            EXPECT_EQ(Number(ship["Speed"]), 500);
        }
        // Taken away directly and not sold, because the last ship cannot be sold; otherwise forty
        // ships would soon fill the ten docks.
        Given({[idx = static_cast<int>(Number(ship["SpIdx"]))](Call& call) { call.Player.Ships.Remove(idx); }});
    }
    // Over forty ships it is enough that two different outcomes appear and that one ship is lucky;
    // no rate is checked.
    EXPECT_GT(seen.size(), 1u);
    EXPECT_GT(lucky, 0);
}

TEST_F(FleetTest, FinishingAtOnceKeepsTheStateAndMovesTheEndIntoThePast) {
    Given({Goods(LuckyCoin, 100), Goods(UserLevel, 3)});
    const Json made = Ok("ShipMake", {{"SpTbIdx", Galleon}, {"BuyItIdx", Dia}});
    EXPECT_EQ(RefusalOf(made), std::nullopt);
    const Json finished = marco_.Send("User/SetCmpItem", {{"ItTp", 4}, {"ItIdx", 1}});
    ASSERT_EQ(RefusalOf(finished), std::nullopt);
    const Json& ship = finished["user_ships"]["1"];
    // The ship is still marked as in build. Being finished shows only in its start plus its
    // duration lying before the present, so the kind alone does not tell whether it can be taken.
    EXPECT_EQ(ship["TmKnd"], Json(TimeKind::InBuild));
    const auto start = base::DateTime::Parse(*ship["ChkSTm"].IfText()).value();
    EXPECT_LT(start.AddSeconds(static_cast<double>(Number(ship["TmSec"]))), base::Clock::LocalNow());
    EXPECT_LT(Number(finished["user_goods"]["12"]["ItNum"]), 100);
    // Succeeds although the clock was never advanced.
    EXPECT_EQ(RefusalOf(Try("ShipTmCpt", {{"SpIdx", 1}})), std::nullopt);
}

TEST_F(FleetTest, CargoFillsTheFirstFreeSlotAndAnEmptiedSlotIsSentEmpty) {
    Given({Moored(1, Sloop), Stock(Sardines, 10), Stock(Logs, 10), Stock(Salt, 10)});
    Ok("ShipSetItem", {{"SpIdx", 1}, {"ItIdx", Sardines}, {"ItNum", 5}});
    Ok("ShipSetItem", {{"SpIdx", 1}, {"ItIdx", Logs}, {"ItNum", 5}});
    // A negative count unloads: the five sardines return to the warehouse, 5 + 5 = 10.
    const Json emptied = Ok("ShipSetItem", {{"SpIdx", 1}, {"ItIdx", Sardines}, {"ItNum", -5}});
    // The slot is sent with product 0; if it were left out, the client would go on showing the old
    // cargo.
    EXPECT_EQ(Number(emptied["user_ship_items"]["1"]["1"]["ItIdx"]), 0);
    EXPECT_EQ(Number(emptied["user_items"][std::to_string(Sardines)]["ItNum"]), 10);
    const Json refilled = Ok("ShipSetItem", {{"SpIdx", 1}, {"ItIdx", Salt}, {"ItNum", 3}});
    // Slots do not move up when one is emptied: the logs stay in slot 2 and the salt takes slot 1.
    EXPECT_EQ(Number(refilled["user_ship_items"]["1"]["1"]["ItIdx"]), Salt);
    EXPECT_EQ(Number(refilled["user_ship_items"]["1"]["2"]["ItIdx"]), Logs);
}

TEST_F(FleetTest, ASoldShipLeavesItsCargoInTheWarehouse) {
    // The second ship is there because the last one cannot be sold. The cargo sits at index 1 of
    // the hold, which replies number as slot 2, since they count from 1. Sold, its 3 sardines join
    // the 2 in the warehouse.
    Given({Moored(1, Sloop), Moored(2, Sloop), Goods(PortOpenSlot, 2), Stock(Sardines, 2), [](Call& call) {
               call.Player.Cargo.Put(1).Hold[1] = {Sardines, 3};
           }});
    const std::int64_t gold = marco_.Goods(Gold);
    const Json sold = Ok("ShipRemove", {{"SpIdx", 1}});
    EXPECT_EQ(Number(sold["user_ships"]["1"]["SpTbIdx"]), 0);
    EXPECT_EQ(Number(sold["user_items"][std::to_string(Sardines)]["ItNum"]), 5);
    EXPECT_EQ(Number(sold["user_ship_items"]["1"]["2"]["ItNum"]), 0);
    EXPECT_EQ(marco_.Goods(Gold) - gold, 500 * 40 / 100);
}

TEST_F(FleetTest, AnIllegalCommandIsRefusedAndChangesNothing) {
    // One refusal: the changes that set the scene, applied in order, then the command with its
    // keys and the code expected.
    struct Case {
        std::string Name;
        std::vector<Change> Before;
        std::string Command;
        Json Keys;
        Code Reason;
    };
    const Change rich = [](Call& call) {
        call.Player.Goods.Set(Gold, 100'000'000);
        call.Player.Goods.Set(Dia, 100'000);
    };
    // Fills both docks, which also serves the case of taking a ship out of storage with no berth
    // free.
    const Change two = [](Call& call) {
        Moored(1, Sloop)(call);
        Moored(2, Sloop)(call);
        call.Player.Goods.Set(PortOpenSlot, 2);
    };
    // Edits ship 1, so it has to come after the change that creates it.
    const Change building = [](Call& call) { call.Player.Ships.Edit(1).Kind = TimeKind::InBuild; };
    const Change loaded = [](Call& call) { call.Player.Cargo.Put(1).Hold[0] = {Sardines, 3}; };
    const Change storageFull = [](Call& call) {
        for (int i = 1; i <= 4; ++i)
            call.Player.StoredShips.Put(i).TableIdx = Sloop;
    };
    // Puts the first upgrade at its cap, and also gives the unpaid reset something to undo; with
    // no upgrades the reset would be refused for another reason.
    const Change topUpgrades = [](Call& call) { call.Player.ShipLucks.Put(1).Luck.Steps[0] = 90; };
    const Json make = Json::Map({{"SpTbIdx", Sloop}, {"BuyItIdx", Gold}});
    // Each case should break one rule and satisfy those checked before it, or another code would
    // come back. Loading 21 units has 30 in stock, so only the hold of 20 can refuse it; loading 4
    // fits the hold but exceeds the 3 in stock. Selling the loaded ship fails because 99 logs
    // leave no room for its 3 sardines.
    const std::vector<Case> cases = {
        {"no free dock", {rich, Moored(1, Sloop)}, "ShipMake", make, Code::LimitReached},
        {"level too low",
         {rich, Goods(PortOpenSlot, 2)},
         "ShipMake",
         Json::Map({{"SpTbIdx", 9}, {"BuyItIdx", Gold}}),
         Code::Locked},
        {"not in the shop", {rich}, "ShipMake", Json::Map({{"SpTbIdx", Sloop}, {"BuyItIdx", Dia}}), Code::NotFound},
        {"one build at a time", {rich, Goods(PortOpenSlot, 3), two, building}, "ShipMake", make, Code::Busy},
        {"too poor", {Goods(Gold, 10)}, "ShipMake", make, Code::NotEnoughGold},
        {"dock beyond the rank", {rich}, "BuyShipPort", Json::Map({{"BuyItIdx", Gold}}), Code::Locked},
        {"an eleventh dock",
         {rich, Goods(DevLevel, 20), Goods(PortOpenSlot, 10)},
         "BuyShipPort",
         Json::Map({{"BuyItIdx", Gold}}),
         Code::LimitReached},
        {"selling the last ship", {Moored(1, Sloop)}, "ShipRemove", Json::Map({{"SpIdx", 1}}), Code::NotAllowed},
        {"selling a busy ship", {two, building}, "ShipRemove", Json::Map({{"SpIdx", 1}}), Code::Busy},
        {"selling a ship whose cargo the warehouse cannot take",
         {two, loaded, Stock(Logs, 99)},
         "ShipRemove",
         Json::Map({{"SpIdx", 1}}),
         Code::WarehouseFull},
        {"storing the last ship",
         {Moored(1, Sloop)},
         "SetShipStorage",
         Json::Map({{"SpIdx", 1}, {"SetShipKnd", Keeping}}),
         Code::NotAllowed},
        {"storing a loaded ship",
         {two, loaded},
         "SetShipStorage",
         Json::Map({{"SpIdx", 1}, {"SetShipKnd", Keeping}}),
         Code::NotAllowed},
        {"storing into a full storage",
         {two, storageFull},
         "SetShipStorage",
         Json::Map({{"SpIdx", 1}, {"SetShipKnd", Keeping}}),
         Code::LimitReached},
        {"taking out to full docks",
         {two, storageFull},
         "SetShipStorage",
         Json::Map({{"SpIdx", 1}, {"SetShipKnd", Take}}),
         Code::LimitReached},
        {"storage at its top",
         {rich, Goods(ShipStorageCnt, 20)},
         "UpgradeShipStorage",
         Json::Map(),
         Code::LimitReached},
        {"upgrade past the cap",
         {rich, Moored(1, Sloop), topUpgrades},
         "ShipUpgrade",
         Json::Map({{"UpKnd", Speed}, {"SpIdx", 1}}),
         Code::LimitReached},
        {"upgrade of another kind",
         {rich, Moored(1, Sloop)},
         "ShipUpgrade",
         Json::Map({{"UpKnd", 4}, {"SpIdx", 1}}),
         Code::BadRequest},
        {"reset of nothing", {rich, Moored(1, Sloop)}, "ShipReset", Json::Map({{"SpIdx", 1}}), Code::NotAllowed},
        {"reset unpaid",
         {Moored(1, Sloop), topUpgrades, Goods(Dia, 4)},
         "ShipReset",
         Json::Map({{"SpIdx", 1}}),
         Code::NotEnoughDia},
        {"repairing a sound ship",
         {rich, Moored(1, Sloop)},
         "ShipRepair",
         Json::Map({{"SpIdx", 1}, {"BuyItIdx", Gold}}),
         Code::NotAllowed},
        {"repair in coins",
         {rich, Moored(1, Sloop, 10)},
         "ShipRepair",
         Json::Map({{"SpIdx", 1}, {"BuyItIdx", LuckyCoin}}),
         Code::BadRequest},
        {"an empty name",
         {Moored(1, Sloop)},
         "ShipName",
         Json::Map({{"SpIdx", 1}, {"SpNm", ""}}),
         Code::NicknameMalformed},
        {"a forbidden name",
         {Moored(1, Sloop)},
         "ShipName",
         Json::Map({{"SpIdx", 1}, {"SpNm", "Admin"}}),
         Code::NicknameForbidden},
        {"a long name",
         {Moored(1, Sloop)},
         "ShipName",
         Json::Map({{"SpIdx", 1}, {"SpNm", std::string(20, 'a')}}),
         Code::NicknameMalformed},
        {"a ship not held", {}, "ShipName", Json::Map({{"SpIdx", 3}, {"SpNm", "Ada"}}), Code::NotFound},
        {"more than the hold",
         {Moored(1, Sloop), Stock(Sardines, 30)},
         "ShipSetItem",
         Json::Map({{"SpIdx", 1}, {"ItIdx", Sardines}, {"ItNum", 21}}),
         Code::LimitReached},
        {"more than the stock",
         {Moored(1, Sloop), Stock(Sardines, 3)},
         "ShipSetItem",
         Json::Map({{"SpIdx", 1}, {"ItIdx", Sardines}, {"ItNum", 4}}),
         Code::NotEnoughProducts},
        {"unloading more than carried",
         {Moored(1, Sloop), loaded},
         "ShipSetItem",
         Json::Map({{"SpIdx", 1}, {"ItIdx", Sardines}, {"ItNum", -4}}),
         Code::NotEnoughProducts},
        {"an idle ship has nothing to collect",
         {Moored(1, Sloop)},
         "ShipTmCpt",
         Json::Map({{"SpIdx", 1}}),
         Code::NotAllowed},
    };
    int players = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // A new player for every case keeps one case's changes out of the next, and the counter
        // keeps the nicknames distinct. It replaces marco_ because the helpers send through that
        // client.
        marco_ = NewPlayer("Polo" + std::to_string(++players));
        for (const Change& change : test.Before)
            server_->WithPlayer(marco_.UserId, change);
        // Read after the scene is set and before the command, so any difference afterwards is the
        // refused command's doing.
        const Json before = marco_.State();
        EXPECT_EQ(RefusalOf(TryKeys(test.Command, test.Keys)), test.Reason);
        EXPECT_EQ(marco_.State(), before);
    }
}

} // namespace
} // namespace server
