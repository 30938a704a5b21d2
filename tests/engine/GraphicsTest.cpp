#include "base/Faults.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "tests/engine/CanvasFixture.h"

#include <cstdlib>
#include <set>
#include <thread>

namespace engine {
namespace {

using GraphicsTest = CanvasFixture;

/// A square picture file of one colour.
std::filesystem::path WriteEven(const TemporaryDirectory& folder, int size, std::array<std::uint8_t, 4> colour) {
    Bitmap even = Bitmap::Blank(size, size);
    for (std::size_t i = 0; i < even.Pixels.size(); i += 4)
        std::ranges::copy(colour, even.Pixels.begin() + static_cast<std::ptrdiff_t>(i));
    WriteFile(folder.Path / "even.png", even.EncodePng());
    return folder.Path / "even.png";
}

/// A square picture file, "stripes.png", of columns of red between clear ones.
void WriteStripes(const TemporaryDirectory& folder, int size) {
    Bitmap stripes = Bitmap::Blank(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; x += 2)
            std::ranges::copy(std::array<std::uint8_t, 4>{255, 0, 0, 255}, stripes.Pixels.begin() + 4 * (y * size + x));
    }
    WriteFile(folder.Path / "stripes.png", stripes.EncodePng());
}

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

TEST(RendererTest, TheNewPagesOfAFrameEachShowTheirOwnPixelsAndADamagedFileIsReported) {
    const TemporaryDirectory folder;
    const auto pageFile = [&](const std::string& name, int width, int height, std::array<std::uint8_t, 4> rgba) {
        Bitmap bitmap = Bitmap::Blank(width, height);
        for (std::size_t i = 0; i < bitmap.Pixels.size(); ++i)
            bitmap.Pixels[i] = rgba[i % 4];
        WriteFile(folder.Path / name, bitmap.EncodePng());
        return Texture::FromFile(folder.Path / name);
    };
    const auto red = pageFile("red.png", 4, 4, {255, 0, 0, 255});
    const auto blue = pageFile("blue.png", 8, 2, {0, 0, 255, 255});
    // Its header is whole, but its pixels are gone.
    WriteFile(folder.Path / "damaged.png", ReadFile(folder.Path / "red.png").value().substr(0, 33));
    const auto damaged = Texture::FromFile(folder.Path / "damaged.png");
    const auto blank = std::make_shared<Texture>(8, 8);
    blank->Write(0, 0, Bitmap{1, 1, {0, 255, 0, 255}});

    DrawList list;
    const std::shared_ptr<Texture> pages[] = {red, damaged, blue, blank};
    for (int i = 0; i < 4; ++i)
        list.AddQuad(pages[i], {}, {10.0f * i, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
    Window window({.Offscreen = true});
    const Bitmap shot = window.GetRenderer().Snapshot(list, 40, 10);

    const auto pixel = [&](int x, int y) { return std::span(shot.Pixels).subspan(4 * (y * 40 + x), 3); };
    EXPECT_THAT(pixel(5, 5), testing::ElementsAre(255, 0, 0));
    EXPECT_THAT(pixel(25, 5), testing::ElementsAre(0, 0, 255));
    EXPECT_THAT(pixel(30, 0), testing::ElementsAre(0, 255, 0));
    EXPECT_THAT(pixel(36, 6), testing::ElementsAre(0, 0, 0));
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("damaged.png")));
}

TEST(RendererTest, APageFromAFileDrawnByAGoneRendererIsReadAgainByTheNextAsIsOneGivenUp) {
    const TemporaryDirectory folder;
    WriteFile(folder.Path / "green.png", Bitmap{1, 1, {0, 255, 0, 255}}.EncodePng());
    const auto page = Texture::FromFile(folder.Path / "green.png");
    DrawList list;
    list.AddQuad(page, {}, {0, 0, 4, 4}, {0, 0, 1, 1}, Color::White());
    for (int turn = 0; turn < 2; ++turn) {
        Window window({.Offscreen = true});
        const Bitmap shot = window.GetRenderer().Snapshot(list, 4, 4);
        EXPECT_THAT(std::span(shot.Pixels).first(3), testing::ElementsAre(0, 255, 0)) << turn;
    }
    // Taken over by a renderer while the one that had it still stands, which lets go of its copy meanwhile.
    Window first({.Offscreen = true}), second({.Offscreen = true});
    for (Window* window : {&first, &second, &first}) {
        const Bitmap shot = window->GetRenderer().Snapshot(list, 4, 4);
        EXPECT_THAT(std::span(shot.Pixels).first(3), testing::ElementsAre(0, 255, 0)) << (window == &first);
    }
    page->GiveUp();
    EXPECT_EQ(page->DecodedScale(), 0);
    const Bitmap again = first.GetRenderer().Snapshot(list, 4, 4);
    EXPECT_THAT(std::span(again.Pixels).first(3), testing::ElementsAre(0, 255, 0));
    EXPECT_GT(page->DecodedScale(), 0);
}

TEST(RendererTest, APageReadAheadShowsAllOfItsRowsWhenFirstDrawnMidWayAndADamagedOneIsReported) {
    const TemporaryDirectory folder;
    // Many strips tall: red above, blue below.
    constexpr int Width = 8, Height = 1000;
    Bitmap pixels = Bitmap::Blank(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x)
            std::copy_n(y < Height / 2 ? std::array<std::uint8_t, 4>{255, 0, 0, 255}.data()
                                       : std::array<std::uint8_t, 4>{0, 0, 255, 255}.data(),
                        4, pixels.Pixels.begin() + 4 * (y * Width + x));
    }
    WriteFile(folder.Path / "tall.png", pixels.EncodePng());
    WriteFile(folder.Path / "damaged.png", ReadFile(folder.Path / "tall.png").value().substr(0, 33));
    const auto tall = Texture::FromFile(folder.Path / "tall.png");
    const auto damaged = Texture::FromFile(folder.Path / "damaged.png");
    const auto other = std::make_shared<Texture>(Bitmap{1, 1, {0, 255, 0, 255}});

