/*
 * Checks the easing curves as plain functions, then steps a scene through quarter-second frames
 * and compares one node's position or angle after each. The fixture owns the scene and the node,
 * and its watch helpers turn a motion into a list of values. Tests start a motion before watching
 * it, and a second watch goes on where the first stopped.
 */
#include "ui/motion/MovePosition.h"
#include "ui/motion/ObjShakeRotate.h"
#include "ui/motion/TransManager.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

struct MotionTest : testing::Test {
    /// The value after each of that many frames of a quarter second.
    std::vector<float> Watch(int frames, const std::function<float()>& value) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            scene.Update(0.25f);
            scene.EndFrame();
            seen.push_back(value());
        }
        return seen;
    }
    std::vector<float> WatchX(int frames) {
        return Watch(frames, [this] { return node.LocalPosition().x; });
    }

    Scene scene;
    Node& node = scene.Root().CreateChild("Node");
};

TEST(TransType, CurvesPassThroughKnownPoints) {
    using namespace TransType;
    // Progress past 1 tells the curves that clamp from those that run on: at 1.5 linear stays at
    // 1, while easeInQuad gives 1.5 x 1.5 = 2.25.
    const std::tuple<EasingFunction, float, float> cases[] = {
        {linear, 1.5f, 1},
        {easeInQuad, 1.5f, 2.25f},
        {easeInOutCubic, 0.75f, 0.9375f},
        {easeInExpo, 0, 1.0f / 1024},
        {easeInOutExpo, 1, 2047.0f / 2048},
        {easeOutSine, 1.0f / 3, 0.5f},
        {easeOutBack, 0.5f, 1.0876975f},
        {easeInOutBack, 0.25f, -0.0996818f},
        {easeOutBounce, 0.5f, 0.765625f},
        {easeOutElastic, 0.1f, 1.25f},
        {easeInOutElastic, 0.55f, 1.125f},
        {spring, 2, 1},
    };
    for (const auto& [curve, progress, expected] : cases)
        EXPECT_NEAR(curve(0, 1, progress), expected, 1e-5) << "at " << progress;
    // The short way from 350 to 10 is 20 degrees up, and halfway, 350 + 10, stays 360 without
    // wrapping to 0.
    EXPECT_EQ(clerp(350, 10, 0.5f), 360);
    EXPECT_EQ(clerp(10, 350, 0.5f), 0);
}

TEST_F(MotionTest, AChannelWaitsRunsAndChainsFromItsEnd) {
    std::string calls;
    TransAni::position(node).set(
        true, {100, 0, 0}, 0.5f, 0.5f, nullptr, [&](Trans&) { calls += "start "; }, {},
        [&](Trans& trans) {
            calls += "end";
            trans.position().set(true, Vec3(0), 0.5f);
        });
    EXPECT_THAT(WatchX(7), ElementsAre(0, 0, 50, 100, 50, 0, 0));
    EXPECT_EQ(calls, "start end");
    EXPECT_FALSE(TransManager::instance().GetTransData(node));
}

TEST_F(MotionTest, LoopsDropTheirOvershootAndCurvesBend) {
    PositionTrans& channel = TransAni::position(node);
    channel.set(true, {60, 0, 0}, 0.6f);
    channel.playmode = PlayMode::Loop;
    // Each frame adds 25. The third would reach 75, past 60, and starts again at 0 without
    // carrying the extra 15 over.
    EXPECT_THAT(WatchX(4), Pointwise(FloatNear(1e-3f), {25, 50, 0, 25}));

    node.SetLocalPosition(Vec3(0));
    TransAni::position(node).SetMidValue({200, 0, 0}).set(true, Vec3(0), 0.5f);
    EXPECT_THAT(WatchX(2), ElementsAre(100, 0));
}

TEST_F(MotionTest, ADestroyedObjectEndsItsRecordWithoutCallbacks) {
    // The delay is shorter than one frame, so a record that outlived its node would reach FAIL on
    // the first update.
    TransManager::instance().Get(node).Delay().set(0.1f, [](Trans&) { FAIL(); });
    const int before = Object::LiveCount();
    node.Destroy();
    Watch(2, [] { return 0.0f; });
    EXPECT_EQ(Object::LiveCount(), before - 1);
}

TEST_F(MotionTest, ComponentsShuttleAndSwing) {
    node.Add<MovePosition>().set_Pos(Vec3(0), {75, 0, 0}, 0.75f);
    // The third frame would touch 75 but already reads 50, on its way back.
    EXPECT_THAT(WatchX(6), ElementsAre(25, 50, 50, 25, 0, 25));

    node.Add<ObjShakeRotate>().StartRotate(1, 30, 0.5f);
    // Brings an angle such as 330 to -30, so both sides of the swing compare by sign.
    const auto angle = [this] { return std::remainder(ToEuler(node.LocalRotation()).z, 360.0f); };
    EXPECT_THAT(Watch(4, angle), Pointwise(FloatNear(0.01f), {15, 30, 0, -30}));
}

} // namespace
} // namespace game
