#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "tests/engine/CanvasFixture.h"

namespace engine {
namespace {

using GraphicsTest = CanvasFixture;

TEST(RichTextTest, ReadsColourTagsAndLeavesAllElseAsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"a<color=#FF0000>b</color>c", "abc"},
        {"1 < 2 <b> </color> <color=#12> <", "1 < 2 <b> </color> <color=#12> <"},
        {"<color=#FF0000>" + RichText::Escape("</color><lt>") + "</color>", "</color><lt>"},
        {"a\xFF", "a\uFFFD"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(RichText::Parse(text).Plain, plain);

    const auto nested = RichText::Parse("<color=#FF0000>a<color=#0000FF>b</color>c</color>d");
    EXPECT_EQ(nested.ColorAt(1), (Color{0, 0, 1}));
    EXPECT_EQ(nested.ColorAt(2), (Color{1, 0, 0}));
    EXPECT_EQ(nested.ColorAt(3), std::nullopt);
}

TEST_F(GraphicsTest, ALabelShrinksToItsLeastSizeAndThenOverflowsOrEndsInAnEllipsis) {
    const std::tuple<std::string, bool, bool> cases[] = {{R"(width="250")", true, true},
                                                         {R"(width="150")", false, false},
                                                         {R"(width="150" ellipsis="true")", true, true}};
    for (const auto& [attributes, fits, staysInside] : cases) {
        const Node& label = *Show(R"(<Text text="Harbour master" fontSize="60" wrap="false" )" + attributes + "/>");
        EXPECT_EQ(label.Get<Text>()->Fits(), fits) << attributes;
        EXPECT_EQ(Host.Drawn().Batches()[0].Bounds.Width <= label.Size().x + 4, staysInside) << attributes;
    }
}

TEST_F(GraphicsTest, ScalingALabelDrawsTheSameGlyphs) {
    Node& label = *Show(R"(<Text text="12:34 항구" style="outlined"/>)");
    const auto places = [&] {
        std::vector<float> all;
        for (const Vertex& vertex : Host.Drawn().Batches()[0].Vertices)
            all.push_back(vertex.U);
        return all;
    };
    const auto before = places();
    label.SetLocalScale(0.63f);
    Frames(1);
    EXPECT_EQ(places(), before);
}

TEST_F(GraphicsTest, ACrowdOfOverlaysTakesTwoBatchesAndNoneOutOfView) {
    Node& layer = *Show(R"(<Node textOnTop="true"><Repeat count="20">
                             <Image sprite="UI_New/notice" position="$i 0"><Text text="$i"/></Image>
                           </Repeat></Node>)");
    EXPECT_EQ(Host.Drawn().Batches().size(), 2u);
    layer.SetAnchoredPosition({1200, 0});
    Frames(1);
    EXPECT_TRUE(Host.Drawn().Batches().empty());
}

TEST_F(GraphicsTest, AFillUncoversTheRightPart) {
    const std::pair<std::string, Rect> cases[] = {
        {"horizontal", {0, 0, 25, 100}}, {"vertical", {0, 0, 100, 25}}, {"radial", {50, 50, 50, 50}}};
    for (const auto& [method, part] : cases) {
        Show(R"(<Image color="ink" anchor="bottom-left" size="100" fillAmount="0.25" fill=")" + method + "\"/>");
        const Rect drawn = Host.Drawn().Batches()[0].Bounds;
        EXPECT_LT(glm::distance(drawn.Min(), part.Min()) + glm::distance(drawn.Max(), part.Max()), 0.01f) << method;
    }
}

} // namespace
} // namespace engine