    Window window({.Offscreen = true});
    Renderer& renderer = window.GetRenderer();
    renderer.Prepare(tall);
    renderer.Prepare(damaged);
    // A frame that draws neither takes only some of their strips.
    DrawList before;
    before.AddQuad(other, {}, {0, 0, 2, 2}, {0, 0, 1, 1}, Color::White());
    renderer.Snapshot(before, 2, 2);

    DrawList list;
    list.AddQuad(tall, {}, {0, 0, 2, 10}, {0, 0, 1, 1}, Color::White());
    list.AddQuad(damaged, {}, {2, 0, 2, 10}, {0, 0, 1, 1}, Color::White());
    const Bitmap shot = renderer.Snapshot(list, 4, 10);
    const auto pixel = [&](int x, int y) { return std::span(shot.Pixels).subspan(4 * (y * 4 + x), 3); };
    EXPECT_THAT(pixel(1, 0), testing::ElementsAre(255, 0, 0));
    EXPECT_THAT(pixel(1, 9), testing::ElementsAre(0, 0, 255));
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("damaged.png")));
}

TEST(RendererTest, APageReadBeforeThereIsARendererShowsAllOfItsRowsWhereReadAtTheSizeDrawnAndIsReadAfreshElse) {
    // Many strips tall, more than a renderer lets its reader keep ahead, of red columns between clear ones: shrunk to
    // half, each pixel is half red over black.
    constexpr int Width = 8, Height = 1000;
    Bitmap stripes = Bitmap::Blank(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; x += 2)
            std::ranges::copy(std::array<std::uint8_t, 4>{255, 0, 0, 255},
                              stripes.Pixels.begin() + 4 * (y * Width + x));
    }
    const TemporaryDirectory folder;
    WriteFile(folder.Path / "stripes.png", stripes.EncodePng());
    WriteFile(folder.Path / "damaged.png", ReadFile(folder.Path / "stripes.png").value().substr(0, 33));

    struct Case {
        float ReadAt, DrawnAt;
        std::array<int, 2> Reds;
    };
    for (const auto [readAt, drawnAt, reds] : {Case{0.5f, 0.5f, {128, 128}}, Case{0.5f, 1, {255, 0}}}) {
        const auto page = Texture::FromFile(folder.Path / "stripes.png");
        const auto damaged = Texture::FromFile(folder.Path / "damaged.png");
        page->DrawnAt(readAt);
        std::vector<Renderer::Ahead> ahead;
        ahead.emplace_back(page);
        ahead.emplace_back(damaged);
        Window window({.Offscreen = true});
        Renderer& renderer = window.GetRenderer();
        renderer.TakeAhead(std::move(ahead));

        DrawList list;
        list.SetDetail(drawnAt);
        list.AddQuad(page, {drawnAt, 0, 0, drawnAt, 0, 0}, {0, 0, Width, Height}, {0, 0, 1, 1}, Color::White());
        list.AddQuad(damaged, {}, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::White());
        // As the engine does: the pages brought in are prepared once the frame tells the scale it draws them at.
        renderer.Prepare(page);
        renderer.Prepare(damaged);
        const int width = ToInt(Width * drawnAt), height = ToInt(Height * drawnAt);
        const Bitmap shot = renderer.Snapshot(list, width, height);
        // The frame is y up: its top row is the picture's last.
        for (const int y : {0, height - 1}) {
            for (int x = 0; x < 2; ++x)
                EXPECT_NEAR(shot.Pixels[4 * (y * width + x)], reds[x], 2) << readAt << " " << drawnAt << " " << y;
        }
        EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("damaged.png")));
    }
}

