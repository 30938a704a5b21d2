#pragma once

#include "tests/support/Targets.h"

#include <filesystem>
#include <functional>
#include <map>

namespace engine {
class Engine;
}

namespace drive {

/// A command could not be carried out.
struct DriverError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays the game as a player would, through the real input path, and owns its clock: time passes only in the frames
/// that it runs. A command that cannot be carried out throws `DriverError`.
class Driver {
public:
    explicit Driver(Engine& engine);

    /// These first let a moving target come to rest and a reply arrive, and fail if something still covers the target.
    void Tap(const Target& target) { Hold(target, 0); }
    void Hold(const Target& target, float seconds);
    /// Glides to a stop before it lets go, so that nothing is flung.
    void Drag(const Target& from, const Target& to) { Stroke({from, to}); }
    /// The same through several targets, without lifting the finger.
    void Stroke(const std::vector<Target>& path);
    /// The steps of a gesture, for one that the above do not make.
    void Press(const Target& target, int finger = 0);
    void MoveTo(const Target& target, int finger = 0);
    void Release(int finger = 0);
    /// At the place last touched, or the middle of the window. Positive zooms in.
    void Wheel(float steps);
    void Type(std::string_view text);
    void Back();
    void Minimise();
    void Restore();
    void Resize(int width, int height);

    void Frames(int count = 1);
    /// Game time.
    void Wait(double seconds);
    /// Runs frames until no reply is due.
    void Settle();
    /// Runs frames until the target is visible, at rest and can be tapped, for at most ten real seconds.
    void Until(const Target& target);
    void Until(const std::function<bool()>& condition, std::string_view what = "the condition");

    /// Whether it is visible and uncovered right now.
    static bool Sees(const Target& target) { return AimAt(target).Point.has_value(); }
    /// Whether some visible label holds that text.
    static bool Reads(std::string_view text);
    static std::vector<std::string> Labels();
    /// The text of that label, or of the first one inside that object.
    static std::string TextOf(const Target& target);
    void Shot(const std::filesystem::path& file);

private:
    /// Returns the seconds that passed, which are few while a reply is due.
    double Frame(double seconds, bool draw = true);
    /// `patience` is in game seconds, and does not run while a reply is due.
    Vec2 Reach(const Target& target, double patience);

    Engine& engine_;
    std::map<int, Vec2> fingers_;
    double unsentMs_ = 0;
};

} // namespace drive
