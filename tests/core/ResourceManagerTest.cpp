/*
 * Checks what a sprite lookup answers before and after atlases are loaded. One test loads a single
 * atlas directly and compares a miss inside it with a miss in an atlas that is not loaded; the
 * other runs the stepwise load as a routine and counts frames.
 */
#include "core/ResourceManager.h"
#include "tests/core/CoreTest.h"

namespace game {
namespace {

using ResourceManagerTest = CoreTest;

TEST_F(ResourceManagerTest, OnlyAnAtlasThatIsNotLoadedGivesThePlaceholder) {
    ResourceManager& resources = ResourceManager::Instance();
    EXPECT_EQ(resources.GetSprite(AtlasName::Build, "1001"), nullptr);
    resources.LoadAtlas(AtlasName::UI_New);
    // Empties the log, so that the check below sees only the later miss in Build.
    Logged.Take();

    const SpritePtr placeholder = resources.GetSprite(AtlasName::UI_New, "dummy");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(resources.GetSprite(AtlasName::Build, "1001"), placeholder);
    EXPECT_EQ(resources.GetSprite(AtlasName::UI_New, "nothing"), nullptr);
    EXPECT_THAT(Logged.Take(), ElementsAre("Not Found Build/1001"));
    EXPECT_EQ(Faults::Take().size(), 3);
}

TEST_F(ResourceManagerTest, AtlasesLoadStepByStepBeforeTheAction) {
    ResourceManager& resources = ResourceManager::Instance();
    int actions = 0;
    resources.StartRoutine(resources.LoadSpriteAtlas([&] { ++actions; }));
    // One atlas a frame, twelve of them, and the action after the last.
    for (int frame = 1; frame <= 14; ++frame) {
        Frame();
        // The bool counts as 0 or 1, so frames 13 and 14 also prove that the action does not run
        // twice.
        EXPECT_EQ(actions, frame >= 12) << frame;
    }
    EXPECT_NE(resources.GetSprite(AtlasName::UI_New, "panel"), nullptr);
}

} // namespace
} // namespace game