TEST(RendererTest, APageIsDecodedAtTheSizeItsPicturesAreDrawnAndReadAgainWholeOnceDrawnLarger) {
    // Shrunk to half, each pixel of the stripes is red at half its opacity, which over black is half red; weighing the
    // colours alike would darken it to a quarter.
    constexpr int Size = 16;
    const TemporaryDirectory folder;
    WriteStripes(folder, Size);
    Window window({.Offscreen = true});
    // A picture of a texel a unit, and one baked at two a unit, which shows all of its detail at half a pixel a
    // texel: drawn at the same size, both ask for the page at half. A wash baked at a texel for eight units, drawn
    // under them, clear, eight times larger, asks for none of it, as a soft picture of a texel for two units does; a
    // picture baked at two texels for three units asks as one of a texel a unit.
    for (const float texelsPerUnit : {1.0f, 2.0f}) {
        const auto page = Texture::FromFile(folder.Path / "stripes.png");
        const float units = Size / texelsPerUnit;
        const Sprite picture{.Page = page, .Size = Vec2(units), .Trim = {0, 0, units, units}};
        const Sprite wash{.Page = page, .Size = Vec2(Size * 8), .Trim = {0, 0, Size * 8, Size * 8}};
        const Sprite soft{.Page = page, .Size = Vec2(Size * 2), .Trim = {0, 0, Size * 2, Size * 2}};
        const Sprite sparse{.Page = page, .Size = Vec2(Size * 1.5f), .Trim = {0, 0, Size * 1.5f, Size * 1.5f}};
        ASSERT_EQ(DetailPerUnit(picture), texelsPerUnit);
        ASSERT_EQ(DetailPerUnit(wash), 0);
        ASSERT_EQ(DetailPerUnit(soft), 0);
        ASSERT_EQ(DetailPerUnit(sparse), 1);
        // The frame is y up, and its picture from the top: a quad drawn at half its size fills the lower left quarter.
        const auto draw = [&](float scale) {
            DrawList list;
            list.SetDetail(scale);
            if (texelsPerUnit > 1)
                list.AddQuad(page, {8, 0, 0, 8, 0, 0}, {0, 0, Size * 8, Size * 8}, {0, 0, 1, 1},
                             Color::White().WithAlpha(0), DetailPerUnit(wash));
            const float pixelsPerUnit = scale * texelsPerUnit;
            list.AddQuad(page, {pixelsPerUnit, 0, 0, pixelsPerUnit, 0, 0}, {0, 0, units, units}, {0, 0, 1, 1},
                         Color::White(), DetailPerUnit(picture));
            return window.GetRenderer().Snapshot(list, Size, Size);
        };
        const auto red = [](const Bitmap& shot, int x) { return shot.Pixels[4 * ((Size - 2) * Size + x)]; };

        const Bitmap half = draw(0.5f);
        for (int x = 0; x < 4; ++x)
            EXPECT_NEAR(red(half, x), 128, 2) << texelsPerUnit << ", " << x;
        // The larger copy is read on a thread of its own, while the smaller one goes on being drawn.
        Bitmap whole = draw(1);
        EXPECT_NEAR(red(whole, 1), 128, 2) << texelsPerUnit;
        for (int frame = 0; frame < 200 && red(whole, 1) != 0; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            whole = draw(1);
        }
        EXPECT_EQ(red(whole, 0), 255) << texelsPerUnit;
        EXPECT_EQ(red(whole, 1), 0) << texelsPerUnit;
    }
}

TEST(RendererTest, APageDrawnBeyondItsSizeIsReadAgainWholeOnlyWhereThatIsMoreThanAFifthLarger) {
    // The stripes blur in a copy at any smaller size.
    constexpr int Size = 32;
    const TemporaryDirectory folder;
    WriteStripes(folder, Size);
    Window window({.Offscreen = true});
    // At 28 thirty-seconds the whole page is less than a fifth larger; at 26, more.
    for (const auto& [readAt, readAgain] : {std::pair{0.875f, false}, std::pair{0.8125f, true}}) {
        const auto page = Texture::FromFile(folder.Path / "stripes.png");
        const auto draw = [&](float scale) {
            DrawList list;
            list.SetDetail(scale);
            list.AddQuad(page, {scale, 0, 0, scale, 0, 0}, {0, 0, Size, Size}, {0, 0, 1, 1}, Color::White(), 1);
            return window.GetRenderer().Snapshot(list, Size, Size);
        };
        draw(readAt);
        // Twice its size: the copy that it has is drawn while a larger one is read, on a thread of its own.
        const Bitmap first = draw(2);
        Bitmap later = first;
        for (int frame = 0; frame < 50 && later.Pixels == first.Pixels; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            later = draw(2);
        }
        EXPECT_EQ(later.Pixels != first.Pixels, readAgain) << readAt;
    }
}

