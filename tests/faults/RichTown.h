#pragma once

#include "core/Game.h"
#include "tests/faults/Errands.h"
#include "tests/faults/RandomPlayer.h"
#include "tests/support/GameTest.h"

namespace game {

/// A player's goods, stock, lands, research, buildings and ships, one a line, sorted.
using Ledger = std::vector<std::string>;

/// The fixture of the rounds of faults: a player who can afford everything, and the ways to play and check that town.
class RichTown : public GameTest {
protected:
    /// Makes a new player rich and enters the town. `Rewind` comes back to this state.
    void Found();
    /// Quits, and puts the data folder back as it was after `Found`.
    void Rewind();
    /// Starts the game again and gets to the town.
    void Relaunch();
    /// After every start of the game, before its first command.
    virtual void OnLaunch() {}

    /// The errand's commands, ending once the town is open again.
    static std::vector<std::string> StepsOf(const Errand& errand);
    void Do(std::string_view step);
    /// Plays all errands, and gives the ledger before the first and after each.
    std::vector<Ledger> PlayErrands();

    /// One random action; a game that it quits is started again.
    void ActAtRandom();
    /// From wherever the game is, with the back key and the buttons that a player would try. Throws when stuck.
    void FindWayToTown();
    /// One try of that.
    void StepTowardsTown();
    /// Where a story under way shows the way on: the fingertip of its hand, or the catcher that reads its talk on.
    static std::optional<engine::Vec2> WhereTheStoryPoints();
    /// The town is on show, with nothing over it, and takes input.
    static bool IsInOpenTown();

    static Ledger ClientLedger();
    Ledger ServerLedger();

    Dice dice_;
    RandomPlayer player_;

private:
    void Launch();
    void LaunchIfQuit();
    bool TapFirstOf(std::initializer_list<const char*> names);

    TemporaryDirectory founded_;
};

} // namespace game
