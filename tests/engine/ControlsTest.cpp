/*
 * Drives buttons, toggles, sliders, lists and text fields with simulated touches, wheel turns and
 * text edits. Tests that need widgets build them with Show, which clears the canvas first, then
 * feed Input and let a frame run before they look at the outcome. Listeners append to Heard, so
 * that one string tells both which events came and in what order.
 */
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "tests/engine/CanvasFixture.h"

namespace engine {
namespace {

class ControlsTest : public CanvasFixture {
protected:
    Button& Watch(std::string_view name) {
        auto& button = Get<Button>(name);
        button.OnPress.Add(&Root, [this] { Heard += "press "; });
        button.OnClick.Add(&Root, [this] { Heard += "click "; });
        return button;
    }

    // Twenty rows of 100 in a view 400 tall make 2000 units of content, so the list scrolls from 0
    // to 1600. The tests below count on these numbers.
    ScrollView& ShowList() {
        return *Show(R"(<ScrollView size="400" padding="0" gap="0" inset="0">
                          <Repeat count="20"><Button name="Row$i" height="100"/></Repeat>
                        </ScrollView>)")
                    ->Get<ScrollView>();
    }

    void Edit(TextEdit::Kind action, std::string text = {}) {
        Input::Get().Edit({action, std::move(text)});
        Frames(1);
    }

