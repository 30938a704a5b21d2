/*
 * Lays out the gallery scene at three window shapes, one page at a time, and fails for each label
 * that does not fit and each layout that overflows.
 */
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"
#include "tests/engine/CanvasFixture.h"

#include <cstdlib>

namespace engine {
namespace {

/// With TESSARA_PICTURES set to a folder, this also writes its pictures there.
TEST(GalleryTest, EveryWidgetFitsAtEveryAspect) {
    // When this is unset the engine runs headless and writes nothing, but the checks are the same.
    const char* pictures = std::getenv("TESSARA_PICTURES");
    for (const auto& [width, height] : {std::pair(1280, 720), {2560, 1080}, {1024, 768}}) {
        Engine engine({.Window = {.Width = width, .Height = height, .Offscreen = true}, .Headless = !pictures});
        // Set before the scene loads, so that its first layout already has this shape.
        Screen::Get().Width = width;
        Screen::Get().Height = height;
        Resources::Get().Templates().Add("Scenes/Gallery", ReadFile(TESSARA_TEST_DIR "/engine/Gallery.xml").value());
        ASSERT_TRUE(Resources::Get().LoadScene("Gallery"));

        const Node& root = Scene::Get().Root();
        for (const std::string page : {"Widgets", "Town"}) {
            root.Find(page)->SetActive(true);
            engine.Frame(0.1f);
            engine.Frame(0.1f);
            for (const Text* label : root.Find(page)->GetAllInChildren<Text>())
                EXPECT_TRUE(label->Fits()) << label->GetText();
            for (const Layout* layout : root.Find(page)->GetAllInChildren<Layout>())
                EXPECT_FALSE(layout->Overflows()) << layout->GetNode().Path();
            // The width is part of the name, as in "Town1024.png", so the shapes do not overwrite
            // each other.
            if (pictures)
                WriteFile(std::filesystem::path(pictures) / (page + std::to_string(width) + ".png"),
                          engine.Snapshot().EncodePng());
            // Hidden again, or it would show in the next page's picture.
            root.Find(page)->SetActive(false);
        }
    }
}

} // namespace
} // namespace engine
