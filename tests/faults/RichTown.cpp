/*
 * Sets up a wealthy town on the server, keeps a copy of its data folder to return to, and steers
 * the game back to the open town from wherever play has led. Found comes first, since Rewind
 * restores the copy that it makes. Finding the way repeats one small step until nothing covers the
 * town any more, and starts the game again whenever a step has quit it. Two ledgers describe the
 * same player, one from the client's memory and one from the server's records, in identical words
 * so that they can be compared line by line.
 */
#include "tests/faults/RichTown.h"

#include "base/Strings.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Toggle.h"
#include "engine/host/Input.h"
#include "net/NetManager.h"
#include "server/LocalServer.h"
#include "server/town/Layout.h"
#include "server/town/Levels.h"
#include "server/town/Placement.h"
#include "server/town/Timers.h"
#include "ships/ShipData.h"
#include "ships/ShipManager.h"
#include "story/StoryManager.h"
#include "story/TutoTouchAni.h"
#include "story/UIStoryTalk.h"
#include "tests/support/Pirates.h"
#include "tests/support/Script.h"
#include "town/BuildingManager.h"
#include "town/InputManager.h"
#include "town/panel/UIBuildingState.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

#include <iostream>

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int Hut = 1001, Sawmill = 1002, SaltWorks = 1003, Chandler = 1006;
constexpr int GeraniumPot = 101, Topiary = 104, Starter = 401, Harvester = 402;
// Counted from 1, so its flag is bit 14 of the tutorial goods. Enrich clears that bit alone and
// leaves the other tutorials as they are.
constexpr int PeerageTutorial = 15;

