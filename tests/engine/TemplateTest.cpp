/*
 * Builds canvases from XML templates and checks the resulting nodes, the wording of faults and the
 * replacement of scenes. Templates are registered under their path, and the fixture's Show turns a
 * piece of XML into nodes that Find and Get look up. Mistakes in a template arrive as faults,
 * which a test takes after each Show so that they are not mixed up with those of the next.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "tests/engine/CanvasFixture.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using TemplateTest = CanvasFixture;

TEST_F(TemplateTest, WorksInParametersSlotsRepeatsStylesAndCaptions) {
    // The brackets mark text that went through localisation: "@Common/24" must come out as
    // "[Common/24]".
    Resources::Get().Localize = [](std::string_view key) { return "[" + std::string(key) + "]"; };
    Resources::Get().Templates().Add("Prefabs/Tag", R"(
        <Define icon="" label="Txt">
          <Row><Image name="Icon" if="$icon" sprite="$icon"/><Slot/><Text name="$label" text="@Common/24"/></Row>
        </Define>)");
    Show(R"(<Column><Repeat count="2"><Use template="Tag" name="Tag$i" label="Txt$i"/></Repeat>
              <Use template="Tag" icon="UI_New/slot"><Text name="Extra" style="title bad" fontSize="60"/></Use>
            </Column>)");

    EXPECT_EQ(Get<Text>("Tag1/Txt1").GetText(), "[Common/24]");
    // The default icon is empty, so the condition leaves the image out altogether.
    EXPECT_EQ(Find("Tag1").Find("Icon"), nullptr);
    // A use without a name takes that of its template.
    EXPECT_EQ(Find("Tag").Source, "Prefabs/Tag");
    EXPECT_EQ(Get<Image>("Tag/Icon").GetSprite()->Name, "slot");
    // The slot's content stands where the slot was: after the icon at 0 and before the label.
    EXPECT_EQ(Find("Extra").SiblingIndex(), 1);
    // The element's own font size wins over its styles, while the colour still comes from them.
    EXPECT_EQ(Get<Text>("Extra").FontSize(), 60);
    EXPECT_EQ(Get<Text>("Extra").Color, Resources::Get().GetColor("coral"));
}

TEST_F(TemplateTest, SaysWhatIsWrongAndInWhichFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Row><Txet/></Row>)", "Txet"},
        {R"(<Button lable="x"/>)", "lable"},
        {R"(<Button style="primray"/>)", "primray"},
        {R"(<Text color="mauve"/>)", "mauve"},
        {R"(<Row gap="wide"/>)", "wide"},
        {R"(<Node flow="diagonal"/>)", "diagonal"},
        {R"(<Node flow="Row"/>)", "Row"},
        {R"(<Image fill="Radial"/>)", "Radial"},
        {R"(<Text align="middle"/>)", "middle"},
        {R"(<Row place="center top under"/>)", "under"},
        {R"(<Use template="Nothing"/>)", "Nothing"},
        {R"(<Row><Use template="Test"/></Row>)", "contains itself"},
        {R"(<Screen><Node slot="footer"/></Screen>)", "footer"},
    };
    for (const auto& [xml, word] : cases) {
        Show(xml);
        // Exactly one fault per template is expected, naming both the file and the offending word.
        EXPECT_THAT(Faults::Take(), ElementsAre(AllOf(HasSubstr("Prefabs/Test.xml"), HasSubstr(word)))) << xml;
    }
    // A missing template gives null and a fault, not an exception. That fault is left in place and
    // taken below together with the sprite's, in this order.
    EXPECT_EQ(Resources::Get().Instantiate("Prefabs/Nothing", Root), nullptr);
    Show(R"(<Image sprite="UI_New/nothing"/>)");
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("Prefabs/Nothing"), HasSubstr("UI_New/nothing")));
    EXPECT_THAT([] { Resources::Get().GetColor("#12"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("colour #12")));
}

TEST_F(TemplateTest, ASceneReplacesAllButWhatIsKeptAndAMissingOneChangesNothing) {
    Resources::Get().Templates().Add("Scenes/A",
                                     R"(<Scene><Node name="Kept" keep="true"/><Node name="Gone"/></Scene>)");
    Resources::Get().Templates().Add("Scenes/B", R"(<Scene><Node name="New"/></Scene>)");
    EXPECT_TRUE(Resources::Get().LoadScene("A"));
    EXPECT_TRUE(Resources::Get().LoadScene("B"));
    EXPECT_FALSE(Resources::Get().LoadScene("C"));
    // The failed load of C leaves one fault; the two good ones leave none.
    EXPECT_EQ(Faults::Take().size(), 1u);
    // No frame is run here after loading, so "Gone" must already be off the root's list. "Kept"
    // comes from A and stands before what B added.
    EXPECT_THAT(Scene::Get().Root().Children(), ElementsAre(testing::Pointee(testing::Field(&Node::Name, "Kept")),
                                                            testing::Pointee(testing::Field(&Node::Name, "New"))));
}

} // namespace
} // namespace engine
