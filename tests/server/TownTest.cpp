/*
 * Plays the town's rules as lists of steps against a test server: small functions build commands,
 * others build direct changes to the player's record or the clock, and the fixture runs both in
 * the order given. Most tests then compare a reply, a balance or a stock with numbers worked out
 * beforehand. One long table covers the refusals, and demands that a refused command leaves the
 * player's whole state untouched. Indexes of buildings count up from one for each kind, so the
 * steps can name a building before it exists.
 */
#include "tests/server/ServerTest.h"

#include "base/Clock.h"
#include "server/town/Levels.h"
#include "server/town/Placement.h"

namespace server {
namespace {

using enum GoodsType;

// The kinds of building as the commands send them in BdTp. Indexes are counted separately for each
// kind, so an index has a meaning only together with its kind.
constexpr int Building = 2, Deco = 3, Special = 6;
constexpr int Sell = 1, PutIn = 2;
// These are rows of the building table and at the same time the nodes of the tree that unlock
// them.
constexpr int Hut = 1001, Sawmill = 1002, Smokehouse = 1005, WheatFarm = 2001, LemonGarden = 2013;
constexpr int Sardines = 1101, Logs = 1202;
constexpr int Pot = 101, Path = 106, Olive = 201, Foreman = 401, Porter = 402;
// Unlike the rows above, these are indexes of decorations that already stand in the town.
constexpr int StartOlive = 7, StartPot = 9; // Among the decorations of a new town, whose front half is empty.

// A command that is not sent yet. Being plain data, it can stand in a table or a list of steps;
// the player's own keys are added when it is sent.
struct Command {
    std::string Name;
    Json Keys;
};

// Asks to place a new building with its corner at x, y. It stands on the first land and is paid
// with gold unless the caller says otherwise.
Command Make(int type, int row, int x, int y, GoodsType payment = Gold, int land = 1) {
    return {"Build/MakeBuild", Json::Map({{"LandKnd", land},
                                          {"BdTp", type},
                                          {"BdTbIdx", row},
                                          {"XPos", x},
                                          {"YPos", y},
                                          {"BuyItIdx", payment},
                                          {"Course", 0}})};
}

// Course is 1 here and 0 in a purchase, so a reply shows whether the move also turned the
// building.
Command Move(int type, int idx, int x, int y) {
    return {"Build/MoveBuild", Json::Map({{"BdTp", type}, {"BdIdx", idx}, {"XPos", x}, {"YPos", y}, {"Course", 1}})};
}

// Puts the keys of both moves into one command, so the server judges the two together. Sent one
// after the other, a swap would fail at the first move, whose target is still taken. The second
// command's name is dropped, so both must be of the same sort.
Command MoveBoth(const Command& first, const Command& second) {
    return {first.Name, Json::Map({{"BuildList", Json::List({first.Keys, second.Keys})}})};
}

Command Remove(int type, int idx, int how) {
    return {"Build/RemoveBuild", Json::Map({{"BdTp", type}, {"BdIdx", idx}, {"RmvTp", how}})};
}

// Names several buildings of one kind in BdIdxList, where the single form above uses BdIdx.
Command RemoveAll(int type, base::JsonList indexes, int how) {
    return {"Build/RemoveBuild", Json::Map({{"BdTp", type}, {"BdIdxList", indexes}, {"RmvTp", how}})};
}

// The entry is the storage's own index, not the index that the building had in the town.
Command Take(int entry, int x, int y, int land = 1) {
    return {"Build/TakeBuild",
            Json::Map({{"StrgIdx", entry}, {"LandKnd", land}, {"XPos", x}, {"YPos", y}, {"Course", 0}})};
}

// Sends the buildings as pairs of kind and index: Start({1, 2}) gives [[2,1],[2,2]].
Command OnList(std::string name, int type, std::initializer_list<int> indexes) {
    Json list;
    for (const int idx : indexes)
        list.Append(Json::List({type, idx}));
    return {std::move(name), Json::Map({{"BdInfoLst", list}})};
}

Command Start(std::initializer_list<int> buildings) {
    return OnList("Build/BuildTmStart", Building, buildings);
}

Command Collect(int type, std::initializer_list<int> indexes) {
    return OnList("Build/BuildTmCpt", type, indexes);
}

// Ends a run at once for a lucky coin instead of waiting for its time.
Command Finish(int type, int idx) {
    return {"User/SetCmpItem", Json::Map({{"ItTp", type}, {"ItIdx", idx}})};
}

// Method 1 is the doubling that the player chooses; a lucky run shows up as method 2 in the same
// field.
Command Double(int idx) {
    return {"Build/SetBdPdtMthd", Json::Map({{"BdTp", Building}, {"BdIdx", idx}, {"MthdIdx", 1}})};
}

Command Spin(int idx) {
    return {"Build/GetLuckSpin", Json::Map({{"BdTp", Building}, {"BdIdx", idx}})};
}

Command Raise(int node) {
    return {"Build/BdTreeUp", Json::Map({{"BdTbIdx", node}})};
}

Command BuyLand(int land, int size) {
    return {"Build/BuyLand", Json::Map({{"LandKnd", land}, {"LandSize", size}, {"BuyItIdx", Gold}})};
}

Command Dump(int product, int count) {
    return {"Inven/DumpSellItem", Json::Map({{"ItIdx", product}, {"ItNum", count}})};
}

Command SellStoredCopies(int entry, int count) {
    return {"Build/SellStrgBuild", Json::Map({{"StrgIdx", entry}, {"BdCnt", count}})};
}

const Command Reset{"Build/BdTreeReset", Json::Map()};
const Command UpgradeWarehouse{"Build/BuildLvUp", Json::Map({{"BdIdx", 1}})};
const Command WatchForemansAd{"User/ShowADRwd", Json::Map({{"AdKnd", 1}, {"ShowAd", 1}})};

using Change = std::function<void(Call&)>;

// Sets the balance to this count and does not add to it. The values are captured by copy, because
// the change runs long after this function has returned.
Change Goods(GoodsType goods, std::int64_t count) {
    return [=](Call& call) { call.Player.Goods.Set(goods, count); };
}

Change Stock(int product, int count) {
    return [=](Call& call) { call.Player.Products.Set(product, count); };
}

// Writes the points straight into the node, so neither its cost nor its prerequisites are looked
// at.
Change Points(int node, int points) {
    return [=](Call& call) { call.Player.BuildTree.Set(node, points); };
}

/// A building on the empty front of the land, in one of four plots, with its node raised.
Change Workshop(int row, int plot) {
    // Puts the building down without a command, so the limit on copies does not apply: two huts
    // can stand although one point allows one. It also sets the node back to 1, so a higher value
    // from Points has to come after it. Plot 1 begins at x = 4, plot 3 at x = 12.
    return [=](Call& call) {
        call.Player.BuildTree.Set(row, 1);
        Place(call, ItemType::Builds, row, LandKind::Tessara, {plot * 4, 0});
    };
}

Change WarehouseLevel(int level) {
    return [=](Call& call) { call.Player.EtcBuilds.Edit(EtcBuildingType::Storage).TableIdx = level; };
}

// Moves the clock that the server reads, so time passes at once and for every player.
Change Wait(double seconds) {
    return [=](Call&) { base::Clock::Advance(base::TimeSpan::FromSeconds(seconds)); };
}

base::DateTime TimeOf(const Json& text) {
    return base::DateTime::Parse(text.IfText() ? *text.IfText() : "").value();
}

// The planned length of a run, from its start to its end, and not the time that is left.
double SecondsOf(const Json& record) {
    return (TimeOf(record["ChkETm"]) - TimeOf(record["ChkSTm"])).TotalSeconds();
}

// A step is either a command, which the server may refuse, or a change, which it cannot. Mixing
// the two in one list keeps the setup and the play in their order.
class TownTest : public ServerTest {
protected:
    using Step = std::variant<Command, Change>;