// Works on the server's records only. The client learns of the changes at its next start, which is
// why Found relaunches afterwards.
void Enrich(server::Call& call) {
    using enum server::GoodsType;
    using enum server::LandKind;
    using Type = server::ItemType;
    for (const auto& [goods, amount] :
         {std::pair(Gold, 5'000'000), {Dia, 50'000}, {LuckyCoin, 5'000}, {UserExp, 6'500}, {DevExp, 3'800}})
        server::EarnAtOnce(call, goods, amount);
    for (const int node : {Hut, Sawmill, SaltWorks, 1004, 1005, Chandler})
        call.Player.BuildTree.Set(node, 2);
    for (const int product : {1101, 1102, 1104, 1105})
        call.Player.Products.Set(product, 10);

    server::Placed& hut = server::Place(call, Type::Builds, Hut, Tessara, {0, 0});
    // The run begins an hour in the past, so that hour has already gone by when the town is first
    // entered.
    server::RunFrom(call, hut, call.Now.AddHours(-1));
    server::Place(call, Type::Builds, Chandler, Tessara, {6, 0});
    server::Place(call, Type::Builds, Sawmill, Tessara, {12, 0});
    server::Place(call, Type::Decos, Starter, Tessara, {13, 7});
    server::Place(call, Type::Decos, Harvester, Tessara, {13, 13});
    // The exchange steps aside for the decorations.
    server::MoveTo(call.Player.EtcBuilds.Edit(server::EtcBuildingType::Exchange), {8, 5});

    // Four docks, one of them free: a loaded sloop at its berth, in need of repair, one at sea, and a caravel that
    // meets pirates on its way.
    call.Player.Goods.Set(PortOpenSlot, 4);
    // This leaves the ship that meets the pirates at index 1. It is copied to index 3 before the
    // loop below overwrites index 1 with a sloop.
    drive::MeetPirates(call);
    server::Ship caravel = call.Player.Ships.Get(1);
    caravel.Idx = 3;
    // Long voyages, which no round outlasts unless it stays away for hours.
    caravel.Seconds = 100'000;
    // Halfway through: 50,000 seconds remain, almost 14 hours. One long absence of the random
    // player is 600 minutes, or 36,000 seconds, so a single one does not end the voyage.
    caravel.Start = call.Now.AddSeconds(-50'000);
    call.Player.Ships.Put(3) = caravel;
    for (const int berth : {1, 2}) {
        server::Ship& sloop = call.Player.Ships.Put(berth);
        sloop = {.Idx = berth, .TableIdx = 1, .Durability = 100, .Speed = 500, .MaxLoad = 100};
    }
    call.Player.Cargo.Put(1).Hold.at(0) = {1101, 20};
    // Must follow the loop, which gives both sloops a durability of 100. The damage gives the
    // repair errand something to do.
    call.Player.Ships.Edit(1).Durability = 40;
    server::Ship& sailing = call.Player.Ships.Edit(2);
    sailing.Kind = server::TimeKind::InProgress;
    sailing.PortIdx = 2;
    sailing.Start = call.Now;
    sailing.Seconds = 100'000;

    call.Player.Lands.Set(Lido, 20);
    server::Place(call, Type::Builds, SaltWorks, Lido, {8, 8});
    server::Place(call, Type::Decos, GeraniumPot, Lido, {4, 4});
    // Storing takes the index of a placed building, so each decoration is set down first and put
    // away at once.
    for (const int row : {Topiary, GeraniumPot})
        server::StoreBuilding(call, Type::Decos, server::Place(call, Type::Decos, row, Lido, {}).Idx);

    // The peerage's story is still to be recorded.
    call.Player.Goods.Put(TutoBit).Cnt &= ~(std::int64_t{1} << (PeerageTutorial - 1));
}

/// Writes both sides' ledgers in the same words.
struct LedgerWriter {
    // A count of zero writes no line, so a side that keeps an empty record agrees with one that
    // keeps none.
    void Count(std::string_view what, int idx, std::int64_t count) {
        if (count != 0)
            Lines.push_back(Format("{0} {1}: {2}", what, idx, count));
    }
    // The type is the client's enum on one side and the server's on the other; the lines match
    // only while both print alike.
    void Stored(auto type, int row, int count) { Count(Format("stored {0}", type), row, count); }
    // The place has to stay at the end, after the word at: the kill test cuts each line there to
    // compare towns without regard to places.
    void Placed(auto type, int idx, int row, auto land, int x, int y, bool mirrored, bool running) {
        Lines.push_back(Format("{0} {1}: row {2}{3}{4} on {5} at {6},{7}", type, idx, row, mirrored ? " mirrored" : "",
                               running ? " running" : "", land, x, y));
    }
    void Ship(int idx, int row, int kind, int port, int durability) {
        Lines.push_back(
            Format("ship {0}: row {1}, time kind {2}, port {3}, durability {4}", idx, row, kind, port, durability));
    }
    // The two sides list their records in different orders, so the lines are sorted as text, which
    // puts goods 10 before goods 2.
    Ledger Sorted() {
        std::ranges::sort(Lines);
        return Lines;
    }

    Ledger Lines;
};

} // namespace

// Call it once for each test: the copy at the end fails on files that are already there.
void RichTown::Found() {
    EnterTown();
    Server().WithPlayer(UserDataManager::Instance().UserID, Enrich);
    // From here on the tutorials stand as the server keeps them, the peerage's still to be recorded.
    Newcomer = true;
    // The riches finish some errands, whose rewards the first start in the rich town claims.
    Relaunch();
    // The copy is made while the game is shut, so that no file changes under it, and after the
    // first start, so that the rewards claimed there are part of it.
    Quit();
    fs::copy(Folder.Path, founded_.Path, fs::copy_options::recursive);
    Relaunch();
}

// Empties the folder first, as copying does not overwrite and files of the later game must not
// linger. The game stays shut, so the caller has to start it.
void RichTown::Rewind() {
    Quit();
    fs::remove_all(Folder.Path);
    fs::copy(founded_.Path, Folder.Path, fs::copy_options::recursive);
}

void RichTown::Launch() {
    // The game's own chance is seeded from the dice before anything starts, so it follows from the
    // test's draws.
    SeedRandom(dice_.Below(1'000'000));
    Start();
    // Comes after the start because a derived test's hook works on the running server.
    OnLaunch();
}

