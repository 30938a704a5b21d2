/*
 * Steps a small scene by hand and checks life cycles, handles, bindings, routines, layout and
 * tweens; the last test walks a plain list with no scene. A probe component appends a word to the
 * fixture's string in its hooks, so the order of calls can be compared as text. Scene time moves
 * when a test calls Frame, a quarter second unless told otherwise, and the expected numbers follow
 * from that step. Faults the engine catches gather until a test takes them, in the order they
 * came.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Roster.h"
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include <numeric>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Probe : Component {
    explicit Probe(std::string& log) : Log(log) {}

    void OnCreate() override { Log += "create "; }
    void OnEnable() override { Log += "enable "; }
    void OnStart() override { Log += "start "; }
    void Update() override {
        Log += "update ";
        if (OnUpdate)
            OnUpdate();
    }
    void LateUpdate() override { Log += "late "; }
    void OnDisable() override { Log += "disable "; }
    void OnDestroy() override { Log += "destroy "; }

    Routine Count() {
        Log += "first ";
        co_await WaitSeconds(1);
        Log += "second ";
        co_await EndOfFrame();
        Log += "third ";
        co_await NextFrame();
        Log += "fourth ";
    }

    std::string& Log;
    std::function<void()> OnUpdate;
};

struct SceneTest : testing::Test {
    // Both halves run in this order, so a check made after Frame sees a finished frame and not the
    // state between Update and EndFrame.
    void Frame(float seconds = 0.25f) {
        scene.Update(seconds);
        scene.EndFrame();
    }

    // Declared before the scene, and so destroyed after it: probes hold a reference to this string
    // and can still write to it while the scene is torn down.
    std::string log;
    Scene scene;
    Node& node = scene.Root().CreateChild("Node");
};

TEST_F(SceneTest, ARoutinesLocalsGoBeforeTheMemoryOfItsOwner) {
    struct Waiter : Component {
        Routine Hold(std::shared_ptr<void>) { co_await WaitSeconds(100); }
    };
    Waiter& owner = node.Add<Waiter>();
    // The weak pointer expires when the last owner lets go, even before the component's destructor
    // has run, so "there" means that the component was still owned when the routine's parameter
    // was destroyed.
    const auto witness = [&, memory = owner.weak_from_this()](void*) { log = memory.expired() ? "freed" : "there"; };
    // A shared pointer that is given a deleter calls it even for null. As a parameter it lives in
    // the coroutine's frame, so the witness runs when that frame is destroyed.
    owner.StartRoutine(owner.Hold({nullptr, witness}));
    node.Destroy();
    Frame();
    EXPECT_EQ(log, "there");
}

TEST_F(SceneTest, LifeCycleFollowsInheritedActivity) {
    // The parent is switched off, not the child that carries the probe. Three frames yield a
    // single update: the first finds the parent inactive, and the third comes after the
    // destruction.
    node.SetActive(false);
    node.CreateChild("Child").Add<Probe>(log);
    Frame();
    node.SetActive(true);
    Frame();
    node.Destroy();
    Frame();
    EXPECT_EQ(log, "create enable start update late disable destroy ");
}

TEST_F(SceneTest, AnObjectCanDestroyItselfAndAReplyKeepsItsMemory) {
    const int before = Object::LiveCount();
    const Handle<Probe> probe = &node.CreateChild("Screen").Add<Probe>(log);
    // The raw pointer is valid in here just because the wrapped reply keeps the probe's memory.
    // The call below then answers false instead of reading freed memory.
    std::function<bool()> reply = probe->KeepAlive([raw = probe.Get()] { return raw->IsAlive(); });
    Event<> event;
    event.Add(probe, [] { FAIL(); });
    // Due after 0.1 seconds, within the first frame of 0.25, so it would fail the test if
    // destruction left it pending.
    probe->After(0.1f, [] { FAIL(); });
    probe->OnUpdate = [&, raw = probe.Get()] {
        // The function being run is a member of the probe it destroys. The handle empties at once,
        // yet the node and its name must stay readable until the call has returned.
        raw->GetNode().Destroy();
        EXPECT_FALSE(probe);
        EXPECT_EQ(raw->GetNode().Name, "Screen");
    };
    Frame();
    Frame();
    event.Invoke();

    EXPECT_THROW(probe->Enabled(), std::logic_error);
    EXPECT_FALSE(reply());
    // The reply holds the last claim on the probe's memory; without dropping it the count could
    // not return to its earlier value.
    reply = nullptr;
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(SceneTest, AHandleStaysEmptyOnceItsObjectIsGoneWhileOthersTakeItsPlace) {
    Node& gone = node.CreateChild("Gone");
    Handle<Node> handle = &gone;
    Handle<Node> copy = handle;
    const Handle<Node> moved = std::move(copy);
    int calls = 0;
    const auto whileAlive = gone.WhileAlive([&] { ++calls; });
    gone.Destroy();
    Frame();
    // More than a block of flags, so that the freed ones are taken again and new blocks are made.
    std::vector<Handle<Node>> others;
    others.reserve(3000);
    for (int i = 0; i < 3000; ++i)
        others.emplace_back(&node.CreateChild("Other"));
    // A copy of the guarded call obeys the same rule: with its node gone it does nothing, and the
    // counter stays at 0.
    auto later = whileAlive;
    later();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(std::ranges::all_of(others, [](const Handle<Node>& other) { return other && other->IsAlive(); }));
    // An emptied handle can be pointed at a living node, and it then follows that one's life.
    handle = others.front();
    node.DestroyChildren();
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(std::ranges::none_of(others, [](const Handle<Node>& other) { return bool(other); }));
}

TEST_F(SceneTest, AFaultIsReportedAndTheFrameGoesOn) {
    node.Add<Probe>(log).OnUpdate = [] { throw std::runtime_error("boom"); };
    struct Needy : Component {
        Bound<Node> Missing{this, "Missing"};
    };
    // The fault text begins with this source, which tells a reader which template lacks the child.
    node.Source = "Prefabs/Needy";
    node.Add<Needy>();
    Frame();
    EXPECT_THAT(log, HasSubstr("update late"));
    // The missing binding comes first although the probe was added before the needy component,
    // because bindings are resolved before the update that throws.
    EXPECT_THAT(Faults::Take(),
                ElementsAre(HasSubstr("Prefabs/Needy has no Node named \"Missing\""), HasSubstr("boom")));
}

TEST_F(SceneTest, ComponentsHeldBackEachResolveTheirOwnBindingsWhenCreated) {
    struct Parts : Component {
        Bound<Node> Left{this, "Left"};
        Bound<Node> Right{this, "Right", Binding::Optional};
    };
    Node& first = node.CreateChild("First");
    const Node& left = first.CreateChild("Left");
    Node& second = node.CreateChild("Second");
    const Node& right = second.CreateChild("Right");
    const Node& otherLeft = second.CreateChild("Left");
    // One let go before it was ever created takes its bindings with it.
    std::make_shared<Parts>().reset();
    // Both exist before either is attached, and they are attached in the opposite order, so
    // bindings matched by order of construction would end up on the wrong component.
    const auto a = std::make_shared<Parts>(), b = std::make_shared<Parts>();
    second.Attach(b);
    first.Attach(a);
    node.CreateAll();
    EXPECT_EQ(a->Left.Get(), &left);
    EXPECT_EQ(a->Right.Get(), nullptr);
    EXPECT_EQ(b->Left.Get(), &otherLeft);
    EXPECT_EQ(b->Right.Get(), &right);
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
}

TEST_F(SceneTest, RoutinesStartAtOnceAndFollowTheTimeScale) {
    Probe& probe = node.Add<Probe>(log);
    // A disabled component still runs its routine, but gets no updates; with the log cleared, just
    // the routine's own words remain.
    probe.SetEnabled(false);
    log.clear();
    // A frame of 0.25 seconds now counts as 0.5, so the wait of one second ends in the second
    // frame. The end of that same frame adds "third", and the next frame finishes the routine.
    Time::Scale = 2;
    const RoutineHandle routine = probe.StartRoutine(probe.Count());
    Frame();
    EXPECT_EQ(log, "first ");
    Frame();
    EXPECT_EQ(log, "first second third ");
    Frame();
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, RectanglesAndTransformsFollowTheirParents) {
    node.SetSize({200, 100});
    Node& bar = node.CreateChild("Bar");
    // Anchored along the parent's top edge, the bar is 200 - 20 = 180 wide and 0 + 10 high. Its
    // pivot at the top puts it from y 40 to 50, and x starts at -90.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-20, 10});
    EXPECT_EQ(bar.WorldRect(), (Rect{-90, 40, 180, 10}));
    node.SetSize({400, 100});
    // The width is now 400 - 20 = 380, doubled to 760. The negative scale mirrors the bar, but the
    // rectangle still starts at its smaller x, -380.
    node.SetLocalScale({-2, 1, 1});
    EXPECT_EQ(bar.WorldRect(), (Rect{-380, 40, 760, 10}));

    Node& mark = node.CreateChild("Mark");
    mark.SetLocalPosition(Vec3(10, 5, -1));
    // With true the world position is kept: local x of 10 under a scale of -2 is -20, and that
    // becomes the position under the root.
    mark.SetParent(scene.Root(), true);
    EXPECT_EQ(mark.Position(), Vec3(-20, 5, -1));
}

TEST_F(SceneTest, TweensDelayLoopAndEndWithTheirTarget) {
    int completed = 0;
    Tweens::MoveAnchored(node, {100, 0}, 0.5f).SetDelay(0.25f).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        ++completed;
    });
    std::vector<float> path;
    for (int i = 0; i < 6; ++i) {
        Frame();
        path.push_back(node.AnchoredPosition().x);
    }
    // The first frame is used up by the delay. Halfway the eased value is 75, not 50, and the way
    // back passes 75 again, so the second loop retraces the same curve backwards.
    EXPECT_THAT(path, ElementsAre(0, 75, 100, 75, 0, 0));

    Tweens::Scale(node, 3, 1).OnComplete([&] { ++completed; });
    Tweens::Complete(node);
    EXPECT_EQ(node.LocalScale(), Vec3(3));
    // At 0.1 seconds this would finish within the next frame, were its target not destroyed first.
    Tweens::Scale(node, 1, 0.1f).OnComplete([&] { ++completed; });
    node.Destroy();
    Frame();
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneTest, ATweenEndsAtItsFirstFault) {
    int steps = 0;
    const auto stuck = [&](float) {
        ++steps;
        throw std::runtime_error("stuck");
    };
    // The tween lasts longer than the two frames run here, so a second step would show that it had
    // survived its exception.
    Tweens::To(
        node, [] { return 0.0f; }, stuck, 1.0f, 1);
    Frame();
    Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("stuck")));
}

TEST(WalkAheadTest, VisitsEachMemberOnceInOrderWhileTheListChangesUnderIt) {
    std::vector<int> values(30);
    std::iota(values.begin(), values.end(), 0);
    int joiner = 30;
    std::vector<int*> all(values.size());
    std::ranges::transform(values, all.begin(), [](int& value) { return &value; });
    all[3] = nullptr;

    std::vector<int> visited;
    std::vector<std::pair<int, int>> warmed; // (visited so far, member warmed)
    WalkAhead(
        all,
        [&](int& member) {
            visited.push_back(member);
            // Growing the vector may move its storage, so the walk must not hold on to iterators
            // or to an end taken at the start.
            if (member == 5)
                all.push_back(&joiner);
            if (member == 10)
                all[20] = nullptr;
        },
        [&](const int& member) { warmed.emplace_back(visited.size(), member); },
        [&](const int& member) { warmed.emplace_back(visited.size(), -member); });

    std::vector<int> expected;
    // The joiner, 30, is visited last. Member 3 was null from the outset, and 20 became null
    // before the walk got there.
    for (int value = 0; value <= 30; ++value) {
        if (value != 3 && value != 20)
            expected.push_back(value);
    }
    EXPECT_EQ(visited, expected);
    // Before the first member is visited, the first warm has the one a stretch on, the second the one two stretches on.
    EXPECT_THAT(std::vector(warmed.begin(), warmed.begin() + 2), ElementsAre(std::pair(0, 8), std::pair(0, -16)));
}

} // namespace
} // namespace engine
