/*
 * Plays a ship's battle with pirates through the server's commands: set-up, fight, spoils, revival
 * and escape. The fixture puts marco_'s ship in mid-voyage, and the tests reach into the stored
 * player with WithPlayer wherever chance or waiting would get in the way. The usual order is
 * ShipBattleSet, then Doom to fix who loses, then Start, whose reply holds the result and the log.
 * The ship's BtlRst decides which command is allowed next, so some tests set it back to fight
 * again.
 */
#include "tests/server/ServerTest.h"

#include "base/Clock.h"

#include <map>

namespace server {
namespace {

using enum GoodsType;

constexpr int PiratePort = 19;
// The tens digit of a battle index is the side: 11 / 10 = 1 is the player's, and 21 to 29 give 2
// for the pirates.
constexpr int Ally = 11;

class BattleTest : public ServerTest {
protected:
    BattleTest() {
        server_->WithPlayer(marco_.UserId, [&](Call& call) {
            // Enough for a first revival at 5, but the 7 that remain do not cover the second at
            // 10.
            call.Player.Goods.Set(Dia, 12);
            // Two docks with one ship leave dock 2 as the only free one, on which the tests of won
            // ships rely.
            call.Player.Goods.Set(PortOpenSlot, 2);
            Ship& ship = call.Player.Ships.Put(1);
            ship.TableIdx = 5;
            ship.Durability = 160;
            ship.Speed = 900;
            ship.MaxLoad = 60;
            ship.Kind = TimeKind::InProgress;
            ship.PortIdx = PiratePort;
            ship.Seconds = 1000;
            ship.BattlePer = 40;
            // Halfway through the 1000 seconds, the ship is far enough along for ShipBattleSet to
            // be accepted at once.
            ship.Start = call.Now.AddSeconds(-500);
        });
    }

    // Sends a ship command and returns the reply unjudged, for tests that expect a refusal.
    Json Try(const std::string& command, Members keys = {{"SpIdx", 1}}) { return marco_.Send("Ship/" + command, keys); }
    // Like Try, but a refusal fails the test and prints the whole reply. The failure is not fatal,
    // so the caller goes on with whatever came back.
    Json Ok(const std::string& command, Members keys = {{"SpIdx", 1}}) {
        Json reply = Try(command, keys);
        EXPECT_EQ(RefusalOf(reply), std::nullopt) << command << " " << reply.Dump();
        return reply;
    }
    Json Start(bool byAd = false) { return Ok("ShipBattleStart", {{"SpIdx", 1}, {"AdFlg", byAd}}); }

    /// Leaves the fleets so that one side sinks at the first shot that hits.
    void Doom(bool pirates) {
        server_->WithPlayer(marco_.UserId, [&](Call& call) {
            // Edits the fleets of a battle that is already set up, so ShipBattleSet must come
            // first.
            Battle& battle = call.Player.Battles.Edit(1);
            // The changed records are gathered in a new map and swapped in after the loop, so the
            // map being walked is not altered.
            Json ships = Json::Map();
            for (const auto& [key, record] : battle.Ships.Members()) {
                Json changed = record;
                const bool ally = Number(record["BtlSpIdx"]) / 10 == 1;
                // Equal flags mark the side that is to win. With Doom(true) the ally gets 100000
                // HP and the pirates 1; with Doom(false) it is the other way round.
                changed.Set("Hp", ally == pirates ? 100000 : 1);
                changed.Set("MaxHp", ally == pirates ? 100000 : 1000);
                changed.Set("BufBit", 0);
                ships.Set(key, changed);
            }
            battle.Ships = ships;
        });
    }

