/*
 * Plays the game by chance: each call of Act draws one action by weight, carries it out through
 * the input, the screen or the clock, and then runs a few frames. Targets are found by falling
 * back, from a building to a control and from a control to any point on the screen, so there is
 * always somewhere to press. Each choice adds its words to the newest entry of the story, so that
 * entry must exist before the action runs. Taps are counted by kind of control, and the counts
 * steer later choices.
 */
#include "tests/faults/RandomPlayer.h"

#include "base/Clock.h"
#include "engine/canvas/Selectable.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/http/Http.h"
#include "engine/world/PolygonCollider.h"
#include "ships/Port.h"
#include "ships/ShipManager.h"
#include "tests/support/Eventually.h"
#include "town/BuildingManager.h"

namespace game {
namespace {

constexpr std::size_t StoryLength = 100;
constexpr int LiftingFrames = 30;

// Walks depth first. An inactive node is skipped with everything below it, and the node passed in
// is not itself considered.
void CollectControls(const Node& node, std::vector<const Node*>& controls) {
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf())
            continue;
        if (child->Get<Selectable>())
            controls.push_back(child.get());
        // Goes on below a control too, so controls inside a control are listed beside it.
        CollectControls(*child, controls);
    }
}

/// The rows of a list count as one control.
std::string KindOf(const Node& control) {
    // Rows whose paths end in Item3 and Item12 both count as Item, so a long list does not look
    // unused for as long as it has fresh rows.
    std::string path = control.Path();
    std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
    return path;
}

} // namespace

void RandomPlayer::Act(drive::Driver& driver) {
    struct Action {
        double Weight;
        const char* Name;
        std::function<void()> Run;
    };
    // The weights are relative. Without a text field they add up to 97.5; with one open they add
    // up to 147.5, and about every third action types. The table is built anew on each call
    // because that weight changes.
    const Action actions[] = {
        {56, "tap", [&] { TapAt(driver, SomeControl()); }},
        {12, "tap", [&] { TapAt(driver, SomeBuilding()); }},
        {4, "tap", [&] { TapAt(driver, SomePoint()); }},
        {2, "lift and drag", [&] { Drag(driver, SomeBuilding(), LiftingFrames); }},
        {7, "drag", [&] { Drag(driver, Anywhere(), 1); }},
        {2, "two fingers", [&] { UseTwoFingers(driver); }},
        {7, "back", [&] { Input::Get().PressBack(); }},
        {2, "resize", [&] { Resize(); }},
        {1, "wheel", [&] { Input::Get().Scroll(dice_.Between(-4, 4)); }},
        {Input::Get().TextEntryArea ? 50.0 : 0.0, "type", [&] { Type(); }},
        {2, "wait", [&] { Pass(driver, 15); }},
        {2, "stay away", [&] { Clock::Advance(TimeSpan::FromMinutes(dice_.OneIn(8) ? 600 : 3)); }},
        {0.5, "minimise", [&] { driver.Minimise(), driver.Restore(); }},
    };
    std::vector<double> weights;
    for (const Action& action : actions)
        weights.push_back(action.Weight);
    const Action& action = actions[dice_.Weighted(weights)];

    // Makes room first, so the story never exceeds its length.
    if (story_.size() == StoryLength)
        story_.pop_front();
    story_.emplace_back(action.Name);
    action.Run();
    Pass(driver, 1 + static_cast<int>(dice_.Below(3)));
}

void RandomPlayer::Pass(drive::Driver& driver, int frames) const {
    for (int frame = 0; frame < frames; ++frame) {
        // While the server holds its replies back, this wait is left out and the frames run on
        // with requests still open.
        if (AwaitsReplies)
            Eventually([] { return Http::Get().IsIdle(); }, [] { Http::Get().Update(); });
        driver.Frames();
    }
}

// The frames between press and release let the game see the finger down, and the last one lets it
// handle the release before the caller goes on.
void RandomPlayer::TapAt(drive::Driver& driver, Vec2 point, int frames) const {
    Input::Get().Press(0, point);
    Pass(driver, frames);
    Input::Get().Release(0, point);
    Pass(driver, 1);
}

std::string RandomPlayer::Story() const {
    std::string story = "the last random actions:";
    for (const std::string& action : story_)
        story += "\n  " + action;
    return story;
}