    // Starts from the player's usual packet and lays the command's keys over it. The reply comes
    // back unjudged, so this is the way to send a command that should be refused.
    Json Try(const Command& command) {
        Json packet = marco_.Packet();
        for (const auto& [key, value] : command.Keys.Members())
            packet.Set(key, value);
        return marco_.Post(command.Name, packet);
    }

    /// Every command must succeed. Gives the last reply.
    Json Play(const std::vector<Step>& steps) {
        Json reply;
        for (const Step& step : steps) {
            if (const auto* command = std::get_if<Command>(&step)) {
                reply = Try(*command);
                EXPECT_EQ(RefusalOf(reply), std::nullopt) << command->Name << command->Keys.Dump();
            } else {
                // A change gives no reply, so the last command's reply is kept for the caller.
                server_->WithPlayer(marco_.UserId, std::get<Change>(step));
            }
        }
        return reply;
    }

    /// By how much the steps change the goods.
    std::int64_t Gain(GoodsType goods, const std::vector<Step>& steps) {
        // The changes among the steps count as well: a step that sets these same goods would show
        // up in the result. Spending gives a negative number.
        const std::int64_t before = marco_.Goods(goods);
        Play(steps);
        return marco_.Goods(goods) - before;
    }

    std::int64_t InStock(int product) { return Number(marco_.State()["user_items"][std::to_string(product)]["ItNum"]); }
};

TEST_F(TownTest, ANewPlayerHarvestsAndLevelsUpWithinAMinuteAndItLasts) {
    EXPECT_EQ(marco_.State()["user_decos"].Members().size(), 10u);
    // The node has to be raised first, as a hut is locked without a point.
    const Json built = Play({Raise(Hut), Make(Building, Hut, 4, 4)});
    EXPECT_EQ(built["user_builds"]["1"]["PrdcTbIdx"], Json(Hut));
    EXPECT_FALSE(built.Has("user_lands")) << "it would recentre the camera";

    const Json harvest = Play({Start({1}), Wait(30), Collect(Building, {1})});
    EXPECT_EQ(harvest["user_builds"]["1"]["TmKnd"], Json(TimeKind::Wait));
    EXPECT_EQ(InStock(Sardines), 5);
    EXPECT_EQ(marco_.Goods(UserLevel), 2);
    EXPECT_EQ(marco_.Goods(BuildTreePoint), 3);
    EXPECT_EQ(Gain(Gold, {Dump(Sardines, 4)}), 18);
    // The ten decorations of a new town hold the numbers up to 10, so the first one bought is 11.
    EXPECT_TRUE(Play({Make(Deco, Pot, 0, 0)})["user_decos"].Has("11"));

    const Json state = marco_.State();
    Restart();
    // The state read after the restart can come only from what was saved, so equality shows that
    // nothing was lost.
    EXPECT_EQ(marco_.State(), state);
}

TEST_F(TownTest, ANewTownHasTheWarehouseAndTenDecorationsAndEachKindIsNumberedFromOne) {
    // The tutorial's steps name these by their keys: the warehouse, the first three workshops, the first decoration
    // bought and the first ship.
    const Json state = marco_.State();
    EXPECT_EQ(state["user_etc_builds"]["1"]["BdLv"], Json(1));
    EXPECT_EQ(state["user_builds"].Members().size(), 0u);
    EXPECT_EQ(state["user_ships"].Members().size(), 0u);
    std::vector<std::string> decorations;
    for (const auto& [key, record] : state["user_decos"].Members())
        decorations.push_back(key);
    // Sorted as numbers, because as text "10" would come before "2".
    std::ranges::sort(decorations, {}, [](const std::string& key) { return std::stoi(key); });
    EXPECT_EQ(decorations, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

    // Three points in the node allow three huts; they go side by side at x = 0, 4 and 8.
    Play({Points(Hut, 3), Goods(Gold, 100'000)});
    for (int made = 1; made <= 3; ++made)
        EXPECT_TRUE(Play({Make(Building, Hut, 4 * made - 4, 0)})["user_builds"].Has(std::to_string(made))) << made;
    EXPECT_TRUE(Play({Make(Deco, Pot, 0, 4)})["user_decos"].Has("11"));
}

TEST_F(TownTest, AnIllegalCommandIsRefusedAndChangesNothing) {
    // The steps in Before must succeed and bring the player right up to the rule; then the one
    // illegal command must fail for exactly this reason.
    struct Case {
        std::string Name;
        std::vector<Step> Before;
        Command Illegal;
        Code Reason;
    };
    const Change hut = Workshop(Hut, 0);
    const Change rich = Goods(Gold, 10'000'000);
    const Change skilled = Goods(UserLevel, 3);
    const Command foreman = Make(Deco, Foreman, 0, 5, Dia);
    // Entry 1 holds 99 pots, a full stack. Storing one more pot is refused, and so is selling 100
    // of them.
    const Change fullStorage = [](Call& call) { call.Player.BuildStorage.Put(1) = {1, ItemType::Decos, Pot, 99}; };
    // Many cases stand just past a limit. A hut is four tiles wide, so one at 3, 3 shares a tile
    // with the hut at 0, 0. A harvest after 29 of 30 seconds is too early, and 96 logs leave no
    // room for a run's five sardines. The largest int as a position would overflow if a size were
    // simply added to it. Foreman alone lets two buildings start together, but collecting them
    // together needs Porter.
    const std::vector<Case> cases = {
        {"node not raised", {}, Make(Building, Hut, 0, 0), Code::Locked},
        {"stored copies count", {hut, Remove(Building, 1, PutIn)}, Make(Building, Hut, 0, 0), Code::LimitReached},
        {"corner overlaps", {hut, Points(Hut, 2)}, Make(Building, Hut, 3, 3), Code::PlaceTaken},
        {"sticks out", {Raise(Hut)}, Make(Building, Hut, 13, 0), Code::PlaceTaken},
        {"far outside", {}, Make(Deco, Path, 0, std::numeric_limits<int>::max()), Code::PlaceTaken},
        {"land not owned", {}, Make(Deco, Pot, 0, 0, Gold, 2), Code::Locked},
        {"too poor", {Raise(Hut), Goods(Gold, 109)}, Make(Building, Hut, 0, 0), Code::NotEnoughGold},
        {"wrong currency", {}, Make(Deco, Pot, 0, 0, LuckyCoin), Code::BadRequest},
        {"level too low", {}, foreman, Code::Locked},
        {"second warehouse", {}, Make(Special, 1, 0, 0), Code::NotAllowed},
        {"both to one place", {hut}, MoveBoth(Move(Building, 1, 8, 0), Move(Special, 1, 9, 1)), Code::PlaceTaken},
        {"selling the warehouse", {}, Remove(Special, 1, Sell), Code::NotAllowed},
        {"selling twice", {}, RemoveAll(Deco, {1, 1}, Sell), Code::NotFound},
        {"storing a busy building", {hut, Start({1})}, Remove(Building, 1, PutIn), Code::HarvestFirst},
        {"storage full", {fullStorage}, Remove(Deco, StartPot, PutIn), Code::BuildStorageFull},
        {"selling more than stored", {fullStorage}, SellStoredCopies(1, 100), Code::NotEnoughGoods},
        {"taking out onto something", {fullStorage}, Take(1, 1, 10), Code::PlaceTaken},
        {"taking out beyond the limit",
         {hut, Workshop(Hut, 1), Remove(Building, 2, PutIn)},
         Take(1, 8, 0),
         Code::LimitReached},
        {"no points", {Goods(BuildTreePoint, 0)}, Raise(Hut), Code::NotEnoughGoods},
        {"node at its top", {Points(Hut, 3)}, Raise(Hut), Code::LimitReached},
        {"prerequisite too low", {Points(Hut, 1), Points(1003, 3)}, Raise(Sawmill), Code::Locked},
        {"step too deep", {Points(Hut, 2), Points(Sawmill, 2)}, Raise(1004), Code::Locked},
        {"basics not learnt", {Points(Hut, 3), Points(Sawmill, 3), Points(1003, 3)}, Raise(WheatFarm), Code::Locked},
        {"reset unaffordable", {Points(Hut, 3), Goods(Dia, 2)}, Reset, Code::NotEnoughDia},
        {"starting after a reset", {hut, Reset}, Start({1}), Code::Locked},
        {"starting twice", {hut, Start({1})}, Start({1}), Code::Busy},
        {"input must be made", {Workshop(Smokehouse, 0), Stock(Sardines, 9)}, Start({1}), Code::NotEnoughProducts},
        {"no stars", {Workshop(LemonGarden, 0)}, Start({1}), Code::NotEnoughGoods},
        {"a second early", {hut, Start({1}), Wait(29)}, Collect(Building, {1}), Code::NotFinished},
        {"harvesting idleness", {hut}, Collect(Building, {1}), Code::NotFinished},
        {"harvesting a path", {}, Collect(Deco, {1}), Code::NotFinished},
        {"gathering twice", {Wait(600)}, Collect(Deco, {StartPot, StartPot}), Code::NotFinished},
        {"warehouse full", {hut, Start({1}), Wait(30), Stock(Logs, 96)}, Collect(Building, {1}), Code::WarehouseFull},
        {"doubling twice", {hut, Start({1}), Double(1)}, Double(1), Code::NotAllowed},
        {"finishing without coins",
         {hut, Start({1}), Goods(LuckyCoin, 0)},
         Finish(Building, 1),
         Code::NotEnoughLuckyCoins},
        {"spinning without a ticket", {hut}, Spin(1), Code::NotAllowed},
        {"skill run out", {hut, Workshop(Hut, 1), skilled, foreman, Wait(86'401)}, Start({1, 2}), Code::Locked},
        {"the other skill",
         {hut, Workshop(Hut, 1), skilled, foreman, Start({1, 2}), Wait(30)},
         Collect(Building, {1, 2}),
         Code::Locked},
        {"extending too soon", {skilled, foreman}, WatchForemansAd, Code::Busy},
        {"rank too low", {}, BuyLand(1, 20), Code::Locked},
        {"skipping a size", {rich, Goods(DevLevel, 20)}, BuyLand(1, 24), Code::NotAllowed},
        {"no room to grow", {rich, WarehouseLevel(6)}, UpgradeWarehouse, Code::PlaceTaken},
        {"warehouse at its top", {rich, WarehouseLevel(12)}, UpgradeWarehouse, Code::LimitReached},
        {"selling more than held", {Stock(Logs, 3)}, Dump(Logs, 4), Code::NotEnoughProducts},
        {"selling less than nothing", {}, Dump(Logs, -1), Code::BadRequest},
    };
    int players = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        // A new player for each case, since goods, points and indexes left by one case would
        // change the next. The counter keeps the names apart.
        marco_ = NewPlayer("Polo" + std::to_string(++players));
        Play(each.Before);
        // Taken after the setup, so the comparison below covers just the illegal command.
        const Json state = marco_.State();
        EXPECT_EQ(RefusalOf(Try(each.Illegal)), each.Reason);
        EXPECT_EQ(marco_.State(), state);
    }
}

TEST_F(TownTest, BuildingsSwapPlacesGoIntoStorageAndAreSold) {
    // Each of the two goes to where the other stands, which works only because both leave their
    // places within one command.
    const Json swapped = Play({Workshop(Hut, 0), MoveBoth(Move(Building, 1, 1, 10), Move(Special, 1, 0, 0))});
    EXPECT_EQ(swapped["user_builds"]["1"]["YPos"], Json(10));
    EXPECT_EQ(swapped["user_etc_builds"]["1"]["Course"], Json(1));

    const Json stored = Play({RemoveAll(Deco, {1, 2, 3}, PutIn)});
    // A stored decoration stays in the reply with row 0, which tells the client that it is gone
    // from the town.
    EXPECT_EQ(stored["user_decos"]["2"]["DcTbIdx"], Json(0));
    // Three copies of one kind share a single entry. One is taken out and two are sold at 10 gold
    // each, after which the entry itself disappears.
    EXPECT_EQ(stored["user_build_storages"]["1"]["BdNum"], Json(3));
    EXPECT_EQ(Gain(DevExp, {Take(1, 8, 0)}), 0) << "only a purchase earns stars";
    EXPECT_EQ(Gain(Gold, {SellStoredCopies(1, 2)}), 20);
    EXPECT_EQ(marco_.State()["user_build_storages"], Json::Map());
    EXPECT_EQ(Gain(Gold, {Remove(Building, 1, Sell)}), 55);
}

TEST_F(TownTest, ARunBuysOnlyWhatTheStockLacksAndCanBeDoubledAndFinished) {
    // A run takes two logs. One is in stock, so just the other is bought, for 7 gold.
    EXPECT_EQ(Gain(Gold, {Workshop(Sawmill, 0), Stock(Logs, 1), Start({1})}), -7);
    EXPECT_EQ(InStock(Logs), 0);
    EXPECT_EQ(Gain(LuckyCoin, {Double(1), Finish(Building, 1)}), -2);
    // Finishing early keeps the full length of 60 seconds in the record, so the start has to move
    // back along with the end.
    EXPECT_EQ(SecondsOf(marco_.State()["user_builds"]["1"]), 60) << "the client derives the end from the start";
    Play({Collect(Building, {1}), Start({1}), Wait(60), Collect(Building, {1})});
    // The doubled run gave 10 and the plain one after it 5, so the doubling ends with its run.
    EXPECT_EQ(InStock(1102), 10 + 5);
}

TEST_F(TownTest, TheTreeRetimesRunsAndAResetSendsItsZeros) {
    // The second point shortens the hut's 30 seconds by a tenth, also for a run that has already
    // started. The reset takes that back while the run goes on.
    EXPECT_EQ(SecondsOf(Play({Workshop(Hut, 0), Start({1}), Raise(Hut)})["user_builds"]["1"]), 27);
    const Json reset = Play({Reset});
    // The reply has to name the emptied node with its zero; if it were left out, the client would
    // keep showing the old points.
    EXPECT_EQ(reset["user_build_trees"]["1001"]["BdTrVal"], Json(0));
    EXPECT_EQ(SecondsOf(reset["user_builds"]["1"]), 30);
    EXPECT_EQ(marco_.Goods(BuildTreePoint), 3);
    EXPECT_EQ(marco_.Goods(Dia), 48);
}

TEST_F(TownTest, StarsGrowWithPathsAndSpendingThemNeverUndoesARank) {
    Play({Goods(Gold, 100'000)});
    // The paths go two tiles apart in rows of eight: tile 16 lands at x = 0, y = 6.
    for (int tile = 0; tile < 17; ++tile) // With the first three, ten percent.
        Play({Make(Deco, Path, tile % 8 * 2, 2 + tile / 8 * 2)});
    // Ten stars and the ten percent from the paths make 11.
    EXPECT_EQ(Gain(DevExp, {Wait(360), Collect(Deco, {StartOlive})}), 11);

    Play({Goods(DevExp, 31), RemoveAll(Deco, {11, 12}, Sell), Make(Deco, Olive, 14, 14)});
    EXPECT_EQ(marco_.Goods(DevLevel), 2);
    // Starting a run of the lemon garden costs one star, taken from the same balance that raised
    // the rank.
    EXPECT_EQ(Gain(DevExp, {Workshop(LemonGarden, 0), Start({1})}), -1);
}

TEST_F(TownTest, LevelsStopAtEachLevelThatOpensAStoryAndAtTheLastWithPointsForTheWholeTree) {
    const auto earn = [](std::int64_t amount) { return [amount](Call& call) { Earn(call, UserExp, amount); }; };
    // More than 32 bits can hold, so the amount must stay a 64-bit number all the way.
    Play({earn(5'000'000'000)});
    EXPECT_EQ(marco_.Goods(UserLevel), 7);
    Play({earn(1)});
    // The level waits at 7 although there is experience enough for more. The surplus is kept, so a
    // single further point lifts it to 8, and the next one to the last level, 50.
    EXPECT_EQ(marco_.Goods(UserLevel), 8);
    Play({earn(1)});
    EXPECT_EQ(marco_.Goods(UserLevel), 50);
    EXPECT_EQ(marco_.Goods(BuildTreePoint), 47 * 3);
}

TEST_F(TownTest, SkillsWorkTheWholeTownAndOnlyTheirFirstDayIsFree) {
    Play({Workshop(Hut, 0), Workshop(Hut, 1), Goods(UserLevel, 3)});
    // Both are priced in diamonds, yet the first purchase takes none.
    EXPECT_EQ(Gain(Dia, {Make(Deco, Foreman, 0, 5, Dia), Make(Deco, Porter, 2, 5, Dia)}), 0);
    // Starting two buildings in one command needs the first skill, and collecting them in one
    // needs the second.
    Play({Start({1, 2}), Wait(30), Collect(Building, {1, 2})});
    EXPECT_EQ(InStock(Sardines), 10);

    const Json first = marco_.State()["user_spc_deco_times"]["3"];
    // Foreman was decoration 11 and Porter 12. After the sale the new Foreman becomes 13, as
    // numbers are not used again.
    const Json again = Play({Wait(86'400), Remove(Deco, 11, Sell), Make(Deco, Foreman, 0, 5, Dia)});
    // Selling and buying again brings no second free day: the skill's times stay those of the
    // first purchase.
    EXPECT_EQ(again["user_spc_deco_times"]["3"], first);
    EXPECT_EQ(again["user_decos"]["13"]["TmKnd"], Json(TimeKind::Wait)) << "or a tap would not open its panel";

    // The ad gives Foreman two hours. Porter is renewed for 20 diamonds on the next line, after
    // which both commands for two buildings work again.
    EXPECT_EQ(SecondsOf(Play({WatchForemansAd})["user_decos"]["13"]), 2 * 3600);
    EXPECT_EQ(Gain(Dia, {Collect(Deco, {12})}), -20);
    Play({Start({1, 2}), Wait(30), Collect(Building, {1, 2})});
}

TEST_F(TownTest, ALuckyRunLeavesOneTicket) {
    // The fixed seed makes the draws the same in each test run.
    Play({Workshop(Hut, 0), Goods(UserLevel, 5), [](Call& call) { call.Random.seed(1); }});
    const auto isLucky = [&] { return Play({Start({1})})["user_builds"]["1"]["MthdIdx"] == Json(2); };
    // The check itself starts a run, so each pass must wait for it and collect it before the next.
    // The loop leaves the lucky run going, to be collected below. The limit of 300 keeps the test
    // from running on if luck never comes.
    for (int runs = 0; !isLucky(); ++runs) {
        ASSERT_LT(runs, 300);
        // The stock is emptied each time, or the warehouse would fill up and refuse the harvest.
        Play({Wait(30), Stock(Sardines, 0), Collect(Building, {1})});
    }
    EXPECT_EQ(Play({Wait(30), Collect(Building, {1})})["user_builds"]["1"]["RltCnt"], Json(1));

    const std::int64_t gold = marco_.Goods(Gold);
    const std::int64_t rate = Number(Play({Spin(1)})["LukRouletNum"]);
    EXPECT_THAT(rate, testing::AnyOf(1, 2, 5, 10, 20));
    // The spin pays 30 gold times the number drawn: a 5 gives 150.
    EXPECT_EQ(marco_.Goods(Gold) - gold, rate * 30);
    // The ticket was used by the first spin.
    EXPECT_EQ(RefusalOf(Try(Spin(1))), Code::NotAllowed);
}

TEST_F(TownTest, LandsAndTheWarehouseGrow) {
    Play({Goods(Gold, 100'000), Goods(DevLevel, 5)});
    EXPECT_EQ(Gain(Gold, {BuyLand(1, 20), BuyLand(2, 20), UpgradeWarehouse}), -500 - 5000 - 300);
    // A land of size 20 has the tiles 0 to 19, so a pot in the last corner shows that both lands
    // have really grown.
    Play({Make(Deco, Pot, 19, 19), Make(Deco, Pot, 19, 19, Gold, 2)});
    // The warehouse moves to the empty corner first, since at its old place it has no room for the
    // larger size of level 7.
    const Json grown = Play({WarehouseLevel(6), Move(Special, 1, 0, 0), UpgradeWarehouse});
    EXPECT_EQ(grown["user_etc_builds"]["1"]["BdLv"], Json(7));
    // This tile was free before; now the larger warehouse at 0, 0 reaches over it.
    EXPECT_EQ(RefusalOf(Try(Make(Deco, Pot, 4, 4))), Code::PlaceTaken);
}

} // namespace
} // namespace server