    // Sets up a battle and loses it. The ship must not have fought yet, so a test that calls this
    // after an earlier battle first puts the result back to BeforeBattle.
    Json Lost() {
        Ok("ShipBattleSet");
        Doom(false);
        Json lost = Start();
        EXPECT_EQ(lost["user_ships"]["1"]["BtlRst"], Json(BattleResult::Lose));
        return lost;
    }
};

/// Plays a log against the fleets: every hit takes its damage from the HP that the ship had.
void ExpectLogAddsUp(const Json& ships, const Json& log) {
    // Keyed by battle index, because the log names its ships that way.
    std::map<std::int64_t, std::int64_t> hp;
    for (const auto& [key, ship] : ships.Members())
        hp[Number(ship["BtlSpIdx"])] = Number(ship["Hp"]);
    // The fatal checks leave this function only; the test that called it carries on.
    ASSERT_FALSE(log.Items().empty());
    for (const Json& entry : log.Items()) {
        const std::int64_t actor = Number(entry["BtlSpIdx"]);
        ASSERT_TRUE(hp.contains(actor)) << entry.Dump();
        EXPECT_GT(hp[actor], 0) << "a sunk ship does not act: " << entry.Dump();
        // The actor's own HP is taken from the entry as told and not checked against the earlier
        // value; only the hits are recomputed.
        hp[actor] = Number(entry["ChgHp"]);
        ASSERT_TRUE(entry.Has("AtkLog")) << entry.Dump();
        for (const Json& hit : entry["AtkLog"].Items()) {
            const std::int64_t target = Number(hit["AtkBtlSpIdx"]);
            EXPECT_NE(target / 10, actor / 10) << "no ship fires at its own side";
            // HP stops at zero: a hit of 50 on a ship with 30 left must report 0, not -20.
            EXPECT_EQ(Number(hit["ChgHp"]), std::max<std::int64_t>(0, hp[target] - Number(hit["Atk"]))) << hit.Dump();
            // Going on from the reported value keeps one wrong hit from making the later ones on
            // that ship fail as well.
            hp[target] = Number(hit["ChgHp"]);
        }
    }
}

TEST_F(BattleTest, ASetUpBattleBringsBothFleetsAndComesBackWithTheUserInfoUntilItIsFought) {
    // Moves the start so that only 100 seconds have passed, which is too early. The 400 added
    // below bring it to 500, where the set-up is accepted.
    server_->WithPlayer(marco_.UserId,
                        [&](Call& call) { call.Player.Ships.Edit(1).Start = call.Now.AddSeconds(-100); });
    EXPECT_EQ(RefusalOf(Try("ShipBattleSet")), Code::NotFinished) << "before the battle's point";
    base::Clock::Advance(base::TimeSpan::FromSeconds(400));

    const Json set = Ok("ShipBattleSet");
    EXPECT_EQ(set["user_ships"]["1"]["BtlRst"], Json(BattleResult::Setting));
    EXPECT_EQ(Number(set["user_battles"]["RevivalCnt"]), 0);
    const Json& ships = set["user_battle_ships"];
    // The hull is the one that the fixture gave the ship.
    EXPECT_EQ(Number(ships[std::to_string(Ally)]["SpTbIdx"]), 5);
    int pirates = 0;
    for (const auto& [key, ship] : ships.Members()) {
        const std::int64_t idx = Number(ship["BtlSpIdx"]);
        EXPECT_TRUE(idx == Ally || (idx >= 21 && idx <= 29)) << idx;
        EXPECT_GT(Number(ship["MaxHp"]), 0);
        EXPECT_GE(Number(ship["MaxHp"]), Number(ship["Hp"]));
        pirates += idx / 10 == 2 ? 1 : 0;
        if (idx / 10 == 2) {
            EXPECT_TRUE(Number(ship["SpTbIdx"]) >= 40 && Number(ship["SpTbIdx"]) <= 44) << "a pirate's own hull";
        }
    }
    EXPECT_TRUE(pirates >= 1 && pirates <= 3) << pirates;
    EXPECT_EQ(RefusalOf(Try("ShipBattleSet")), Code::NotAllowed) << "set up once";

    const Json info = marco_.Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}});
    EXPECT_EQ(info["user_battle_ships"], ships) << "a restart shows the same fleets";
    EXPECT_EQ(Number(info["user_battles"]["RevivalCnt"]), 0);

    const Json fought = Start();
    const Json& result = fought["user_ships"]["1"]["BtlRst"];
    // Nothing is doomed here, so either side may win; the log has to add up in both cases.
    EXPECT_TRUE(result == Json(BattleResult::Win) || result == Json(BattleResult::Lose)) << result.Dump();
    ExpectLogAddsUp(ships, fought["battle_logs"]);
    // Once the fight is over, the user info no longer brings the fleets.
    EXPECT_FALSE(marco_.Send("User/GetUserInfos", {{"ChkUserID", marco_.UserId}}).Has("user_battle_ships"));
}

