/*
 * Runs a headless engine with a window of 800 by 400 and checks sprites, camera control and
 * animation in the world. The fixture sets up a camera with its touch controls, and a driver plays
 * the fingers, the wheel and the passing frames. Results are read as batches of vertices, as
 * pixels of a snapshot or as positions of nodes. At the starting zoom two pixels make one world
 * unit, which the expected distances rely on.
 */
#include "engine/host/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/PolygonCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TouchCamera.h"
#include "engine/world/TouchInputController.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// The order of members matters: the engine must exist before the driver that refers to it and
// before the camera node is made in the current scene.
struct WorldTest : testing::Test {
    /// A right triangle of 20 units, over the lower left half of its picture.
    Node& AddSprite(const char* name, Vec3 position, int order, Color color = {}) {
        Node& node = Scene::Get().Root().CreateChild(name);
        node.SetPosition(position);
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.SetSprite(triangle);
        renderer.SortingOrder = order;
        renderer.Color = color;
        node.Add<PolygonCollider>();
        return node;
    }

    // Names of the nodes whose collider covers the point, in the order the colliders are returned,
    // front first.
    std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const auto& hit : PolygonCollider::At(point))
            names.push_back(hit->GetNode().Name);
        return names;
    }

    Engine engine{{.Window = {.Width = 800, .Height = 400}, .Headless = true}};
    drive::Driver driver{engine};
    Node& eye = Scene::Get().Root().CreateChild("Camera");
    Camera& camera = eye.Add<Camera>();
    TouchInputController& gestures = eye.Add<TouchInputController>();
    TouchCamera& control = eye.Add<TouchCamera>();
    SpritePtr triangle =
        std::make_shared<Sprite>(Sprite{.Page = std::make_shared<Texture>(Bitmap{1, 1, {255, 255, 255, 255}}),
                                        .Size = {20, 20},
                                        .Trim = {0, 0, 20, 20},
                                        .Outline = {{0, 0}, {20, 0}, {0, 20}}});
};

TEST_F(WorldTest, ATiledSpriteOfNoSizeDrawsNothing) {
    Node& node = AddSprite("Flat", {}, 0);
    // Size and trim are left at zero while the area to tile is 100 by 100, so no number of tiles
    // could fill it.
    node.Get<SpriteRenderer>()->SetSprite(std::make_shared<Sprite>(Sprite{.Page = triangle->Page}));
    node.Get<SpriteRenderer>()->TiledSize = {100, 100};
    driver.Frames();
    EXPECT_TRUE(engine.Drawn().Batches().empty());
}

TEST_F(WorldTest, SpritesAreSortedCulledBatchedAndPickedFrontToBack) {
    AddSprite("Near", {0, 0, -5}, 0, {1, 0, 0});
    // Sorting order counts before depth: at z 9 this one is farthest away, yet order 1 puts it in
    // front. Among equal orders the smaller z is nearer.
    Node& top = AddSprite("Top", {0, 0, 9}, 1, {0, 1, 0});
    Node& far = AddSprite("Far", {0, 0, 5}, 0, {0, 0, 1});
    AddSprite("Away", {5000, 0, 0}, 0);
    driver.Frames();
    ASSERT_EQ(engine.Drawn().Batches().size(), 1u);
    // Three sprites of four corners each; the one at x 5000 is out of view and adds none.
    EXPECT_EQ(engine.Drawn().Batches()[0].Vertices.size(), 12u);
    EXPECT_THAT(HitsAt({-5, -2}), testing::ElementsAre("Top", "Near", "Far"));
    // Near is covered by Top at the same place, and the driver refuses to tap what is not in
    // front.
    EXPECT_THROW(driver.Tap("Near"), drive::DriverError);

    // Mirrored, the point (8, 2) becomes (-8, 2) in the sprite, inside its slanted edge because -8
    // + 2 is below 0. For the others 8 + 2 is above 0, so they are missed.
    top.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(HitsAt({8, 2}), testing::ElementsAre("Top"));

    top.SetPosition(Vec2(0, 50));
    driver.Frames();
    const Bitmap picture = engine.Snapshot();
    // Four bytes per pixel in rows of 800; the first three are the colour.
    const auto pixel = [&](int x, int y) { return std::span(picture.Pixels).subspan(4 * (y * 800 + x), 3); };
    EXPECT_THAT(pixel(400, 200), testing::ElementsAre(255, 0, 0));
    // Fifty units up are 100 pixels, from the middle row 200 to row 100.
    EXPECT_THAT(pixel(400, 100), testing::ElementsAre(0, 255, 0));

    // Brought nearer than the other, it is in front from the very frame in which the order changed, and drawn once.
    far.SetPosition(Vec3(0, 0, -9));
    driver.Frames(1);
    ASSERT_EQ(engine.Drawn().Batches().size(), 1u);
    EXPECT_EQ(engine.Drawn().Batches()[0].Vertices.size(), 12u);
    const Bitmap reordered = engine.Snapshot();
    EXPECT_THAT(std::span(reordered.Pixels).subspan(4 * (200 * 800 + 400), 3), testing::ElementsAre(0, 0, 255));
}