// Goes no further than the start; a caller that needs the open town must still find the way there.
void RichTown::LaunchIfQuit() {
    if (Screen::Get().QuitRequested)
        Launch();
}

void RichTown::Relaunch() {
    Launch();
    FindWayToTown();
}

// The added last step waits for the HUD, so an errand counts as finished only once the town can be
// used again. No step may contain a semicolon of its own.
std::vector<std::string> RichTown::StepsOf(const Errand& errand) {
    return Split(std::string(errand.Steps) + "; until BtnStorage", ';');
}

void RichTown::Do(std::string_view step) {
    drive::RunCommand(Play(), step, std::cout);
}

// The first ledger is taken before any errand, so entry n shows the town after n errands, and
// there is one entry more than there are errands.
std::vector<Ledger> RichTown::PlayErrands() {
    std::vector<Ledger> ledgers{ServerLedger()};
    for (const Errand& errand : Errands) {
        for (const std::string& step : StepsOf(errand))
            Do(step);
        ledgers.push_back(ServerLedger());
        // Compares with the ledger before it, since an errand that changed nothing could not show
        // whether it had happened.
        EXPECT_NE(ledgers.back(), ledgers.end()[-2]) << "nothing came of " << errand.Steps;
    }
    return ledgers;
}

void RichTown::ActAtRandom() {
    player_.Act(Play());
    LaunchIfQuit();
}

namespace {

/// What stands between the player and the open town, in words; empty when nothing does.
std::string WhatCoversTheTown() {
    // Outside the town state nothing further is asked.
    if (Main::Instance().State != MainState::Town)
        return "the state";
    const UIManager& ui = UIManager::Instance();
    const UIStoryTalk* talk = StoryManager::instance().TalkBox();
    std::string covers;
    // All that apply are joined, as in "a screen, a popup". An unanswered command counts too, so
    // an open town also has no reply outstanding.
    for (const auto& [covered, what] : {std::pair(ui.get_UIStackCount() != 0, "a screen"),
                                        {PopupManager::Instance().GetPopupCnt() != 0, "a popup"},
                                        {ui.BuildingState->IsActive(), "a building's panel"},
                                        {talk && talk->GetNode().ActiveInHierarchy(), "a story's talk"},
                                        {NetManager::Instance().IsConnecting(), "a command"},
                                        {!EventSystem::Current()->Enabled(), "disabled events"},
                                        {!InputManager::Instance().InputEnable(), "disabled input"},
                                        {!Driver::Sees("BtnStorage"), "a hidden HUD"}}) {
        if (covered)
            covers += covers.empty() ? what : Format(", {0}", what);
    }
    return covers;
}

/// The step that a story under way waits on, and whether a finger can reach what it asks for.
std::string WhatTheStoryWaitsFor() {
    const StoryManager& story = StoryManager::instance();
    const StorySubData* step = story.subData();
    if (!step)
        return "no story";
    // The text of a step names what the player has to tap, so it can be aimed at like any other
    // target.
    const drive::Aim aim = drive::AimAt(step->Text);
    std::string state;
    if (aim.Found) {
        if (const auto* toggle = aim.Found->Get<Toggle>())
            state = Format(", a toggle {0}, {1}, {2}", toggle->IsOn() ? "on" : "off",
                           toggle->Enabled() ? "enabled" : "disabled",
                           toggle->Interactable() ? "interactable" : "not interactable");
        else if (const auto* button = aim.Found->GetInChildren<Button>())
            state = Format(", a button {0}, {1}", button->Enabled() ? "enabled" : "disabled",
                           button->Interactable() ? "interactable" : "not interactable");
    }
    return Format("story {0}, step {1}: {2} {3}, {4}{5}", story.StoryKey(), story.SubIdx, step->kind(), step->Text,
                  aim.Point ? "within reach" : "out of reach: " + aim.Obstacle, state);
}

} // namespace