    std::string Heard;
};

TEST_F(ControlsTest, ATapActsOnceUnlessSomethingStandsInItsWay) {
    using Step = std::function<void(Button&)>;
    const Step nothing = [](Button&) {};
    // Makes a Before step that puts off its work until the button's press is being told to
    // listeners. The step is captured by value, since the function returned outlives this call.
    const auto onPress = [this](Step step) {
        return [this, step](Button& button) { button.OnPress.Add(&Root, [step, &button] { step(button); }); };
    };
    const struct {
        const char* What;
        Step Before, WhileDown;
        const char* Heard;
    } cases[] = {
        {"plain", nothing, nothing, "press click "},
        {"not interactable", [](Button& b) { b.SetInteractable(false); }, nothing, ""},
        {"disabled", [](Button& b) { b.SetEnabled(false); }, nothing, ""},
        {"covered", [this](Button&) { Find("Scrim").SetActive(true); }, nothing, ""},
        {"scaled away", [](Button& b) { b.GetNode().SetLocalScale(0.0f); }, nothing, ""},
        {"slid off", nothing,
         [this](Button&) {
             Slide(At("B"), {10, 10});
         },
         "press "},
        {"cancelled", nothing, [](Button&) { Input::Get().CancelTouches(); }, "press "},
        {"destroyed by its press", onPress([](Button& b) { b.GetNode().Destroy(); }), [](Button&) {}, "press "},
        {"disabled by its press", onPress([](Button& b) { b.SetEnabled(false); }),
         [](Button& b) { b.SetEnabled(true); }, "press "},
        {"dispatcher off", onPress([](Button&) { EventSystem::Current()->SetEnabled(false); }),
         [](Button&) { EventSystem::Current()->SetEnabled(true); }, "press "},
    };
    for (const auto& test : cases) {
        Show(R"(<Node anchor="fill"><Button name="B" text="Yes"/><Scrim active="false"/></Node>)");
        // A handle, not a reference, as one case destroys the button during its press; the checks
        // below then skip it.
        const Handle<Button> button = &Watch("B");
        test.Before(*button);
        Press(At("B"));
        if (button)
            test.WhileDown(*button);
        Release();
        // The exchange also empties Heard for the next case.
        EXPECT_EQ(std::exchange(Heard, ""), test.Heard) << test.What;
        EXPECT_FALSE(button && button->IsPressed()) << test.What;
    }
}

// While a dialog keeps the events open they are enabled whatever the lock says; once the last one
// closes, the lock counts again as last set, even if it was set meanwhile.
TEST_F(ControlsTest, TheSystemsDialogsLeaveTheGamesLockAsTheGameLastSetIt) {
    EventSystem& events = *EventSystem::Current();
    const struct {
        const char* What;
        std::vector<std::function<void()>> Steps;
        bool Enabled;
    } cases[] = {
        {"locked throughout",
         {[&] { events.Lock(true); }, [&] { events.KeepOpen(true); }, [&] { events.KeepOpen(false); }},
         false},
        {"unlocked under the dialog",
         {[&] { events.Lock(true); }, [&] { events.KeepOpen(true); }, [&] { events.Lock(false); },
          [&] { events.KeepOpen(false); }},
         true},
        {"locked under the dialog",
         {[&] { events.KeepOpen(true); }, [&] { events.Lock(true); }, [&] { events.KeepOpen(false); }},
         false},
        {"two dialogs",
         {[&] { events.Lock(true); }, [&] { events.KeepOpen(true); }, [&] { events.KeepOpen(true); },
          [&] { events.KeepOpen(false); }},
         true},
    };
    for (const auto& test : cases) {
        // The cases share one event system, so each starts unlocked.
        events.Lock(false);
        for (const auto& step : test.Steps)
            step();
        EXPECT_EQ(events.Enabled(), test.Enabled) << test.What;
        // Only the last case leaves a dialog open. After the others these calls find nothing to
        // close, and the last case counts on that leaving no debt.
        events.KeepOpen(false), events.KeepOpen(false);
    }
}

// By steps: the first tap gives "A-B+", the second "B+" again although B was on, turning A on
// "B-A+", repeating that nothing, and turning A off "A-", which leaves no tab on.
TEST_F(ControlsTest, AGroupKeepsOneTabOnAndTellsTheOldOneFirst) {
    Show(R"(<Tabs><Tab name="A" on="true"/><Tab name="B"/></Tabs>)");
    for (const std::string name : {"A", "B"})
        Get<Toggle>(name).OnValueChanged.Add(&Root, [this, name](bool on) { Heard += name + (on ? "+" : "-"); });
    Tap("B");
    Tap("B");
    Get<Toggle>("A").SetIsOn(true);
    Get<Toggle>("A").SetIsOn(true);
    Get<Toggle>("A").SetIsOn(false);
    EXPECT_EQ(Heard, "A-B+B+B-A+A-");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRangeAndAGaugeDoesNot) {
    Show(R"(<Column width="464"><Slider max="10" wholeNumbers="true"/><Gauge value="0.2"/></Column>)");
    auto& slider = Get<Slider>("Slider");
    Drag(At("Handle"), {125, 0});
    EXPECT_EQ(slider.Value(), 3);
    Drag(At("Handle"), {900, 0});
    EXPECT_EQ(slider.Value(), 10);
    // NaN compares false with every number, so a clamp made of plain comparisons could let it
    // through; it must end as 0.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0);
    // The tap lands in the gauge's middle, far from 0.2, so a gauge that took input would show it.
    Tap("Gauge");
    EXPECT_EQ(Get<Slider>("Gauge").Value(), 0.2f);
}

TEST_F(ControlsTest, AListTakesADragFromItsButtonCoastsAndSpringsBack) {
    ScrollView& list = ShowList();
    const auto scrolled = [&] { return list.Content().AnchoredPosition().y; };
    Watch("Row3");
    // Row5 spans 500 to 600, below the 400 that the view shows.
    EXPECT_FALSE(EventSystem::IsPointerOverUi(At("Row5"))) << "clipped";

    Drag(At("Row3"), {0, 150});
    // No click follows, because the list took the drag over from the button.
    EXPECT_EQ(Heard, "press ");
    Frames(240);
    // The finger moved only 150, so the rest is coasting; four seconds of frames bring the
    // velocity to exactly zero.
    EXPECT_GT(scrolled(), 300);
    EXPECT_EQ(list.Velocity, Vec2(0));

    list.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(scrolled(), 1600);
    Drag(At("Row19"), {0, 200});
    // Pulled 200 past the end, the content gives way by less than the finger moved, and must then
    // return to 1600 exactly.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(1620), testing::Lt(1750)));
    Frames(90);
    EXPECT_EQ(scrolled(), 1600);

    list.ScrollTo(Find("Row5"));
    EXPECT_EQ(scrolled(), 500);
    Drag(At("Thumb"), {0, -900});
    EXPECT_EQ(scrolled(), 1600);
    // The pointer is put over the list first, for the wheel to reach it.
    Input::Get().Move(0, At("Test"));
    Input::Get().Scroll(50);
    Frames(1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ControlsTest, ARowCanTakeADragOverFromItsList) {
    struct SidewaysDrag : Component, DragHandler {
        // A drag with any sideways part goes to the row, so its 50 upwards leave the list still; a
        // purely vertical one is refused and scrolls the list.
        bool AcceptsDrag(const PointerEvent& event) const override { return event.Delta.x != 0; }
        void OnEndDrag(const PointerEvent&) override { ++Drags; }
        int Drags = 0;
    };
    ScrollView& list = ShowList();
    const auto& row = Find("Row1").Add<SidewaysDrag>();
    Drag(At("Row1"), {200, 50});
    EXPECT_EQ(list.Content().AnchoredPosition().y, 0);
    Drag(At("Row1"), {0, 50});
    EXPECT_GT(list.Content().AnchoredPosition().y, 0);
    EXPECT_EQ(row.Drags, 1);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersThroughItsFilterAndLimit) {
    auto& field = *Show(R"(<InputField width="500" limit="5"/>)")->Get<InputField>();
    // Returning 0 drops the character.
    field.OnValidateInput = [](const std::string&, int, char32_t added) { return added == U'!' ? 0 : added; };
    field.OnEndEdit.Add(&Root, [this](const std::string& text) { Heard += text; });
    Edit(TextEdit::Insert, "unfocused");
    Tap("Test");
    // The thumb and its skin tone are two code points but one character, so a single backspace
    // after stepping left of "b" removes both. The filter drops "!", and the line break does not
    // stay either.
    Edit(TextEdit::Insert, "a!\n👍🏽b");
    Edit(TextEdit::Left);
    Edit(TextEdit::Backspace);
    // Text being composed is shown at the caret but is not yet part of the field's text.
    Edit(TextEdit::Compose, "하");
    EXPECT_EQ(field.GetText(), "ab");
    EXPECT_EQ(Get<Text>("Value").PlainText(), "a하b");
    // With "ab" kept and a limit of 5, three of these four characters fit.
    Edit(TextEdit::Insert, "한국어로");
    EXPECT_TRUE(Input::Get().TextEntryArea);

    Press({5, 5});
    EXPECT_EQ(Heard, "a한국어b");
    EXPECT_FALSE(Input::Get().TextEntryArea);
}

TEST_F(ControlsTest, AFieldFilterMayReplaceItself) {
    auto& field = *Show(R"(<InputField width="500"/>)")->Get<InputField>();
    // The filter clears itself while running, then reads its own capture, so the field must keep
    // the function alive until it returns. "a" becomes "x"; "b" then meets no filter.
    field.OnValidateInput = [&field, replacement = std::string(64, 'x')](const std::string&, int, char32_t) {
        field.OnValidateInput = nullptr;
        return static_cast<char32_t>(replacement.back());
    };
    Tap("Test");
    Edit(TextEdit::Insert, "ab");
    EXPECT_EQ(field.GetText(), "xb");
}

TEST_F(ControlsTest, TheCaretOfALongTextStaysInsideItsField) {
    const Node& field = *Show(R"(<InputField width="200"/>)");
    Tap("Test");
    // Inserting leaves the caret after the text; Home and End then try both extremes.
    for (const auto action : {TextEdit::Insert, TextEdit::Home, TextEdit::End}) {
        Edit(action, "a text far longer than its field");
        EXPECT_TRUE(Find("Area").WorldRect().Overlaps(Find("Caret").WorldRect())) << action;
    }
    Root.DestroyChildren();
    // Destroying a focused field must end text entry too, without a press elsewhere.
    EXPECT_FALSE(field.IsAlive() || Input::Get().TextEntryArea);
}

} // namespace
} // namespace engine
