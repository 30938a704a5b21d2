#include "core/TextureManager.h"
#include "core/Settings.h"
#include "core/Util.h"
#include "engine/http/Http.h"
#include "tests/core/CoreTest.h"

#include <httplib.h>

#include <thread>

namespace game {
namespace {

struct TextureManagerTest : CoreTest {
    TextureManagerTest() {
        Chosen.DataDirectory = Folder.Path;
        Server.Get("/picture", [this](const auto&, httplib::Response& response) {
            ++Downloads;
            response.set_content(Png, "image/png");
        });
        Server.Get("/page", [](const auto&, httplib::Response& response) { response.set_content("<p>", "text/html"); });
        Server.set_keep_alive_max_count(1);
        Host = Format("http://127.0.0.1:{0}", Server.bind_to_any_port("127.0.0.1"));
        Listener = std::jthread([this] { Server.listen_after_bind(); });
        while (!Server.is_running())
            std::this_thread::yield();
    }
    ~TextureManagerTest() override { Server.stop(); }

    void Ask(int version, const std::string& url) {
        TextureManager::Instance().GetTexture(version, url, [this](const std::string& answered, SpritePtr sprite) {
            EXPECT_EQ(sprite->Size, Vec2(3, 2));
            Answers.push_back(answered);
        });
    }

    void AwaitAnswers(std::size_t count) {
        for (int frame = 0; frame < 5000 && Answers.size() < count; ++frame) {
            Client.Update();
            Frame(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(Answers.size(), count);
    }

    std::filesystem::path CacheFile(int version, const std::string& url) const {
        return Folder.Path / "ResData/Texture" / (std::to_string(version) + Util::GetBase64String(url));
    }

    const std::string Png = Bitmap{3, 2, std::vector<std::uint8_t>(24, 200)}.EncodePng();
    const TemporaryDirectory Folder;
    Settings Chosen;
    std::atomic<int> Downloads = 0;
    httplib::Server Server;
    std::jthread Listener;
    std::string Host;
    Http Client;
    std::vector<std::string> Answers;
};

TEST_F(TextureManagerTest, DownloadsOnceForEachVersionAndAgainWhenTheFileIsDamaged) {
    const std::string url = Host + "/picture";
    for (const int version : {3, 3, 4})
        Ask(version, url);
    AwaitAnswers(3);
    EXPECT_EQ(Downloads, 2);

    WriteFile(CacheFile(3, url), Png.substr(0, 20));
    Ask(3, url);
    AwaitAnswers(4);
    EXPECT_EQ(ReadFile(CacheFile(3, url)), Png);
}

TEST_F(TextureManagerTest, AFailureIsNotAnsweredOrCachedAndTheQueueGoesOn) {
    WriteFile(Folder.Path / "private.png", Png);
    const std::string failing[] = {Host + "/missing", Host + "/page",
                                   "file://" + (Folder.Path / "private.png").string()};
    for (const std::string& url : failing)
        Ask(1, url);
    Ask(1, Host + "/picture");
    AwaitAnswers(1);

    EXPECT_THAT(Answers, ElementsAre(Host + "/picture"));
    EXPECT_EQ(Logged.Take().size(), std::size(failing));
    for (const std::string& url : failing)
        EXPECT_FALSE(exists(CacheFile(1, url))) << url;
}

TEST_F(TextureManagerTest, APictureIsShownEvenIfItCannotBeCached) {
    WriteFile(Folder.Path / "ResData", "a file in the folder's place");
    Ask(1, Host + "/picture");
    AwaitAnswers(1);
    EXPECT_THAT(Logged.Take(), ElementsAre(HasSubstr("FileSave Exception ")));
}

} // namespace
} // namespace game
