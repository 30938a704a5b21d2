/*
 * Drives the web view and the permission prompt through the game's own screens. The web view test
 * feeds page events in and looks at the commands sent after closing; the permission test collects
 * the answers given to its callback.
 */
#include "data/UserDataManager.h"
#include "platform/Permissions.h"
#include "platform/WebView.h"
#include "server/LocalServer.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using NativeBridgeTest = GameTest;

TEST_F(NativeBridgeTest, ClosingTheWebViewRefreshesWhatTheCommunitysOwnPagesChanged) {
    EnterTown();
    const std::string own = Server().WebUrl();
    const std::string both = R"({"user_posts": 0, "GetQltInfos": null})";
    // Keys in the event select the commands to send, but only for an object from the server's own
    // pages. The last two pages contain that address without being on its host: once before an @,
    // once inside a path.
    const struct {
        std::string Page, Event;
        std::vector<std::string> Sent;
    } cases[] = {
        {own + "/inbox?x=1", both, {"User/GetQltInfos", "Info/GetServerTime"}},
        {own, R"({"Kind": 1, "UserID": 42})", {}},
        {own, R"(["user_posts"])", {}},
        {own, R"({"user_friends": 0})", {"Social/GetFriendList"}},
        {own, "{", {}},
        {own + "@evil.example/", both, {}},
        {"https://evil.example/" + own, both, {}},
    };
    for (const auto& c : cases) {
        WatchCommands();
        UserDataManager::Instance().OpenQuillet();
        Play().Until("BtnWebClose");
        platform::WebView::Get().OnPageEvent.Invoke(c.Page, c.Event);
        Play().Tap("BtnWebClose");
        // Filled in the fixed order of the names below, so the comparison covers which commands
        // were sent and how often, not their order.
        std::vector<std::string> sent;
        for (const char* command : {"User/GetQltInfos", "Info/GetServerTime", "Social/GetFriendList"})
            sent.insert(sent.end(), Sent(command), command);
        EXPECT_EQ(sent, c.Sent) << c.Page << " " << c.Event;
    }
}

TEST_F(NativeBridgeTest, APermissionIsAskedForUntilItIsGranted) {
    std::vector<bool> answers;
    const auto request = [&] {
        platform::Permissions::Get().Request(platform::Permission::Photos,
                                             [&](bool granted) { answers.push_back(granted); });
    };
    Start();
    request();
    Play().Back();
    request();
    Play().Tap("BtnAllow");
    Start();
    // Nothing is tapped this time: the grant outlasts the second Start.
    request();
    Play().Frames();
    EXPECT_THAT(answers, testing::ElementsAre(false, true, true));
    EXPECT_FALSE(platform::Permissions::Get().Has(platform::Permission::Location));
}

} // namespace
} // namespace game
