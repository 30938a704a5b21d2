/*
 * Runs trading voyages against the server and checks both its replies and the goods the player
 * ends up with. A typical test puts cargo straight into the player's record, sends the sailing
 * command, moves the clock past the arrival time named in the reply, and then collects. Luck and
 * time are shared by the whole server, so results depend on the seed and on how far each test has
 * advanced the clock. Other tests cover refusals, the daily quotes of the ports and the craze
 * trade.
 */
#include "tests/server/ServerTest.h"

#include "base/Clock.h"
#include "base/Numbers.h"

#include <set>

namespace server {
namespace {

using enum GoodsType;

constexpr int Sardines = 1101, Bread = 2101;
constexpr int NearPort = 2, PiratePort = 19;

class VoyageTest : public ServerTest {
protected:
    /// The server's luck is fixed, so that each run meets the same trade events.
    VoyageTest() {
        // The seed is set before Restart, so whatever the server draws while starting already
        // comes from the fixed sequence.
        base::SeedRandom(Luck);
        Restart();
    }

    // The test of trade events needs this seed to produce events 0, 101, 102 and one of 201 or 202
    // within 80 voyages. Another value, or a change in the order of random draws, can make that
    // test fail although the rules are unchanged.
    static constexpr unsigned Luck = 17;

    Json Try(const std::string& command, Members keys = {}) { return marco_.Send("Ship/" + command, keys); }
    // A refusal is recorded as a failure but does not stop the test: the reply is still returned.
    // A loop that relies on the reply must check it again.
    Json Ok(const std::string& command, Members keys = {}) {
        Json reply = Try(command, keys);
        EXPECT_EQ(RefusalOf(reply), std::nullopt) << command << " " << reply.Dump();
        return reply;
    }

    /// A sloop at the first berth with that cargo aboard, and a player who may sail anywhere.
    void Loaded(std::initializer_list<std::pair<int, std::int64_t>> cargo) {
        server_->WithPlayer(marco_.UserId, [&](Call& call) { MoorLoadedSloop(call.Player, cargo); });
    }

    // Gold and diamonds read in one go, straight from the server's record and without sending a
    // command.
    struct Purse {
        std::int64_t Gold = 0;
        std::int64_t Dia = 0;
    };
    Purse Held() {
        Purse purse;
        server_->WithPlayer(marco_.UserId, [&](Call& call) {
            purse = {call.Player.Goods[Gold], call.Player.Goods[Dia]};
        });
        return purse;
    }

