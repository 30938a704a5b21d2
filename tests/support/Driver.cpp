/*
 * Plays the client as a person would, with fingers, typing and waits, and reads back what it
 * shows. Game time is held and moves only in `Frame`, through which the other waits and gestures
 * pass. Touches look up their target with `AimAt`, and a first finger also waits in `Reach` until
 * the target rests. Patience is counted in game time, real time or both, since game time nearly
 * stops while a reply is awaited.
 */
#include "tests/support/Driver.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/host/Engine.h"
#include "engine/host/OutsideWait.h"
#include "engine/overlay/Overlay.h"

#include <span>
#include <thread>

namespace drive {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double FrameSeconds = 1.0 / 30;
/// The middle of a long wait passes in these strides, undrawn.
constexpr double StrideSeconds = 1.0 / 3;
constexpr double WatchedSeconds = 2;
constexpr double TapPatience = 2;
// Measured on the real clock, so a wait ends even when frames are too short to use up game time.
constexpr auto RealPatience = std::chrono::seconds(10);
/// In pixels a frame; a bobbing notice is slower.
constexpr float RestingSpeed = 2;
constexpr int DragFrames = 10;

Vec2 PointOf(const Target& target) {
    const Aim aim = AimAt(target);
    if (!aim.Point)
        throw DriverError(Format("cannot touch {0}: {1}", target.ToString(), aim.Obstacle));
    return *aim.Point;
}

// Without a current event system, input counts as unlocked.
bool InputIsLocked() {
    const EventSystem* events = EventSystem::Current();
    return events && !events->Enabled();
}

} // namespace

Driver::Driver(Engine& engine) : engine_(engine) {
    Clock::Hold();
    Input::Get().Move(0, Screen::Get().Size() / 2.0f);
}

// Gives the seconds that really passed, which are fewer than asked while something outside is
// awaited: a frame of 1/30 s then becomes 0.002 s. Callers must count with this result. In the
// background frames keep their full length.
double Driver::Frame(double seconds, bool draw) {
    if (OutsideWait::Any() && !Screen::Get().InBackground) {
        constexpr std::chrono::duration<double> Nap = std::chrono::milliseconds(2);
        std::this_thread::sleep_for(Nap);
        seconds = std::min(seconds, Nap.count());
    }
    // The clock takes whole milliseconds, so the fraction is carried to the next frame. At 33.33
    // ms a frame, thirty frames would otherwise advance it by 990 ms instead of about 1000.
    unsentMs_ += seconds * 1000;
    const std::int64_t wholeMs = ToInt64(unsentMs_);
    unsentMs_ -= static_cast<double>(wholeMs);
    Clock::Advance({wholeMs});
    engine_.Frame(static_cast<float>(seconds), draw);
    return seconds;
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame(FrameSeconds);
}

void Driver::Wait(double seconds) {
    for (double passed = 0; passed < seconds;) {
        // The first and last two seconds run in drawn frames. A wait of under 4 s therefore has no
        // strides, while one of 10 s has about 6 s of them.
        const bool watched = passed < WatchedSeconds || seconds - passed < WatchedSeconds;
        passed += Frame(watched ? FrameSeconds : StrideSeconds, watched);
    }
}

void Driver::Settle() {
    // A queued command goes out a frame after the one before it has ended.
    int quietFrames = 0;
    // Four checks in a row must find nothing awaited; a new wait after the third starts the count
    // again.
    Until([&] { return (quietFrames = OutsideWait::Any() ? 0 : quietFrames + 1) > 3; }, "the last reply");
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (const auto deadline = SteadyClock::now() + RealPatience; !condition(); Frames()) {
        if (SteadyClock::now() > deadline)
            throw DriverError(Format("waited in vain for {0}", what));
    }
}

void Driver::Until(const Target& target) {
    Reach(target, std::numeric_limits<double>::infinity());
}