TEST_F(BattleTest, AWonBattlePaysItsSpoilsAtOnceAndKeepsTheShipsForTheHarbour) {
    Ok("ShipBattleSet");
    Doom(true);
    // Read before the fight, since the gold is paid within Start itself.
    const std::int64_t gold = marco_.Goods(Gold);
    const Json won = Start();
    EXPECT_EQ(won["user_ships"]["1"]["BtlRst"], Json(BattleResult::Win));
    const Json& spoils = won["user_battle_rwds"]["1"];
    EXPECT_EQ(Number(spoils["SpIdx"]), 1);
    EXPECT_EQ(Number(spoils["ItTp1"]), static_cast<int>(ItemType::UserGoods));
    EXPECT_EQ(Number(spoils["ItIdx1"]), static_cast<int>(Gold));
    EXPECT_EQ(marco_.Goods(Gold), gold + Number(spoils["ItNum1"]));
    EXPECT_EQ(RefusalOf(Try("ShipBattleStart", {{"SpIdx", 1}, {"AdFlg", false}})), Code::NotAllowed) << "fought once";
    EXPECT_EQ(RefusalOf(Try("ShipBattleRwd", {{"SpIdx", 1}, {"RwdIdx", 1}, {"SellFlg", true}})), Code::NotAllowed)
        << "the gold is paid already";

    // Two ships won: one is sold, the other comes to the free dock alone.
    server_->WithPlayer(marco_.UserId, [&](Call& call) {
        // Replaces the random spoils with a known list. RwdIdx counts from 1: the goods are 1 and
        // the ships are 2 and 3.
        call.Player.BattleRewards.Edit(1).Items = {
            {ItemType::UserGoods, 2, 300}, {ItemType::Ships, 62, 1}, {ItemType::Ships, 63, 1}};
    });
    const std::int64_t before = marco_.Goods(Gold);
    const Json sold = Ok("ShipBattleRwd", {{"SpIdx", 1}, {"RwdIdx", 2}, {"SellFlg", true}});
    EXPECT_GT(marco_.Goods(Gold), before);
    // Selling entry 2, hull 62, moves hull 63 up from third to second place, and the third place
    // disappears.
    EXPECT_EQ(Number(sold["user_battle_rwds"]["1"]["ItIdx2"]), 63) << "the list closes up";
    EXPECT_FALSE(sold["user_battle_rwds"]["1"].Has("ItTp3"));

    // The same RwdIdx of 2 now means hull 63.
    const Json taken = Ok("ShipBattleRwd", {{"SpIdx", 1}, {"RwdIdx", 2}, {"SellFlg", false}});
    // The reply holds just the ship that arrived, in dock 2; the one at sea is not sent again. The
    // check is fatal because the lines below read that ship.
    ASSERT_EQ(taken["user_ships"].Members().size(), 1u) << taken.Dump();
    const Json& ship = taken["user_ships"]["2"];
    EXPECT_EQ(Number(ship["SpTbIdx"]), 63);
    EXPECT_EQ(Number(ship["TmSec"]), 0);
    EXPECT_EQ(Number(taken["user_battle_rwds"]["1"]["ItIdx1"]), 2);
    // Only the goods are left in the list, so there is no second entry to take.
    EXPECT_EQ(RefusalOf(Try("ShipBattleRwd", {{"SpIdx", 1}, {"RwdIdx", 2}, {"SellFlg", false}})), Code::BadRequest);
}

TEST_F(BattleTest, TheShipsLeftAtTheVoyagesEndComeToTheFreeDocksAndTheRestAreSold) {
    Ok("ShipBattleSet");
    Doom(true);
    Start();
    server_->WithPlayer(marco_.UserId, [&](Call& call) {
        // Two ships for one free dock: the first in the list gets it, the second becomes gold.
        call.Player.BattleRewards.Edit(1).Items = {
            {ItemType::UserGoods, 2, 300}, {ItemType::Ships, 62, 1}, {ItemType::Ships, 63, 1}};
    });
    EXPECT_EQ(RefusalOf(Try("ShipTmCpt")), Code::NotFinished) << "the voyage goes on from its battle point";
    base::Clock::Advance(base::TimeSpan::FromSeconds(1000));
    const std::int64_t gold = marco_.Goods(Gold);
    const Json back = Ok("ShipTmCpt");
    EXPECT_EQ(Number(back["user_ships"]["2"]["SpTbIdx"]), 62) << "to the one free dock";
    EXPECT_EQ(Number(back["user_ships"]["2"]["TmSec"]), 0);
    EXPECT_NE(Number(back["user_ships"]["1"]["TmSec"]), 0) << "only a delivered ship has no timer";
    EXPECT_GT(marco_.Goods(Gold), gold) << "the other is sold";
    // With both ships dealt with, the record stays but holds nothing except its ship number.
    EXPECT_EQ(back["user_battle_rwds"]["1"], Json::Map({{"SpIdx", 1}}));
}

