/*
 * Checks how URLData builds addresses from the build kind, the language and the server's
 * templates, and how a ServerData record is read into a chat host, a port and a maintenance state.
 */
#include "net/URLData.h"
#include "net/NetProtocol.h"
#include "tests/support/ClientFixture.h"

namespace game {
namespace {

using Addresses = ClientFixture;

TEST_F(Addresses, FollowTheChannelTheLanguageAndTheServersFormats) {
    URLData::ProductVersion = false;
    EXPECT_EQ(URLData::GetUrl(NetProtocol::GetServerList), "http://127.0.0.1:1/dev");
    EXPECT_EQ(URLData::ServerName(), "DevServer");
    EXPECT_EQ(URLData::GetGameVersionText(), "Ver 1.0.36a Dev");

    // Traditional Chinese has no page of its own here and falls back to the English one.
    for (const auto& [language, page] : {std::pair{LanguageCode::ko, "/GetAgree1.php"},
                                         {LanguageCode::ja, "/GetAgree_JA1.html"},
                                         {LanguageCode::zh_tw, "/GetAgree_En1.html"}}) {
        Main::Instance().LanguageCode = language;
        EXPECT_THAT(URLData::getTermLinkURL(), testing::EndsWith(page));
    }

    // Just {0} is a placeholder. A general formatter would turn {{x}} into {x} and look for an
    // argument 1.
    URLData::ThumbnailUrl = "http://cdn/{{x}}/{1}/{0}.png";
    EXPECT_EQ(URLData::GetThumbnailUrl(7), "http://cdn/{{x}}/{1}/7.png");
}

TEST_F(Addresses, TheServerRecordSplitsItsChatAddress) {
    // Without a colon there is neither host nor port; a port that is not a number reads as 0, and
    // parts after the second are ignored.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"chat.test:9000", "chat.test", 9000}, {"a:1:2", "a", 1}, {"no-port", "", 0}, {"a:b", "a", 0}, {"", "", 0}};
    for (const auto& [address, host, port] : cases) {
        // The all-zero date counts as a check already over, while the one in 2999 is still to
        // come.
        const ServerData server(Json::Map({{"ChtSvIp", address}, {"SvChkTm", "0000-00-00 00:00:00"}}));
        EXPECT_EQ(std::tie(server.ChatServerIp, server.ChatServerPort), std::tuple(host, port));
        EXPECT_TRUE(server.ServerCheckComplete());
    }
    EXPECT_FALSE(ServerData(Json::Map({{"SvChkTm", "2999-01-01 00:00:00"}})).ServerCheckComplete());
}

} // namespace
} // namespace game