bool RichTown::IsInOpenTown() {
    return WhatCoversTheTown().empty();
}

// The order of the names is their priority. One that is absent or cannot be reached is passed
// over, and false means that nothing was tapped.
bool RichTown::TapFirstOf(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const auto point = drive::AimAt(name).Point) {
            player_.TapAt(Play(), *point);
            return true;
        }
    }
    return false;
}

std::optional<Vec2> RichTown::WhereTheStoryPoints() {
    // Where the hand shows, the fingertip, the pivot of its picture, points, since the middle of the picture may lie
    // beside a small target; and a tap reads on in the talk.
    const TutoTouchAni* hand = Scene::Get().Root().GetInChildren<TutoTouchAni>();
    // The hand counts only when it can be aimed at itself; otherwise the talk's catcher is tried,
    // which may give no point either.
    const bool handShows = hand && hand->ScaleObject && drive::AimAt(*hand->ScaleObject).Point;
    return handShows ? std::optional(Vec2(hand->ScaleObject->Position())) : drive::AimAt("TapCatcher").Point;
}

// Makes one attempt and lets the caller look again. The coin tosses vary the attempts, so that one
// useless tap is not repeated for ever.
void RichTown::StepTowardsTown() {
    const auto pointed = WhereTheStoryPoints();
    // With a popup up, it does not wait for the reply but acts on the popup.
    if (NetManager::Instance().IsConnecting() && PopupManager::Instance().GetPopupCnt() == 0) {
        // A player waits for the reply.
    } else if (pointed && dice_.OneIn(2)) {
        player_.TapAt(Play(), *pointed);
    } else if (Main::Instance().State != MainState::Title) {
        // The bar of a placement may lie under the HUD, whose buttons end the placement too. From a visit, the way home
        // is the HUD's own button. The back key asks whether to flee a battle, which the player then does.
        const bool isPlacing = Main::Instance().State == MainState::Build;
        const bool isFighting = Main::Instance().State == MainState::Battle;
        // Half of the time this is just the back key. Otherwise the first button within reach is
        // tapped, in a battle the one that agrees to flee before the rest, and back is pressed
        // only if none can be reached.
        if (dice_.OneIn(2) || !((isFighting && TapFirstOf({"BtnYes"})) ||
                                TapFirstOf({"BtnOk", "BtnCancel", "BtnComplete", "BtnClose", "BtnMyCity"}) ||
                                (isPlacing && TapFirstOf({"BtnInvestIp"}))))
            Input::Get().PressBack();
    } else {
        // A name has to be in the field before the button that confirms it is tapped below.
        if (Input::Get().TextEntryArea)
            Input::Get().Edit({TextEdit::Insert, Format("N{0}", dice_.Below(1000))});
        // The back key is no way out of a title that loads for ever.
        const bool isCovered = PopupManager::Instance().GetPopupCnt() > 0 || !Driver::Sees("UITitle");
        // With something over the title, back is pressed once in six times, or when no button is
        // within reach. On the bare title it is never pressed.
        if ((isCovered && dice_.OneIn(6)) ||
            (!TapFirstOf({"BtnGameStart", "Login_Guest", "BtnOk", "BtnYes"}) && isCovered))
            Input::Get().PressBack();
    }
    player_.Pass(Play(), 5);
    // The back key may have quit the game, and the next look needs a running one.
    LaunchIfQuit();
}

void RichTown::FindWayToTown() {
    constexpr int Patience = 300;
    std::map<std::string, int> covers;
    for (int tries = 0;; ++tries) {
        const std::string cover = WhatCoversTheTown();
        if (cover.empty())
            return;
        ++covers[cover];
        // Gives up after 300 steps of at least five frames each. The message counts how often each
        // obstacle was seen, which tells a single blocker from a loop between several.
        if (tries == Patience) {
            std::string seen;
            for (const auto& [what, times] : covers)
                seen += Format("\n  {0} times: {1}", times, what);
            throw drive::DriverError(Format("there is no way to the town from state {0}, past:{1}\n{2}\nafter {3}\n{4}",
                                            Main::Instance().State, seen, WhatTheStoryWaitsFor(), player_.Story(),
                                            drive::DescribeTree()));
        }
        StepTowardsTown();
    }
}

