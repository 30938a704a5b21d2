/*
 * Runs the texture manager against a scripted web server and a temporary cache folder. A request
 * is queued with Ask, and AwaitAnswers then pumps the HTTP client and the frames until the
 * callbacks have come. The tests count web requests to tell a cached picture from a downloaded
 * one, and look into the cache folder to see what was kept.
 */
#include "core/TextureManager.h"
#include "core/Settings.h"
#include "core/Util.h"
#include "engine/http/Http.h"
#include "tests/core/CoreTest.h"
#include "tests/support/Eventually.h"
#include "tests/support/ScriptedWebServer.h"

namespace game {
namespace {

// Order matters among the members: Picture is built from the address of Web, which must therefore
// be declared first.
struct TextureManagerTest : CoreTest {
    TextureManagerTest() { Chosen.DataDirectory = Folder.Path; }

    void Ask(int version, const std::string& url) {
        TextureManager::Instance().GetTexture(version, url, [this](const std::string& answered, SpritePtr sprite) {
            EXPECT_EQ(sprite->Size, Vec2(3, 2));
            Answers.push_back(answered);
        });
    }

    // The count is the total since the test began, not the number of new answers. More answers
    // than expected fail as well.
    void AwaitAnswers(std::size_t count) {
        EXPECT_TRUE(Eventually([&] { return Answers.size() >= count; },
                               [this] {
                                   Client.Update();
                                   Frame(0.001f);
                               }));
        ASSERT_EQ(Answers.size(), count);
    }

    std::filesystem::path CacheFile(int version, const std::string& url) const {
        return Folder.Path / "ResData/Texture" / (std::to_string(version) + Util::GetBase64String(url));
    }

    // Six pixels of four bytes each make the 24 bytes.
    const std::string Png = Bitmap{3, 2, std::vector<std::uint8_t>(24, 200)}.EncodePng();
    const TemporaryDirectory Folder;
    Settings Chosen;
    ScriptedWebServer Web;
    const std::string Picture = Web.Url + "/picture";
    Http Client;
    std::vector<std::string> Answers;
};

TEST_F(TextureManagerTest, DownloadsOnceForEachVersionAndAgainWhenTheFileIsDamaged) {
    for (int answer = 0; answer < 3; ++answer)
        Web.Answer(Png);
    for (const int version : {3, 3, 4})
        Ask(version, Picture);
    AwaitAnswers(3);
    // The second request for version 3 is met without the server, so three answers need two
    // downloads.
    EXPECT_EQ(Web.Requests().size(), 2u);

    // Cut in its header or in its pixels, or with a byte of its pixels changed.
    std::string changed = Png;
    // Flipping one bit keeps the length, so only a check of the content can notice it.
    changed[changed.size() / 2] ^= 0x10;
    const std::string damaged[] = {Png.substr(0, 20), Png.substr(0, Png.size() - 20), changed};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        Web.Answer(Png);
        WriteFile(CacheFile(3, Picture), damaged[i]);
        Ask(3, Picture);
        // Three answers and two requests came before, so round 0 ends at four and three, round 2
        // at six and five.
        AwaitAnswers(4 + i);
        EXPECT_EQ(Web.Requests().size(), 3 + i) << i;
        EXPECT_EQ(ReadFile(CacheFile(3, Picture)), Png) << i;
    }
}

TEST_F(TextureManagerTest, AFailureIsNotAnsweredOrCachedAndTheQueueGoesOn) {
    WriteFile(Folder.Path / "private.png", Png);
    Web.Answer("", 404);
    Web.Answer("<p>");
    Web.Answer(Png);
    // The file address never reaches the server, so only two failing answers are scripted and the
    // third one is left for the good picture.
    const std::string failing[] = {Web.Url + "/missing", Web.Url + "/page",
                                   "file://" + (Folder.Path / "private.png").string()};
    for (const std::string& url : failing)
        Ask(1, url);
    // Asked last, so its answer shows that the queue got past the failures.
    Ask(1, Picture);
    AwaitAnswers(1);

    EXPECT_THAT(Answers, ElementsAre(Picture));
    EXPECT_EQ(Logged.Take().size(), std::size(failing));
    for (const std::string& url : failing)
        EXPECT_FALSE(exists(CacheFile(1, url))) << url;
}

TEST_F(TextureManagerTest, APictureIsShownEvenIfItCannotBeCached) {
    // A plain file named ResData keeps the cache folder from being created, so saving fails while
    // the download succeeds.
    WriteFile(Folder.Path / "ResData", "a file in the folder's place");
    Web.Answer(Png);
    Ask(1, Picture);
    AwaitAnswers(1);
    EXPECT_THAT(Logged.Take(), ElementsAre(HasSubstr("FileSave Exception ")));
}

} // namespace
} // namespace game