TEST_F(WorldTest, ASpriteFollowsItsNodeItsTintAndItsPictureAndGoesWithItsNode) {
    Node& node = AddSprite("Still", {}, 0);
    auto& renderer = *node.Get<SpriteRenderer>();
    // Returns a copy, so vertices taken earlier can be compared with later frames. No batch at all
    // counts as an empty list.
    const auto drawn = [&] {
        driver.Frames();
        const auto batches = engine.Drawn().Batches();
        return batches.empty() ? std::vector<Vertex>{} : batches[0].Vertices;
    };
    const auto corners = [](const std::vector<Vertex>& vertices) {
        std::vector<Vec2> at;
        at.reserve(vertices.size());
        for (const Vertex& vertex : vertices)
            at.emplace_back(vertex.X, vertex.Y);
        return at;
    };
    const auto first = drawn();
    ASSERT_EQ(first.size(), 4u);
    // Nothing changed between the two draws, so the corners must be the same.
    EXPECT_EQ(corners(drawn()), corners(first));

    node.SetPosition(Vec2(30, 0));
    std::vector<Vec2> moved;
    moved.reserve(first.size());
    for (const Vertex& vertex : first)
        moved.emplace_back(vertex.X + 30, vertex.Y);
    EXPECT_EQ(corners(drawn()), moved);

    renderer.Color = {1, 0, 0};
    EXPECT_THAT(drawn(), testing::Each(testing::Field(&Vertex::G, 0)));

    auto smaller = std::make_shared<Sprite>(*triangle);
    // Reads the old trim of 20 by 20, so it has to come before the trim is replaced; afterwards it
    // would give 5 by 5 instead of 10 by 10.
    smaller->Size = smaller->Trim.Size() / 2.0f;
    smaller->Trim = {0, 0, 10, 10};
    smaller->Uv = {0, 0, 0.5f, 0.5f};
    renderer.SetSprite(smaller);
    const auto changed = drawn();
    EXPECT_THAT(changed, testing::Contains(testing::Field(&Vertex::U, 0.5f)));
    // The node stands at x 30 and the new picture is 10 wide, so its right edge lies at 35.
    EXPECT_THAT(changed, testing::Contains(testing::Field(&Vertex::X, 35.0f)));

    node.Destroy();
    EXPECT_THAT(drawn(), testing::IsEmpty());
}

TEST_F(WorldTest, TheCameraFollowsAFingerGlidesAndStaysInBounds) {
    int clicks = 0;
    gestures.OnInputClick.Add(&eye, [&](Vec2, bool, bool) { ++clicks; });
    driver.Drag(Vec2(600, 200), Vec2(400, 200));
    // Dragging 200 pixels to the left moves the camera 100 units to the right.
    EXPECT_NEAR(eye.Position().x, 100, 1);

    driver.Press(Vec2(600, 200));
    driver.MoveTo(Vec2(400, 200));
    driver.Release();
    driver.Wait(2);
    // The second drag alone would end near 200; whatever lies beyond is the glide after the
    // release.
    EXPECT_GT(eye.Position().x, 240);

    control.BoundaryMax.x = 300;
    driver.Tap(Vec2(10, 10));
    // The view is 400 units wide and reached past 440, so the new bound pulls it back. The one
    // click counted is this tap, since neither drag was a click.
    EXPECT_FLOAT_EQ(camera.VisibleRect().Max().x, 300);
    EXPECT_EQ(clicks, 1);

    gestures.IsInputOnLockedArea = true;
    // Press and release both reach the input before a frame runs. Unlocked, this drag to the right
    // would move the view left; locked, it stays, and the release clears the flag.
    Input::Get().Press(0, {400, 200});
    Input::Get().Release(0, {700, 200});
    driver.Frames(4);
    EXPECT_FLOAT_EQ(camera.VisibleRect().Max().x, 300);
    EXPECT_FALSE(gestures.IsInputOnLockedArea);
}

TEST_F(WorldTest, APinchSpringsBackAndTheWheelZoomsAboutThePointer) {
    driver.Press(Vec2(350, 200), 0);
    driver.Press(Vec2(450, 200), 1);
    // The fingers go from 100 to 400 pixels apart, which takes the zoom below its minimum as long
    // as they are held.
    driver.MoveTo(Vec2(750, 200), 1);
    EXPECT_LT(control.CamZoom(), control.CamZoomMin);
    driver.Release(1);
    driver.Release(0);
    driver.Wait(1);
    EXPECT_EQ(control.CamZoom(), control.CamZoomMin);

    const Vec3 under = camera.ScreenToWorld({350, 200});
    driver.Wheel(-3);
    EXPECT_GT(control.CamZoom(), 140);
    // The view has grown, but the world point under the pointer keeps its place.
    EXPECT_NEAR(camera.ScreenToWorld({350, 200}).x, under.x, 0.01);
}

TEST_F(WorldTest, AnimationsLoopTheirFramesAndKeys) {
    Node& node = AddSprite("Mill", {10, 0, 0}, 0);
    // Equal in content but a different object, so comparing pointers tells which frame is shown.
    const SpritePtr other = std::make_shared<Sprite>(*triangle);
    node.Add<Animator>().Play({.Frames = {triangle, other}, .FramesPerSecond = 4, .Keys = {{0}, {1, {0, 8}}}});
    // Five steps make 1.25 seconds. At four frames a second that is frame 5, which wraps to the
    // second of two. The keys wrap to 0.25 of their one second, so y is 8 * 0.25 = 2, added to
    // where the node stood.
    for (int i = 0; i < 5; ++i)
        engine.Frame(0.25f);
    EXPECT_EQ(node.Get<SpriteRenderer>()->GetSprite(), other);
    EXPECT_EQ(node.Position(), Vec3(10, 2, 0));
}

} // namespace
} // namespace engine