TEST(RendererTest, ASmallPictureDrawnLargerThanItsPageWasDecodedForHasACloseCopyAndALargeOneThePageReadAgain) {
    // Columns of red between clear ones, drawn texel for texel: sharp from a copy at the page's own size, half red from
    // one at half its size.
    constexpr int Size = 128;
    const TemporaryDirectory folder;
    WriteStripes(folder, Size);
    Window window({.Offscreen = true});
    // A picture of 8 x 8 texels is a small part of the page; one of 64 x 64 is not.
    for (const auto& [texels, pageReadAgain] : {std::pair{8, false}, std::pair{64, true}}) {
        const auto page = Texture::FromFile(folder.Path / "stripes.png");
        const auto draw = [&](float scale, int units, Rect uv) {
            DrawList list;
            list.SetDetail(scale);
            list.AddQuad(page, {scale, 0, 0, scale, 0, 0}, {0, 0, static_cast<float>(units), static_cast<float>(units)},
                         uv, Color::White(), 1);
            return window.GetRenderer().Snapshot(list, texels, texels);
        };
        draw(0.5f, Size, {0, 0, 1, 1});
        ASSERT_EQ(page->DecodedScale(), 0.5f);
        // From its 16th column and row, so that the copy starts on a red column.
        const float from = 16.0f / Size, share = static_cast<float>(texels) / Size;
        const auto red = [&](const Bitmap& shot, int x) { return shot.Pixels[4 * ((texels - 1) * texels + x)]; };
        Bitmap shot = draw(1, texels, {from, from, share, share});
        EXPECT_NEAR(red(shot, 0), 128, 2) << texels;
        for (int frame = 0; frame < 200 && red(shot, 1) != 0; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            shot = draw(1, texels, {from, from, share, share});
        }
        EXPECT_EQ(red(shot, 0), 255) << texels;
        EXPECT_EQ(red(shot, 1), 0) << texels;
        EXPECT_EQ(red(shot, texels - 2), 255) << texels;
        EXPECT_EQ(page->DecodedScale(), pageReadAgain ? 1.0f : 0.5f) << texels;
    }
}

TEST(RendererTest, APictureMadeInMemoryThatNeverChangesShowsItsPixelsWhetherKeptInBlocksOrNot) {
    // Of a size that is no multiple of a block's, red on the left and blue on the right.
    constexpr int Width = 10, Height = 6;
    Bitmap picture = Bitmap::Blank(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x)
            std::ranges::copy(std::array<std::uint8_t, 4>{x < 4 ? std::uint8_t{255} : std::uint8_t{0}, 0,
                                                          x < 4 ? std::uint8_t{0} : std::uint8_t{255}, 255},
                              picture.Pixels.begin() + 4 * (y * Width + x));
    }
    Window window({.Offscreen = true});
    for (const bool unchanging : {true, false}) {
        const auto page = std::make_shared<Texture>(picture);
        page->Unchanging = unchanging;
        DrawList list;
        list.AddQuad(page, {}, {0, 0, Width, Height}, {0, 0, 1, 1}, Color::White());
        const Bitmap shot = window.GetRenderer().Snapshot(list, Width, Height);
        const auto pixel = [&](int x, int y) { return std::span(shot.Pixels).subspan(4 * (y * Width + x), 3); };
        for (const int y : {0, Height - 1}) {
            EXPECT_THAT(pixel(1, y), testing::ElementsAre(255, 0, 0)) << unchanging;
            EXPECT_THAT(pixel(Width - 1, y), testing::ElementsAre(0, 0, 255)) << unchanging;
        }
    }
}

TEST(RendererTest, APageWithSmallerCopiesDrawnSmallShowsItsColourInBlocksAndInTexels) {
    // The smaller copies come with the page's rows, in blocks or at four bytes a texel. Drawn at a quarter of a page
    // decoded whole, either shows the copy at a quarter.
    constexpr int Size = 32;
    constexpr std::array<std::uint8_t, 4> Colour{200, 100, 50, 255};
    const TemporaryDirectory folder;
    const auto file = WriteEven(folder, Size, Colour);
    Window window({.Offscreen = true});
    for (const bool wide : {false, true}) {
        const auto page = Texture::FromFile(file);
        page->Mipmaps = true;
        page->Wide = wide;
        DrawList whole;
        whole.AddQuad(page, {}, {0, 0, Size, Size}, {0, 0, 1, 1}, Color::White());
        window.GetRenderer().Snapshot(whole, Size, Size);
        DrawList small;
        small.AddQuad(page, {0.25f, 0, 0, 0.25f, 0, 0}, {0, 0, Size, Size}, {0, 0, 1, 1}, Color::White());
        const Bitmap shot = window.GetRenderer().Snapshot(small, Size, Size);
        // The quad fills the lower left 8 x 8.
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(shot.Pixels[4 * ((Size - 4) * Size + 4) + channel], Colour[channel], 4) << wide << channel;
    }
}