// A kind never tapped weighs 1, one tapped 3 times 0.5 and one tapped 99 times 0.1, so familiar
// controls grow rare but stay possible.
Vec2 RandomPlayer::SomeControl() {
    std::vector<const Node*> controls;
    CollectControls(Scene::Get().Root(), controls);
    std::vector<double> weights;
    weights.reserve(controls.size());
    for (const Node* control : controls)
        weights.push_back(1 / std::sqrt(1.0 + ValueOr(taps_, KindOf(*control))));

    // A control that cannot be reached drops to weight 0 and another is drawn. One try for each
    // control ends the search, and an empty list goes straight to any point.
    for (std::size_t left = controls.size(); left > 0; --left) {
        const std::size_t choice = dice_.Weighted(weights);
        if (const auto point = drive::AimAt(*controls[choice]).Point) {
            // Counted when chosen, so a drag that starts on a control counts as well.
            ++taps_[KindOf(*controls[choice])];
            story_.back() += " " + controls[choice]->Path();
            return *point;
        }
        weights[choice] = 0;
    }
    return SomePoint();
}

Vec2 RandomPlayer::SomeBuilding() {
    // The docks of the harbour take a tap as a building does.
    const auto& docks = ShipManager::Instance().GetPortObjects();
    if (!docks.empty() && dice_.OneIn(8)) {
        if (const Port* dock = dice_.Pick(docks).Get(); dock) {
            if (const auto point = drive::AimAt(dock->GetNode()).Point) {
                story_.back() += " the harbour";
                return *point;
            }
        }
    }
    const BuildingManager& town = BuildingManager::Instance();
    const auto& buildings = town.BuildingDic.values_container();
    // Half of the tries go to the selected building, if there is one. The same building may be
    // drawn twice, hence the fixed number of tries.
    for (int tries = 0; tries < 4 && !buildings.empty(); ++tries) {
        const Building* building =
            town.SelectBuilding && dice_.OneIn(2) ? town.SelectBuilding : dice_.Pick(buildings).second;
        if (const auto point = building ? drive::AimAt(building->GetNode()).Point : std::nullopt) {
            story_.back() += Format(" building {0}", building->BuildingData->Key);
            return *point;
        }
    }
    return SomeControl();
}

Vec2 RandomPlayer::SomePoint() {
    const Vec2 size = Screen::Get().Size();
    const Vec2 point{dice_.Between(0, size.x), dice_.Between(0, size.y)};
    story_.back() += " " + drive::Target(point).ToString();
    return point;
}

// Each of the three has a chance of one in three: 1/3, then half of the remaining 2/3, then the
// rest.
Vec2 RandomPlayer::Anywhere() {
    return dice_.OneIn(3) ? SomePoint() : dice_.OneIn(2) ? SomeBuilding() : SomeControl();
}

// Moves a tenth of the way or more towards a random point, in four equal steps. The hold before
// the first move is what tells lifting from plain dragging.
void RandomPlayer::Drag(drive::Driver& driver, Vec2 from, int holdFrames) {
    constexpr int Steps = 4;
    const Vec2 to = Lerp(from, SomePoint(), dice_.Between(0.1f, 1));
    Input::Get().Press(0, from);
    Pass(driver, holdFrames);
    for (int step = 1; step <= Steps; ++step) {
        Input::Get().Move(0, Lerp(from, to, static_cast<float>(step) / Steps));
        // The finger is still down here, so a screen may close in the middle of the gesture; this
        // happens in about one drag of eight.
        if (dice_.OneIn(30)) {
            story_.back() += ", back meanwhile";
            Input::Get().PressBack();
        }
        Pass(driver, 1);
    }
    Input::Get().Release(0, to);
}

// The second finger stays down throughout the first one's drag.
void RandomPlayer::UseTwoFingers(drive::Driver& driver) {
    const Vec2 point = Anywhere();
    Input::Get().Press(1, point);
    Pass(driver, static_cast<int>(dice_.Below(2)));
    Drag(driver, Anywhere(), 1);
    Input::Get().Release(1, point);
}

void RandomPlayer::Type() {
    // Among them are a number too large for 32 bits, a negative one, markup with a placeholder,
    // letters beyond ASCII and a lone space.
    static const std::string texts[] = {"1", "999999999999", "-3", "WELCOME", "<b>{0}", "마르코", "😀", " "};
    if (dice_.OneIn(3))
        return Input::Get().Edit({static_cast<TextEdit::Kind>(dice_.Below(TextEdit::Submit + 1))});
    const std::string text = dice_.OneIn(2) ? dice_.Pick(texts) : Format("Polo{0}", dice_.Below(10'000));
    story_.back() += " " + text;
    Input::Get().Edit({TextEdit::Insert, text});
}

void RandomPlayer::Resize() {
    Screen& screen = Screen::Get();
    // Width and height are drawn apart, so upright shapes such as 480 by 1500 occur too.
    const bool usual = dice_.OneIn(2);
    screen.Width = usual ? 1280 : ToInt(dice_.Between(480, 2600));
    screen.Height = usual ? 720 : ToInt(dice_.Between(270, 1500));
    story_.back() += Format(" {0}x{1}", screen.Width, screen.Height);
}

} // namespace game
