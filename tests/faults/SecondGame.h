#pragma once

#include "base/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Rounds.h"

namespace server {
class LocalServer;
}

namespace game {

/// Another player's whole game on the same server, in a process of its own, with its own data folder and its own
/// chat link. It signs up as a new player, and then plays the random taps, drags and keys that it is given.
class SecondGame {
public:
    SecondGame(const server::LocalServer& server, std::string_view nickname);

    /// One random action, played to its end. Throws once the game has ended by itself.
    void Act(Dice& dice);
    /// Quits the game, and gives the faults that it caught, one a line.
    std::string Finish();

private:
    void Do(const std::string& command);

    const base::TemporaryDirectory folder_;
    ChildProcess game_;
    int actions_ = 0;
};

} // namespace game