// Runs frames until the target can be touched and has moved at most `RestingSpeed` since the frame
// before. If it cannot be touched, the obstacle found by `AimAt` stays in place for the error;
// otherwise the first reason below that applies is named.
Vec2 Driver::Reach(const Target& target, double patience) {
    const auto deadline = SteadyClock::now() + RealPatience;
    for (Aim before = AimAt(target);;) {
        // A frame that waits for a reply is too short to tell whether the target is moving.
        const bool fullFrame = Frame(FrameSeconds) == FrameSeconds;
        Aim aim = AimAt(target);
        if (aim.Point && InputIsLocked())
            aim.Obstacle = "input is locked";
        else if (aim.Point && (!fullFrame || OutsideWait::Any()))
            aim.Obstacle = "a reply is still due";
        else if (aim.Point && (!before.Point || glm::distance(*aim.Point, *before.Point) > RestingSpeed))
            aim.Obstacle = "it keeps moving";
        else if (aim.Point)
            return *aim.Point;

        // Only full frames use up patience, so a slow reply does not. `TapPatience` lasts about 60
        // of them.
        patience -= fullFrame ? FrameSeconds : 0;
        if (patience < 0 || SteadyClock::now() > deadline)
            throw DriverError(Format("cannot touch {0}: {1}", target.ToString(), aim.Obstacle));
        // Kept even without a point, so a target that has just appeared needs one more frame to
        // prove that it rests.
        before = std::move(aim);
    }
}

void Driver::Press(const Target& target, int finger) {
    // With another finger already down there is no waiting, since the frames spent on it would
    // prolong that finger's touch.
    const Vec2 point = fingers_.empty() ? Reach(target, TapPatience) : PointOf(target);
    fingers_[finger] = point;
    Input::Get().Press(finger, point);
    Frames();
}

// The finger must be down already, or `at` throws. The target is looked up once, before the drag,
// so its later movement is not followed.
void Driver::MoveTo(const Target& target, int finger) {
    const Vec2 to = PointOf(target);
    const Vec2 from = std::exchange(fingers_.at(finger), to);
    for (int step = 1; step <= DragFrames; ++step) {
        // Starts at step 1, as the finger is already at `from`: a drag from x 100 to 200 goes to
        // 110, 120 and so on, and ends exactly on 200.
        Input::Get().Move(finger, Lerp(from, to, static_cast<float>(step) / DragFrames));
        Frames();
    }
}

void Driver::Release(int finger) {
    Input::Get().Release(finger, fingers_.at(finger));
    // Once no finger is left, the next `Press` waits for its target to rest again.
    fingers_.erase(finger);
    Frames(2);
}

void Driver::Hold(const Target& target, float seconds) {
    Press(target);
    Wait(seconds);
    Release();
}

void Driver::Stroke(const std::vector<Target>& path) {
    // An empty path throws here, which also keeps the `subspan` below within bounds.
    Press(path.at(0));
    for (const Target& target : std::span(path).subspan(1))
        MoveTo(target);
    // The finger rests before it lifts, so the stroke does not end in motion.
    Wait(0.5);
    Release();
}

void Driver::Wheel(float steps) {
    Input::Get().Scroll(steps);
    Wait(0.5);
}

void Driver::Type(std::string_view text) {
    Frames();
    if (!Input::Get().TextEntryArea)
        throw DriverError("cannot type: no field has the focus");
    Input::Get().Edit({TextEdit::Insert, std::string(text)});
    Frames();
}

void Driver::Back() {
    Input::Get().PressBack();
    Frames(2);
}

void Driver::Minimise() {
    Screen::Get().InBackground = true;
    Frames();
}

void Driver::Restore() {
    Screen::Get().InBackground = false;
    Frames();
}

void Driver::Resize(int width, int height) {
    Screen::Get().Width = width;
    Screen::Get().Height = height;
    Frames(2);
}

std::vector<std::string> Driver::Labels() {
    std::vector<std::string> texts;
    for (const Text* label : VisibleLabels())
        texts.push_back(label->PlainText());
    for (const Overlay::Item& item : Overlay::VisibleItems())
        texts.push_back(item.Caption);
    return texts;
}

// The text must lie within a single label or caption; words split between two are not found.
bool Driver::Reads(std::string_view text) {
    return std::ranges::any_of(Labels(), [&](const std::string& label) { return label.find(text) != label.npos; });
}

std::string Driver::TextOf(const Target& target) {
    // Uses the node rather than the touch point, so the label need not be touchable.
    const Node* node = AimAt(target).Found;
    const Text* text = node ? node->GetInChildren<Text>() : nullptr;
    if (!text)
        throw DriverError("there is no label " + target.ToString());
    return text->PlainText();
}

void Driver::Shot(const std::filesystem::path& file) {
    // The picture thus takes in what has changed since the last frame.
    Frames();
    WriteFile(file, engine_.Snapshot().EncodePng());
}

} // namespace drive
