#pragma once

#include "tests/support/Driver.h"
#include "tests/support/Rounds.h"

#include <deque>
#include <map>

namespace game {

/// Taps, drags, types and resizes at random. It prefers the controls that it has used least, so that it gets
/// everywhere, and waits for no animation.
class RandomPlayer {
public:
    void Act(drive::Driver& driver);
    /// Runs frames. A reply that is due arrives before the next one, however busy the machine is.
    void Pass(drive::Driver& driver, int frames) const;
    void TapAt(drive::Driver& driver, engine::Vec2 point, int frames = 1) const;

    /// The last actions, for the message of a failure.
    std::string Story() const;
    /// How often each control was tapped.
    const std::map<std::string, int>& Taps() const { return taps_; }

    /// Off while the server holds its replies back.
    bool AwaitsReplies = true;

private:
    using Vec2 = engine::Vec2;

    /// These two fall back on any point, and note what they chose.
    Vec2 SomeControl();
    Vec2 SomeBuilding();
    Vec2 SomePoint();
    Vec2 Anywhere();

    void Drag(drive::Driver& driver, Vec2 from, int holdFrames);
    void UseTwoFingers(drive::Driver& driver);
    void Type();
    void Resize();

    Dice dice_{1};
    std::map<std::string, int> taps_;
    std::deque<std::string> story_;
};

} // namespace game
