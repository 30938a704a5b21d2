/*
 * Builds node trees from XML templates, lets the layout run and checks the sizes and positions
 * that result. Layout happens in two ways here: at once through Layout::Rebuild, or in the next
 * frame through Frames. Changes to text, size or canvas match are therefore followed by one of the
 * two before anything is measured.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/Text.h"
#include "tests/engine/CanvasFixture.h"

namespace engine {
namespace {

using LayoutTest = CanvasFixture;

// In the first case X starts at 10 + 30 + 5 = 45, as the inactive node takes neither room nor a
// gap, and is centred in the height of 140 at 50. In the second, 400 - 60 - 2 * 20 leaves 300 to
// share 1 to 2, so X is 200 wide. In the first grid two cells and a gap take 210 of 230, so the
// third wraps to 100 + 20 = 120.
TEST_F(LayoutTest, PlacesAndSizesNodes) {
    // Where the node "X" ends up, from the top left of the template's root, y downwards.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<Row padding="10 20" gap="5"><Node size="30 100"/><Node active="false" size="99"/>
            <Node name="X" size="40"/></Row>)",
         {45, 50, 40, 40}},
        {R"(<Row width="400" gap="20"><Node size="60"/><Node grow="1"/><Node name="X" grow="2" height="60"/></Row>)",
         {200, 0, 200, 60}},
        {R"(<Row width="400" align="spread"><Node size="50"/><Node name="X" size="50"/><Node size="50"/></Row>)",
         {175, 0, 50, 50}},
        {R"(<Column width="300"><Node anchor="top" size="99"/><Row name="X" margin="10"><Node size="50"/></Row></Column>)",
         {10, 10, 280, 50}},
        {R"(<Column size="300" valign="bottom"><Node name="X" size="50" place="right"/></Column>)", {250, 250, 50, 50}},
        {R"(<Grid width="230" gap="10 20" align="left"><Node size="100"/><Node size="100 60"/>
            <Node name="X" size="100"/></Grid>)",
         {0, 120, 100, 100}},
        {R"(<Grid width="410" columns="2" gap="10"><Node size="20"/><Stack name="X"/></Grid>)", {210, 0, 200, 20}},
        {R"(<Node size="500"><Node name="X" anchor="bottom-right" margin="20" size="100"/></Node>)",
         {380, 380, 100, 100}},
        {R"(<Node size="500"><Node name="X" anchor="top-fill" margin="10 20 30 0" height="50"/></Node>)",
         {10, 20, 460, 50}},
    };
    for (const auto& [xml, expected] : cases) {
        const Rect root = Show(xml)->WorldRect(), x = Find("X").WorldRect();
        // World rectangles have y upwards, so the distance down from the root's top is the
        // difference between the upper edges.
        EXPECT_THAT(
            (std::array{x.X - root.X, root.Max().y - x.Max().y, x.Width, x.Height}),
            testing::Pointwise(testing::FloatNear(0.01f), {expected.X, expected.Y, expected.Width, expected.Height}))
            << xml;
    }
}

TEST_F(LayoutTest, ALongLabelWrapsAndPushesItsAncestorsOpenWhileAShortOneStaysWhole) {
    Node& panel =
        *Show(R"(<Column width="500"><Row><Text name="Short" text="Price"/><Text name="Long"/></Row></Column>)");
    // Measured while the long label is still empty, so the short one alone sets the height.
    const float oneLine = panel.Size().y;
    Get<Text>("Long").SetText("A caravel laden with olives, salt and silk has come home to the lagoon");
    Layout::Rebuild(panel);
    EXPECT_EQ(panel.Size().y, 3 * oneLine);
    // The long label alone gives up width; the short one keeps what its text asks for.
    EXPECT_EQ(Find("Short").Size().x, Get<Text>("Short").PreferredWidth());
    EXPECT_TRUE(Get<Text>("Long").Fits());
    EXPECT_FALSE(Root.LayoutIsStale);

    // No Rebuild this time: the change of text must itself make the next frame lay the panel out
    // again, and the panel must shrink as well as grow.
    Get<Text>("Long").SetText("5");
    Frames(1);
    EXPECT_EQ(panel.Size().y, oneLine);
}

TEST_F(LayoutTest, ASizeFromCodeHoldsOnThatAxisOnlyAndOverflowIsNoticed) {
    Node& row = *Show(R"(<Row><Node name="A" size="100"/></Row>)");
    EXPECT_FALSE(row.Get<Layout>()->Overflows());
    // Passing the present height back leaves that axis to the layout, so the row later grows to
    // its child's 200 while its width stays 150, which is 50 too narrow.
    row.SetSize({150, row.Size().y});
    Find("A").SetSize(Vec2(200));
    Frames(1);
    EXPECT_EQ(row.Size(), Vec2(150, 200));
    EXPECT_TRUE(row.Get<Layout>()->Overflows());
}

TEST_F(LayoutTest, AHiddenBranchIsLaidOutOnRequest) {
    Show(R"(<Node><Row name="Page" active="false"><Node name="A" size="100"/></Row></Node>)");
    // The call names the child, yet the inactive parent must be sized from it.
    Layout::Rebuild(Find("A"));
    EXPECT_EQ(Find("Page").Size(), Vec2(100));
}

TEST_F(LayoutTest, TheCanvasCoversTheScreenAtAnyMatch) {
    Screen::Get().Width = 960;
    const Node& page = *Show(R"(<Node anchor="fill"/>)");
    // At match 0 the scale is 960 / 1920 = 0.5, so the height of 1080 becomes 2160 units; at match
    // 1 the scale is 1. An unset match gives the same as 0 on this screen.
    const std::pair<std::optional<float>, Vec2> cases[] = {{{}, {1920, 2160}}, {0, {1920, 2160}}, {1, {960, 1080}}};
    for (const auto& [match, size] : cases) {
        Root.Get<Canvas>()->Match = match;
        Frames(1);
        EXPECT_EQ(page.Size(), size);
        EXPECT_EQ(page.WorldRect(), (Rect{0, 0, 960, 1080}));
    }
}

} // namespace
} // namespace engine
