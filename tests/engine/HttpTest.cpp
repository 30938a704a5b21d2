/*
 * Runs the HTTP client against a scripted web server and checks forms, redirects, failures,
 * time-outs and cancelling. Answers are queued on the server before the requests that use them,
 * and a request moves on while the test calls the client's Update or WaitUntil. Tests that just
 * need an outcome poll through Fetch, while those about timing drive the client and the engine's
 * clock by hand.
 */
#include "engine/http/Http.h"

#include "engine/host/OutsideWait.h"
#include "engine/scene/Time.h"
#include "tests/support/Eventually.h"
#include "tests/support/ScriptedWebServer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_literals;

class HttpTest : public testing::Test {
protected:
    // Pumps Update through the polling condition, since nothing else drives the client here. A
    // request that never ends fails the expectation but is still returned, so the caller's checks
    // run on it unfinished.
    std::shared_ptr<HttpRequest> Fetch(const HttpOptions& options) {
        auto request = Client.Send(options);
        EXPECT_TRUE(Eventually(request->Finished().IsOver, [this] { Client.Update(); }));
        return request;
    }

    // Declared before the client, so it is destroyed after it.
    ScriptedWebServer Server;
    Http Client;
};

TEST_F(HttpTest, FormsArriveIntact) {
    const std::string awkward = R"({"a":"b&c=d+e %20 é"})";
    // The s suffix keeps the zero byte; as a plain literal the string would end after PNG. The
    // line break and dashes resemble the start of a multipart boundary.
    const std::string picture = "\x89PNG\0\r\n--"s;
    Server.Answer("");
    Server.Answer("");
    Fetch({Server.Url, HttpForm{{{"Params", awkward}, {"More", "1"}}}});
    // With a file in the form, the text field is read back as a part of the body too, not as a
    // parameter.
    Fetch({Server.Url, HttpForm{{{"Params", awkward}}, {{"upload", picture, "me.png", "image/png"}}}});

    const auto requests = Server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].get_param_value("Params"), awkward);
    EXPECT_EQ(requests[0].get_param_value("More"), "1");
    EXPECT_EQ(requests[1].get_file_value("Params").content, awkward);
    EXPECT_THAT(requests[1].get_file_value("upload"), testing::FieldsAre("upload", picture, "me.png", "image/png"));
}

TEST_F(HttpTest, ARequestMovesOnWhileTheFrameWaitsForItsTime) {
    Server.Answer("here");
    const auto request = Client.Send({Server.Url});
    // The answer must arrive during this wait, because a single Update follows instead of polling.
    Client.WaitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(300));
    Client.Update();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Body, "here");
}

TEST_F(HttpTest, FollowsARedirectToALargeBodyAndBypassesTheProxyForLoopback) {
    // Nothing is expected to listen on port 1, so a request sent through this proxy would fail to
    // connect.
    setenv("all_proxy", "http://127.0.0.1:1", 1);
    const std::string body(3'000'000, '\0');
    Server.Answer("moved", 302, "/there");
    Server.Answer(body);
    const auto request = Fetch({Server.Url});
    unsetenv("all_proxy");
    EXPECT_EQ(request->Error, "");
    // Compared as a bool, so a mismatch does not print three million bytes.
    EXPECT_TRUE(request->Body == body);
}

TEST_F(HttpTest, ErrorStatusesDeadHostsAndOtherProtocolsFail) {
    Server.Answer("gone", 404);
    Server.Answer("", 302, "ftp://127.0.0.1:1/file");
    // The first two cases use up the 404 and the redirect in that order; the other three never
    // reach the server.
    const std::pair<std::string, std::string> cases[] = {
        {Server.Url, "404"},
        {Server.Url, "Protocol \"ftp\""},
        {"file:///etc/passwd", "Protocol \"file\""},
        {"http://127.0.0.1:1", "connect"},
        {"", "URL"},
    };
    for (const auto& [url, error] : cases)
        EXPECT_THAT(Fetch({url})->Error, testing::HasSubstr(error)) << url;
}

TEST_F(HttpTest, AnUnansweredRequestEndsByTimeOutOrCancel) {
    const auto timed = Client.Send({.Url = Server.Url, .TimeoutSeconds = 5});
    const auto cancelled = Client.Send({Server.Url});
    auto dropped = Client.Send({Server.Url});

    // The clock is moved by hand: 4.9 seconds is short of the limit of 5, and 5.1 is past it.
    Time::UnscaledNow += 4.9;
    Client.Update();
    EXPECT_FALSE(timed->IsDone());
    Time::UnscaledNow += 0.2;
    Client.Update();
    EXPECT_TRUE(timed->IsDone() && timed->Failed());

    EXPECT_FALSE(cancelled->IsDone());
    // Cancelling takes effect at once, with no Update in between.
    cancelled->Cancel();
    EXPECT_TRUE(cancelled->IsDone() && cancelled->Failed());

    EXPECT_TRUE(OutsideWait::Any());
    // This is the last request still open, so letting go of it must end the outside wait, and the
    // Update below must cope with its absence.
    dropped.reset();
    EXPECT_FALSE(OutsideWait::Any());
    Client.Update();
}

} // namespace
} // namespace engine