// Takes the same headings as ServerLedger; a heading added to one must be added to the other.
Ledger RichTown::ClientLedger() {
    UserDataManager& user = UserDataManager::Instance();
    LedgerWriter ledger;
    // Goods numbered beyond this last type would appear in the server's ledger alone.
    for (int goods = 1; goods <= static_cast<int>(GoodsType::LvRwdBit); ++goods)
        ledger.Count("goods", goods, user.GetUserGoods(static_cast<GoodsType>(goods))->Cnt);
    for (const ItemDataPtr& product : user.GetUserItemList())
        ledger.Count("product", product->Idx, product->Cnt);
    for (const LandKind land : {LandKind::Tessara, LandKind::Lido})
        ledger.Count("land", static_cast<int>(land), user.GetUserLand(land)->Cnt);
    for (const ProductType type : {ProductType::Basic, ProductType::Food, ProductType::Grocery})
        ledger.Count("research", static_cast<int>(type), user.GetUserBuildTreeTypePoint(type));
    for (const auto& [idx, entry] : user.BuildStorageDic)
        ledger.Stored(entry->ItemType, entry->TableIdx, entry->StorageCnt);
    for (const auto& [key, record] : BuildingManager::Instance().buildingDataDic) {
        // For these buildings the client's level stands where the server keeps the table row.
        const int row = record->ItemType == ItemType::Etc_Builds ? record->Level : record->TableIdx;
        ledger.Placed(record->ItemType, record->Idx, row, record->LandKind, record->XPos, record->YPos, record->FlipX,
                      record->TimeKind == TimeKind::InProgress);
    }
    for (const ShipDataPtr& ship : ShipManager::Instance().GetShipDataList()) {
        ledger.Ship(ship->Idx, ship->TableIdx, static_cast<int>(ship->TimeKind), ship->TradePortIdx, ship->Durability);
    }
    return ledger.Sorted();
}

Ledger RichTown::ServerLedger() {
    LedgerWriter ledger;
    // The player's records are read only inside this call, and the lines written are all that
    // leaves it.
    Server().WithPlayer(UserDataManager::Instance().UserID, [&](server::Call& call) {
        const server::Player& player = call.Player;
        for (const auto& [what, counts] :
             {std::pair("goods", &player.Goods), {"product", &player.Products}, {"land", &player.Lands}}) {
            for (const server::Count& count : counts->All())
                ledger.Count(what, count.Idx, count.Cnt);
        }
        // The client gives research by product type but the server by node, so the nodes are added
        // up: the six that Enrich sets to 2 bring 12 points, shared among their types.
        std::map<int, std::int64_t> research;
        for (const server::Count& node : player.BuildTree.All())
            research[static_cast<int>(ProductTypeOf(node.Idx))] += node.Cnt;
        for (const auto& [type, points] : research)
            ledger.Count("research", type, points);
        for (const server::StoredBuilding& entry : player.BuildStorage.All())
            ledger.Stored(entry.Type, entry.TableIdx, entry.Cnt);
        // The server keeps three tables where the client has a single dictionary; the type in each
        // line tells equal indices apart.
        for (const auto* records : {&player.Builds, &player.Decos, &player.EtcBuilds}) {
            for (const server::Placed& placed : records->All()) {
                ledger.Placed(placed.Type, placed.Idx, placed.TableIdx, placed.Land, placed.X, placed.Y,
                              placed.Mirrored, server::IsRunning(placed));
            }
        }
        for (const server::Ship& ship : player.Ships.All())
            ledger.Ship(ship.Idx, ship.TableIdx, static_cast<int>(ship.Kind), ship.PortIdx, ship.Durability);
    });
    return ledger.Sorted();
}

} // namespace game