TEST_F(BattleTest, ARevivalCostsMoreEachTimeUnlessTheAdPaidForTheFirst) {
    const Json lost = Lost();
    EXPECT_EQ(Number(lost["user_ships"]["1"]["Drblt"]), 0) << "a sunk ship needs its repair";
    EXPECT_EQ(lost["user_battle_rwds"]["1"], Json::Map({{"SpIdx", 1}})) << "no spoils";
    EXPECT_EQ(Number(lost["user_battles"]["RevivalCnt"]), 0);

    // The flag claims an ad that was never reported through User/ShowADRwd, so the full price of 5
    // is taken.
    const Json first = Start(true);
    EXPECT_EQ(marco_.Goods(Dia), 12 - 5) << "the ad's flag alone pays nothing";
    EXPECT_EQ(Number(first["user_battles"]["RevivalCnt"]), 1);
    EXPECT_FALSE(first["battle_logs"].Items().empty());
    EXPECT_EQ(Number(first["battle_logs"].Items().front()["BtlSpIdx"]), Ally) << "the raised ship fires first";
    EXPECT_EQ(RefusalOf(Try("ShipBattleStart", {{"SpIdx", 1}, {"AdFlg", false}})), Code::NotEnoughDia)
        << "the second costs 10";
    // Exactly the price of the second revival. It is possible because the raised ship lost again
    // to pirates whom Doom(false) left at 100000 HP.
    server_->WithPlayer(marco_.UserId, [&](Call& call) { call.Player.Goods.Set(Dia, 10); });
    EXPECT_EQ(Number(Start()["user_battles"]["RevivalCnt"]), 2);
    EXPECT_EQ(marco_.Goods(Dia), 0);

    // A raised ship fights whole: when it wins, it keeps the durability that this fight left it.
    server_->WithPlayer(marco_.UserId, [&](Call& call) {
        // Covers the third revival, for which 10 would no longer be certain to do.
        call.Player.Goods.Set(Dia, 15);
        // Start raises a ship only after a defeat, so the result is set outright.
        call.Player.Ships.Edit(1).BattleResult = BattleResult::Lose;
    });
    // Turns the same battle round: now the pirates are the ones to sink.
    Doom(true);
    const Json won = Start();
    EXPECT_EQ(won["user_ships"]["1"]["BtlRst"], Json(BattleResult::Win));
    EXPECT_GT(Number(won["user_ships"]["1"]["Drblt"]), 0) << "not left sunk by the fight it lost before";

    // The next battle counts its revivals afresh, and its first may follow an ad.
    server_->WithPlayer(marco_.UserId,
                        [&](Call& call) { call.Player.Ships.Edit(1).BattleResult = BattleResult::BeforeBattle; });
    Lost();
    // Reporting the ad first is what makes the next Start(true) free.
    EXPECT_EQ(RefusalOf(marco_.Send("User/ShowADRwd", {{"AdKnd", ADKind::ShipRevival}, {"ShowAd", 1}})), std::nullopt);
    const std::int64_t diamonds = marco_.Goods(Dia); // the won fight's spoils may have held some
    EXPECT_EQ(Number(Start(true)["user_battles"]["RevivalCnt"]), 1);
    EXPECT_EQ(marco_.Goods(Dia), diamonds) << "paid by the ad";
    // One revival has been used in this battle by now, so a further ad is refused.
    EXPECT_EQ(RefusalOf(marco_.Send("User/ShowADRwd", {{"AdKnd", ADKind::ShipRevival}, {"ShowAd", 1}})),
              Code::NotAllowed)
        << "only a first revival";
}

TEST_F(BattleTest, EscapingCostsDurabilityBeforeTheFightAndNothingAfterIt) {
    Ok("ShipBattleSet");
    const Json fled = Ok("ShipBattleEscape");
    EXPECT_EQ(fled["user_ships"]["1"]["BtlRst"], Json(BattleResult::Escape));
    // A fifth of 160 is 32, which leaves 128.
    EXPECT_EQ(Number(fled["user_ships"]["1"]["Drblt"]), 128) << "20 % off";
    EXPECT_EQ(RefusalOf(Try("ShipBattleStart", {{"SpIdx", 1}, {"AdFlg", false}})), Code::NotFound) << "no battle left";

    server_->WithPlayer(marco_.UserId,
                        [&](Call& call) { call.Player.Ships.Edit(1).BattleResult = BattleResult::BeforeBattle; });
    // Here no battle has been set up. The loss is taken from what is left: 128 less 20 % is 102.4,
    // kept as 102.
    EXPECT_EQ(Number(Ok("ShipBattleEscape")["user_ships"]["1"]["Drblt"]), 102) << "also before the set-up";
    server_->WithPlayer(marco_.UserId,
                        [&](Call& call) { call.Player.Ships.Edit(1).BattleResult = BattleResult::BeforeBattle; });
    Lost();
    // The battle is already lost, so escaping is accepted but does not turn the defeat into an
    // escape.
    const Json after = Ok("ShipBattleEscape");
    EXPECT_EQ(after["user_ships"]["1"]["BtlRst"], Json(BattleResult::Lose)) << "the result stands";

    // A BattlePer of 0 means that no battle awaits on the voyage, so there is nothing to escape
    // from.
    server_->WithPlayer(marco_.UserId, [&](Call& call) { call.Player.Ships.Edit(1).BattlePer = 0; });
    EXPECT_EQ(RefusalOf(Try("ShipBattleEscape")), Code::NotAllowed) << "a voyage without pirates";
}

} // namespace
} // namespace server