    Json Sail(int port, int safe) { return Ok("ShipTrade", {{"SpIdx", 1}, {"PtIdx", port}, {"SafeSail", safe}}); }
    void Arrive(const Json& sailed) {
        // One second beyond the voyage's own duration, so that collecting is no longer refused
        // with NotFinished.
        base::Clock::Advance(base::TimeSpan::FromSeconds(Number(sailed["user_ships"]["1"]["TmSec"]) + 1));
    }
};

TEST_F(VoyageTest, AVoyageSailsAtTheDaysQuoteAndSellsItsCargoByTheSameFormulasAtItsEnd) {
    Loaded({{Sardines, 10}, {Bread, 3}});
    // Taken before sailing, so the balance at the end reflects the whole voyage.
    const std::int64_t gold = marco_.Goods(Gold);
    const Json sailed = Sail(NearPort, 0);
    const Json& ship = sailed["user_ships"]["1"];
    EXPECT_EQ(ship["TmKnd"], Json(TimeKind::InProgress));
    EXPECT_EQ(Number(ship["TdPtIdx"]), NearPort);
    // A*(A+200)*3/B with the distance 72 and the speed 500, halves to even.
    EXPECT_EQ(Number(ship["TmSec"]), 118);
    EXPECT_EQ(Number(ship["QtdPer"]), 100) << "a port below the quoted level trades at par";
    EXPECT_EQ(Number(ship["BtlTmPer"]), 0) << "no pirates near home";
    EXPECT_EQ(RefusalOf(Try("ShipTmCpt", {{"SpIdx", 1}})), Code::NotFinished);

    Arrive(sailed);
    const Json back = Ok("ShipTmCpt", {{"SpIdx", 1}});
    // Sardines: 6 x (1.05 x 1.048 + 2/100) x 1.2 for the port's favourite = 8 each; bread: 35 x (1.2576 + 0.02) = 45.
    EXPECT_EQ(Number(back["TradeGold"]), 10 * 8 + 3 * 45);
    const Json& collected = back["user_ships"]["1"];
    EXPECT_EQ(collected["TmKnd"], Json(TimeKind::Wait));
    EXPECT_EQ(Number(collected["TdPtIdx"]), NearPort) << "the report still finds its port";
    EXPECT_EQ(Number(collected["TmSec"]), 118);
    EXPECT_EQ(Number(back["user_ports"][std::to_string(NearPort)]["PtPnt"]), 1);
    EXPECT_EQ(Number(back["user_ports"][std::to_string(NearPort)]["SpItNum"]), 1);
    // The cargo is sold, and a unit of the port's specialty comes home for its one point there.
    EXPECT_EQ(Number(back["user_ship_items"]["1"]["1"]["ItIdx"]), 4001);
    EXPECT_EQ(Number(back["user_ship_items"]["1"]["1"]["ItNum"]), 1);
    // The second slot is still sent, with a count of 0, after its cargo is sold.
    EXPECT_EQ(Number(back["user_ship_items"]["1"]["2"]["ItNum"]), 0);
    const std::int64_t event = back.Has("TrdEvtIdx") ? Number(back["TrdEvtIdx"]) : 0;
    // These events change gold, by the signed amount in TrdEvResult. TradeGold does not include
    // that amount, so it is added separately to the 215.
    const bool paysGold = event == 102 || event == 103 || event == 201 || event == 202;
    const std::int64_t bonus = paysGold ? Number(back["TrdEvResult"]) : 0;
    EXPECT_EQ(marco_.Goods(Gold), gold + 215 + bonus);
    EXPECT_TRUE(back.Has("craze_trade"));

    EXPECT_EQ(RefusalOf(Try("ShipTmCpt", {{"SpIdx", 1}})), Code::NotAllowed) << "collected once";
}

TEST_F(VoyageTest, AShipBelowHalfItsDurabilitySailsAtHalfItsSpeedAsTheTradeMenuSays) {
    // Half is tested from both sides: 50 still sails at full speed, 58752 / 500 = 117.5 and so 118
    // seconds, while 49 sails at 250, 58752 / 250 = 235.
    const struct {
        int Durability;
        std::int64_t Seconds;
    } cases[] = {{50, 118}, {49, 235}}; // 72 x 272 x 3 at the speed 500, and at 250
    for (const auto& [durability, seconds] : cases) {
        Loaded({{Sardines, 1}});
        server_->WithPlayer(marco_.UserId, [&](Call& call) {
            Ship& ship = call.Player.Ships.Edit(1);
            // The clock does not move between the rounds, so the first one leaves the ship at sea.
            // It is set idle again before the second sailing.
            ship.Kind = TimeKind::Wait;
            ship.Durability = durability;
        });
        EXPECT_EQ(Number(Sail(NearPort, 0)["user_ships"]["1"]["TmSec"]), seconds) << "durability " << durability;
    }
}

// Repeats one voyage until the fixed luck has shown the main kinds of event, and balances the
// purse after each.
TEST_F(VoyageTest, EveryTradeEventAtAVoyagesEndPaysOrTakesWhatItSays) {
    std::set<std::int64_t> met;
    for (int voyage = 0; voyage < 80; ++voyage) {
        Loaded({{Sardines, 10}});
        // Each voyage is measured from its own start, so earlier gains and losses do not matter.
        const Purse before = Held();
        Arrive(Sail(NearPort, 0));
        const Json back = Ok("ShipTmCpt", {{"SpIdx", 1}});
        // Ok has already recorded the refusal; leaving here avoids reading a reply without its
        // fields and repeating the failure.
        if (RefusalOf(back))
            break;
        const std::int64_t event = back.Has("TrdEvtIdx") ? Number(back["TrdEvtIdx"]) : 0;
        const std::int64_t result = event ? Number(back["TrdEvResult"]) : 0;
        met.insert(event);
        const bool gilded = event == 102 || event == 103 || event == 201 || event == 202;
        const Purse after = Held();
        // The result is added with its sign. With TradeGold 80, event 201 and a result of -20, the
        // purse must grow by 60.
        EXPECT_EQ(after.Gold, before.Gold + Number(back["TradeGold"]) + (gilded ? result : 0)) << "event " << event;
        EXPECT_EQ(after.Dia, before.Dia + (event == 101 ? result : 0)) << "event " << event;
        // The hundreds digit separates the groups: 201 / 100 is 2, while 101 / 100 is 1 and no
        // event gives 0.
        if (event / 100 == 2) {
            EXPECT_LE(result, 0) << "bad luck gives nothing";
        }
    }
    EXPECT_TRUE(met.contains(0) && met.contains(101) && met.contains(102)) << "no luck, and good luck of both kinds";
    EXPECT_TRUE(met.contains(201) || met.contains(202)) << "bad luck took gold";
}

TEST_F(VoyageTest, SafeSailingCostsThePortsLevelInDiamondsAndKeepsPiratesAway) {
    Loaded({{Sardines, 5}});
    const std::int64_t dia = marco_.Goods(Dia);
    const Json sailed = Sail(PiratePort, 1);
    EXPECT_EQ(marco_.Goods(Dia), dia - 7) << "the port opens at level 7";
    EXPECT_EQ(Number(sailed["user_ships"]["1"]["BtlTmPer"]), 0);
    EXPECT_EQ(Number(sailed["user_ships"]["1"]["SafeSail"]), 1);
}

TEST_F(VoyageTest, ASailingIsRefusedForWhatCannotSail) {
    Loaded({});
    EXPECT_EQ(RefusalOf(Try("ShipTrade", {{"SpIdx", 1}, {"PtIdx", NearPort}, {"SafeSail", 0}})), Code::NotAllowed)
        << "an empty hold";
    Loaded({{Sardines, 1}});
    // Loaded lets the player sail anywhere, so the level has to be lowered after it. At level 1
    // the port that opens at 7 is locked.
    server_->WithPlayer(marco_.UserId, [](Call& call) { call.Player.Goods.Set(DevLevel, 1); });
    EXPECT_EQ(RefusalOf(Try("ShipTrade", {{"SpIdx", 1}, {"PtIdx", PiratePort}, {"SafeSail", 0}})), Code::Locked);
    EXPECT_EQ(RefusalOf(Try("ShipTrade", {{"SpIdx", 1}, {"PtIdx", 1}, {"SafeSail", 0}})), Code::BadRequest)
        << "the home port";
    EXPECT_EQ(RefusalOf(Try("ShipTrade", {{"SpIdx", 1}, {"PtIdx", 99}, {"SafeSail", 0}})), Code::NotFound);
}

TEST_F(VoyageTest, EveryPortHasADailyQuoteWithinItsBoundsAndTheCrazeTradeIsTheSameEachTimeItIsAsked) {
    const Json state = marco_.State();
    EXPECT_EQ(state["user_ports"].Members().size(), 51u);
    for (const auto& [idx, port] : state["user_ports"].Members()) {
        EXPECT_GE(Number(port["QtdPer"]), 80) << idx;
        EXPECT_LE(Number(port["QtdPer"]), 120) << idx;
    }
    EXPECT_EQ(Number(state["user_ports"]["2"]["QtdPer"]), 100);
    const std::int64_t quote = Number(state["user_ports"]["40"]["QtdPer"]);
    // One day is one step of the quote: from 100, for instance, the next may lie anywhere from 94
    // to 106.
    base::Clock::Advance(base::TimeSpan::FromDays(1));
    const std::int64_t next = Number(marco_.State()["user_ports"]["40"]["QtdPer"]);
    EXPECT_LE(std::abs(next - quote), 6) << "a quote drifts, it does not jump";

    // The clock stands still between the two requests, so both fall into the same period.
    const Json first = Ok("ShipCrazeTrade");
    const Json again = Ok("ShipCrazeTrade");
    EXPECT_EQ(first["craze_trade"], again["craze_trade"]);
    EXPECT_FALSE(first["craze_trade"]["items"].Items().empty()) << "an event is on";
    // The times are compared as text, which orders them correctly only while their format runs
    // from the largest unit to the smallest with fixed widths.
    EXPECT_GT(first["craze_trade"]["etime"].Dump(), Json(TimeText(base::Clock::LocalNow())).Dump());
}

TEST_F(VoyageTest, EveryCrazeEventHasThreeDifferentPortsTheOneNextToHomeFirst) {
    // The draw is made afresh each period: over a hundred of them, the port next to home is drawn among the others
    // too, which once left an event with two ports.
    for (int period = 0; period < 100; ++period) {
        // A set drops duplicates, so ports 2, 5 and 5 would leave a size of 2 and fail.
        std::set<int> ports;
        const Json items = Ok("ShipCrazeTrade")["craze_trade"]["items"];
        for (const Json& item : items.Items())
            ports.insert(static_cast<int>(Number(item.Items()[0])));
        ASSERT_EQ(ports.size(), 3u) << "period " << period;
        EXPECT_EQ(Number(items.Items().front().Items()[0]), 2) << "period " << period;
        base::Clock::Advance(base::TimeSpan::FromDays(1));
    }
}

TEST_F(VoyageTest, ACrazeOfferIsBoundForWhatIsAboardAndStillWantedAndPaysDouble) {
    // An event is a list starting with port, product and the number sold. It is copied here
    // because the reply it comes from is a temporary.
    const Json event = Ok("ShipCrazeTrade")["craze_trade"]["items"].Items().front();
    const int port = static_cast<int>(Number(event.Items()[0]));
    const int product = static_cast<int>(Number(event.Items()[1]));
    // The cargo is chosen to match the event, since the offer is made out of what the ship carries
    // to that port.
    Loaded({{product, 4}});
    const Json sailed = Sail(port, 1);
    const Json& offer = sailed["user_craze_trades"]["1"];
    EXPECT_EQ(Number(offer["PtIdx"]), port);
    EXPECT_EQ(Number(offer["ItIdx"]), product);
    EXPECT_EQ(Number(offer["ItNum"]), 4);

    Arrive(sailed);
    const Json back = Ok("ShipTmCpt", {{"SpIdx", 1}});
    EXPECT_EQ(Number(back["user_craze_trades"]["1"]["ItIdx"]), 0) << "the offer is spent";
    const Json& sold = back["craze_trade"]["items"].Items().front();
    EXPECT_EQ(Number(sold.Items()[2]), 4);

    // The ad pays 15 % of the last voyage, rounded down.
    const std::int64_t gold = marco_.Goods(Gold);
    const Json ad = marco_.Send("User/ShowADRwd", {{"AdKnd", 4}, {"ShowAd", 1}});
    EXPECT_EQ(RefusalOf(ad), std::nullopt) << ad.Dump();
    // Multiplying before dividing keeps the fraction until the end: 215 would give 3225 / 100 =
    // 32, whereas dividing first would give 30.
    EXPECT_EQ(marco_.Goods(Gold), gold + Number(back["TradeGold"]) * 15 / 100);
}

TEST_F(VoyageTest, TheTradeRankingIsSent) {
    const Json reply = Ok("ShipTradeRk", {{"StartRk", 1}, {"EndRk", 10}, {"WkRkFlg", 1}});
    EXPECT_TRUE(reply.Has("trade_rank"));
}

} // namespace
} // namespace server