TEST(RendererTest, APageShrunkByAFractionKeepsAnEvenColourEvenWhereItsPixelsAreSharedOut) {
    // At three quarters, every third pixel of the picture is shared between two of the page, across and down: a share
    // given twice or lost shows as a lighter or darker line there.
    constexpr int Size = 16;
    constexpr std::array<std::uint8_t, 4> Colour{200, 100, 50, 128};
    const TemporaryDirectory folder;
    const auto page = Texture::FromFile(WriteEven(folder, Size, Colour));
    Window window({.Offscreen = true});
    constexpr float Scale = 0.75f;
    DrawList list;
    list.SetDetail(Scale);
    list.AddQuad(page, {Scale, 0, 0, Scale, 0, 0}, {0, 0, Size, Size}, {0, 0, 1, 1}, Color::White());
    const Bitmap shot = window.GetRenderer().Snapshot(list, Size, Size);
    // Over black, half opaque: each channel at half its value. The quad fills the lower left 12 x 12.
    for (int y = Size - 11; y < Size - 1; ++y) {
        for (int x = 1; x < 11; ++x) {
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(shot.Pixels[4 * (y * Size + x) + channel], Colour[channel] * Colour[3] / 255.0, 2)
                    << x << ", " << y << ", " << channel;
        }
    }
}

TEST(RendererTest, APictureOfOneColourStretchedStaysThatColourToItsEdgesAndAsksNothingOfItsPage) {
    // Two texels of red among clear ones, stretched over the frame: drawn from its texels, its edges fade into the
    // clear ones around it. Marked as one colour, it is drawn from its middle, and it shows no detail to ask for.
    constexpr int Size = 16;
    Bitmap picture = Bitmap::Blank(Size, Size);
    for (const int y : {7, 8}) {
        for (const int x : {7, 8})
            std::ranges::copy(std::array<std::uint8_t, 4>{255, 0, 0, 255}, picture.Pixels.begin() + 4 * (y * Size + x));
    }
    const TemporaryDirectory folder;
    WriteFile(folder.Path / "page.png", picture.EncodePng());
    Window window({.Offscreen = true});
    for (const bool flat : {false, true}) {
        auto page = Texture::FromFile(folder.Path / "page.png");
        const std::string entry =
            R"("page":"page.png","rect":[7,7,2,2],"size":[2,2],"trim":[0,0,2,2],"pivot":[0.5,0.5])";
        const SpriteAtlas atlas("Test", "{\"red\":{" + entry + (flat ? R"(,"flat":true)" : "") + "}}",
                                [&](const std::string&) { return page; });
        const Sprite& red = *atlas.GetSprite("red");
        EXPECT_EQ(DetailPerUnit(red) == 0, flat);
        DrawList list;
        list.AddQuad(page, {Size / 2.0f, 0, 0, Size / 2.0f, 0, 0}, red.Trim, red.Uv, Color::White(),
                     DetailPerUnit(red));
        const Bitmap shot = window.GetRenderer().Snapshot(list, Size, Size);
        for (const int at : {0, Size - 1}) {
            const std::uint8_t* pixel = &shot.Pixels[4 * (at * Size + at)];
            EXPECT_EQ(pixel[0] == 255 && pixel[1] == 0, flat) << at << ": " << int{pixel[0]};
        }
    }
}

TEST(RendererTest, APictureAsLargeAsTheFrameShowsItsOwnPixelsUprightOrMirrored) {
    // A page of the title's size, its quarters red, green, blue and white from the top left, cropped as the backdrop
    // is.
    constexpr int Width = 1922, Height = 1669, Shown = 1080;
    Bitmap pixels = Bitmap::Blank(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const int quarter = (y < Shown / 2 ? 0 : 2) + (x < Width / 2 ? 0 : 1);
            const std::uint8_t rgba[4][4] = {
                {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
            std::copy_n(rgba[quarter], 4, pixels.Pixels.begin() + 4 * (y * Width + x));
        }
    }
    const auto page = std::make_shared<Texture>(std::move(pixels));
    const Rect uv{1.0f / Width, 1.0f / Height, 1920.0f / Width, (Shown - 1.0f) / Height};
    Window window({.Offscreen = true});
    for (const bool mirrored : {false, true}) {
        DrawList list;
        const Affine toScreen = mirrored ? Affine{.A = -1, .X = 1600} : Affine{};
        list.AddQuad(page, toScreen, {0, 0, 1600, 900}, uv, Color::White());
        // Drawn again in part, with the backdrop under what moved.
        DrawList moved = list;
        moved.AddQuad(nullptr, {}, {700, 400, 10, 10}, {0, 0, 1, 1}, Color::Black());
        for (const DrawList* frame : {&list, &moved}) {
            const Bitmap shot = window.GetRenderer().Snapshot(*frame, 1600, 900);
            const auto pixel = [&](int x, int y) { return std::span(shot.Pixels).subspan(4 * (y * 1600 + x), 3); };
            const std::uint8_t left = mirrored ? 0 : 255, right = mirrored ? 255 : 0;
            EXPECT_THAT(pixel(100, 100), testing::ElementsAre(left, right, 0)) << mirrored;
            EXPECT_THAT(pixel(1500, 100), testing::ElementsAre(right, left, 0)) << mirrored;
            EXPECT_THAT(pixel(100, 800), testing::ElementsAre(mirrored ? 255 : 0, mirrored ? 255 : 0, 255)) << mirrored;
            EXPECT_THAT(pixel(1500, 800), testing::ElementsAre(left, left, 255)) << mirrored;
        }
    }
}

TEST(RendererTest, AFrameDrawnAgainWhereItChangedLooksAsIfDrawnWhole) {
    // Each frame drawn whole takes a twin of the page, since what is written to a texture goes to one renderer.
    const Bitmap pixels{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    const Bitmap written{1, 1, {0, 255, 0, 255}};
    const auto page = std::make_shared<Texture>(pixels);
    const auto enginesPage = std::make_shared<Texture>(pixels);
    bool pageWritten = false;
    struct Quad {
        Rect Place;
        Color Tint = Color::White();
        std::optional<Rect> Clip;
    };
    const auto quad = [](float x, float y, Color tint = Color::White()) { return Quad{{x, y, 12, 12}, tint}; };
    const std::vector<Quad> still{quad(10, 10), quad(300, 150), quad(20, 14)};
    struct Frame {
        std::string What;
        std::vector<Quad> Quads;
        Color Background = Color::Black();
        bool WritePage = false;
        /// As a camera's: the quads in world units.
        Affine Projection;
    };
    const auto with = [&](std::vector<Quad> more) {
        std::vector<Quad> quads = still;
        quads.insert(quads.end(), more.begin(), more.end());
        return quads;
    };
    // More apart than the frame is drawn in parts, which are then taken in tiles.
    const auto scattered = [&](float shift) {
        std::vector<Quad> quads;
        quads.reserve(30);
        for (int i = 0; i < 30; ++i) {
            const auto [row, column] = std::div(i, 6);
            quads.push_back(quad(5 + 50.0f * static_cast<float>(column) + shift, 5 + 35.0f * static_cast<float>(row)));
        }
        return with(quads);
    };
    const Color seeThrough{1, 1, 1, 0.5f};
    const Frame frames[] = {
        {"the first", with({quad(100, 60), quad(230, 40)})},
        {"the same again", with({quad(100, 60), quad(230, 40)})},
        {"one moved", with({quad(164, 101), quad(230, 40)})},
        {"two moved far apart, one under a still one", with({quad(16, 12), quad(200, 120)})},
        {"one tinted", with({quad(16, 12), quad(200, 120, Color{0, 1, 0, 0.5f})})},
        {"one gone", with({quad(16, 12)})},
        {"one clipped", with({Quad{{150, 50, 30, 30}, Color::White(), Rect{150, 50, 10, 30}}})},
        {"its page written over", still, Color::Black(), true},
        {"another background", still, Color{0.2f, 0.3f, 0.4f}},
        {"the camera moved", still, Color::Black(), false, {1, 0, 0, 1, 37, -12}},
        {"the camera came closer", still, Color::Black(), false, {1.5f, 0, 0, 1.5f, 37, -12}},
        {"one moved under it", with({quad(40, 30)}), Color::Black(), false, {1.5f, 0, 0, 1.5f, 37, -12}},
        {"one more under it", with({quad(40, 30), quad(90, 70)}), Color::Black(), false, {1.5f, 0, 0, 1.5f, 37, -12}},
        {"the camera gone", with({quad(40, 30)})},
        {"two that see through set down", with({quad(40, 30), quad(100, 100, seeThrough), quad(85, 111, seeThrough)})},
        // The parts of the second overlap neither of the first, but what the first's join into does.
        {"both moved", with({quad(40, 30), quad(106, 106, seeThrough), quad(95, 121, seeThrough)})},
        {"many set down apart", scattered(0)},
        {"many moved a little", scattered(1)},
    };

    Window window({.Offscreen = true});
    // The engine's frames are made in two lists by turns, and its renderer compares each with the one before it.
    Window engines({.Width = 320, .Height = 180, .Offscreen = true});
    DrawList staying[2];
    std::size_t next = 0;
    // Pictured at the size at which it draws, so that taking the picture does not draw the frame whole again.
    const int width = base::ToInt(engines.GetRenderer().OutputSize().x),
              height = base::ToInt(engines.GetRenderer().OutputSize().y);
    for (const Frame& frame : frames) {
        if (frame.WritePage) {
            page->Write(0, 0, written);
            enginesPage->Write(0, 0, written);
        }
        pageWritten |= frame.WritePage;
        const auto twin = std::make_shared<Texture>(pixels);
        if (pageWritten)
            twin->Write(0, 0, written);
        const std::shared_ptr<Texture> pages[] = {page, twin, enginesPage};
        DrawList lists[3];
        for (int i = 0; i < 3; ++i) {
            lists[i].Background = frame.Background;
            lists[i].SetProjection(frame.Projection);
            for (const Quad& each : frame.Quads) {
                lists[i].SetClip(each.Clip);
                lists[i].AddQuad(pages[i], {}, each.Place, {0, 0, 1, 1}, each.Tint);
            }
        }
        DrawList& stays = staying[next++ % 2];
        stays = lists[2];
        engines.GetRenderer().Draw(stays, true);
        const Bitmap drawnFromStaying = engines.GetRenderer().Snapshot(stays, width, height);
        const Bitmap drawn = window.GetRenderer().Snapshot(lists[0], width, height);
        Window whole({.Offscreen = true});
        const Bitmap expected = whole.GetRenderer().Snapshot(lists[1], width, height);
        EXPECT_TRUE(drawnFromStaying.Pixels == expected.Pixels) << frame.What;
        EXPECT_TRUE(drawn.Pixels == expected.Pixels) << frame.What;
    }
}

TEST(DrawListTest, ChangesAreWhereTrianglesMovedOrBatchesDifferAndNoneInTheSameFrame) {
    const auto page = std::make_shared<Texture>(4, 4);
    const auto listOf = [&](std::vector<Rect> places) {
        DrawList list;
        for (const Rect& place : places)
            list.AddQuad(page, {}, place, {0, 0, 1, 1}, Color::White());
        return list;
    };
    const auto changes = [](const DrawList& before, const DrawList& after) {
        std::vector<Rect> changed{{1, 2, 3, 4}};
        FindChanges(before.Batches(), after.Batches(), changed);
        return changed;
    };
    const DrawList first = listOf({{0, 0, 10, 10}, {50, 50, 10, 10}});
    EXPECT_THAT(changes(first, listOf({{0, 0, 10, 10}, {50, 50, 10, 10}})), testing::IsEmpty());

    const auto moved = changes(first, listOf({{0, 0, 10, 10}, {52, 50, 10, 10}}));
    ASSERT_THAT(moved, testing::Not(testing::IsEmpty()));
    Rect all = moved[0];
    for (const Rect& part : moved)
        all = all.Union(part);
    EXPECT_EQ(all, (Rect{50, 50, 12, 10}));

    const auto gone = changes(first, listOf({{0, 0, 10, 10}}));
    EXPECT_THAT(gone, testing::Contains(Rect{0, 0, 60, 60}));

    // The same triangles through another projection, as when the camera moved: all of the batch, before and after.
    DrawList panned;
    panned.SetProjection({1, 0, 0, 1, 5, 0});
    for (const Rect& place : {Rect{0, 0, 10, 10}, Rect{50, 50, 10, 10}})
        panned.AddQuad(page, {}, place, {0, 0, 1, 1}, Color::White());
    EXPECT_THAT(changes(first, panned), testing::UnorderedElementsAre(Rect{0, 0, 60, 60}, Rect{5, 0, 60, 60}));
    // Where a batch that changed all over covers more than four fifths of the frame, the frame changed all over.
    for (const auto& [frame, expected] :
         {std::pair{Rect{0, 0, 64, 64}, std::vector<Rect>{{0, 0, 64, 64}}},
          std::pair{Rect{0, 0, 200, 200}, std::vector<Rect>{{0, 0, 60, 60}, {5, 0, 60, 60}}}}) {
        std::vector<Rect> changed;
        FindChanges(first.Batches(), panned.Batches(), changed, SIZE_MAX, frame);
        EXPECT_THAT(changed, testing::UnorderedElementsAreArray(expected)) << frame.Width;
    }

    // Where all moved, it stops soon after as many parts as it was asked for: two for each of four triangles otherwise.
    std::vector<Rect> most;
    FindChanges(first.Batches(), listOf({{3, 0, 10, 10}, {52, 50, 10, 10}}).Batches(), most, 3);
    EXPECT_THAT(most.size(), testing::AllOf(testing::Ge(3u), testing::Lt(8u)));
}

TEST(DrawListTest, GoingBackToAMarkForgetsWhatWasAddedSinceEvenToABatchFurtherBack) {
    const auto land = std::make_shared<Texture>(4, 4), sea = std::make_shared<Texture>(4, 4);
    const auto add = [](DrawList& list, const std::shared_ptr<Texture>& page, Rect place) {
        list.AddQuad(page, {}, place, {0, 0, 1, 1}, Color::White());
    };
    const auto shape = [](const DrawList& list) {
        std::vector<std::tuple<Texture*, std::size_t, std::size_t, Rect>> batches;
        for (const DrawList::Batch& batch : list.Batches())
            batches.emplace_back(batch.Page.get(), batch.Vertices.size(), batch.Indices.size(), batch.Bounds);
        return batches;
    };
    DrawList list;
    add(list, land, {0, 0, 10, 10});
    add(list, sea, {50, 0, 10, 10});
    const auto before = shape(list);
    const DrawList::Mark mark = list.Here();
    // Overlapping nothing of the sea, this joins the land's batch behind it; then the sea's, and a batch of its own.
    add(list, land, {0, 50, 10, 10});
    add(list, sea, {50, 50, 10, 10});
    add(list, land, {55, 5, 10, 10});
    ASSERT_EQ(list.Batches().size(), 3u);
    list.Rewind(mark);
    EXPECT_EQ(shape(list), before);

    add(list, land, {0, 50, 10, 10});
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[0].Vertices.size(), 8u);
    EXPECT_EQ(list.Batches()[0].Indices.back(), 7);
    list.Rewind({});
    EXPECT_TRUE(list.Batches().empty());
}

TEST(DrawListTest, AWrittenPageChangesOnlyWhereItsTrianglesReadWhatWasWrittenOrTheTexelBeside) {
    // A page of 100 x 100 texels; the quads read its columns 0 to 9, 50 to 59 and 11 to 20.
    const auto page = std::make_shared<Texture>(100, 100), other = std::make_shared<Texture>(100, 100);
    DrawList list;
    list.AddQuad(page, {}, {0, 0, 10, 10}, {0, 0, 0.1f, 0.1f}, Color::White());
    list.AddQuad(page, {}, {200, 0, 10, 10}, {0.5f, 0, 0.1f, 0.1f}, Color::White());
    list.AddQuad(other, {}, {400, 0, 10, 10}, {0, 0, 0.1f, 0.1f}, Color::White());
    list.AddQuad(page, {}, {600, 0, 10, 10}, {0.11f, 0, 0.1f, 0.1f}, Color::White());
    const auto placesOf = [](const std::vector<Rect>& changed) {
        std::set<float> places;
        for (const Rect& part : changed)
            places.insert(part.X);
        return places;
    };
    const std::pair<Rect, std::set<float>> cases[] = {
        {{2, 2, 3, 3}, {0}},
        {{10, 0, 1, 1}, {0, 600}},
        {{80, 80, 10, 10}, {}},
    };
    for (const auto& [written, readers] : cases) {
        std::vector<Rect> changed;
        FindReaders(list.Batches(), *page, std::span(&written, 1), changed);
        EXPECT_EQ(placesOf(changed), readers) << written.X;
    }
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

TEST_F(GraphicsTest, AnOpaquePictureOverTheWholeScreenLeavesOutWhatItHides) {
    const std::pair<std::string, bool> cases[] = {
        {R"(anchor="fill" opaque="true")", true},
        {R"(anchor="fill")", false},
        {R"(anchor="fill" opaque="true" scale="0.9")", false},
        {R"(anchor="fill" opaque="true" rotation="3")", false},
        {R"(anchor="fill" opaque="true" color="ink/0.5")", false},
        {R"(size="600" opaque="true")", false},
        {R"(anchor="fill" opaque="true" fillAmount="0.5")", false},
    };
    for (const auto& [attributes, hides] : cases) {
        Show(R"(<Node anchor="fill"><Image color="coral" size="100"/><Image color="ink" )" + attributes +
             R"(/><Image color="sand" size="50"/></Node>)");
        std::size_t quads = 0;
        for (const DrawList::Batch& batch : Host.Drawn().Batches())
            quads += batch.Indices.size() / 6;
        EXPECT_EQ(quads, hides ? 2u : 3u) << attributes;
    }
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
