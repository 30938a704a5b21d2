/*
 * Follows commands through NetManager's queue, from sending to a reply, refusal, time-out, resend
 * or restart. Queue adds a command whose callbacks write into Heard; the scripted web server
 * answers, frames run until the result is handled, and the tests compare Heard, the popup on top
 * and whether a restart was asked for. TakeRestart uses up the restart it reports, so where a test
 * calls it matters. The retry question holds the queue until it is answered or closed.
 */
#include "base/Log.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "tests/support/CommandFixture.h"
#include "town/InputManager.h"
#include "ui/LoadingManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Commands : public CommandFixture {
protected:
    /// Queues a command that writes what happens to it into `Heard`.
    void Queue(const std::string& name = "", bool takesRefusals = false) {
        const auto note = [=, this](const char* event) {
            // Accepts whatever arguments a callback is given. The name and event are copied
            // because the callback runs after Queue has returned.
            return [=, this](auto&&...) { Heard.push_back(name + event); };
        };
        (takesRefusals ? Net().GuildInfo(note("reply"), note("refusal")) : Net().GuildList(note("reply")))
            .OnFailure(note("failure"))
            .AfterFailurePopup(note("after"));
    }

    // Returns with the retry question open and unanswered; the caller decides what becomes of it.
    void FailOnce() {
        Web.Answer("", 500);
        Until([] { return TopPopup() != nullptr; });
    }

    std::vector<std::string> Heard;
};

TEST_F(Commands, GoOutOneAtATimeWithInputLocked) {
    // Input starts out enabled, so the disabled state seen in the loop must come from sending.
    InputManager::Instance().SetInputEnable(true);
    for (const char* name : {"1", "2", "3"})
        Queue(name);
    EXPECT_TRUE(Net().IsConnecting());

    for (std::size_t sent = 1; sent <= 3; ++sent) {
        const int seq = JsonDecode::To<int>("Seq", Params(AwaitRequest()));
        // Numbers rise by one: if the first command has s, the third has s + 2.
        EXPECT_EQ(seq, JsonDecode::To<int>("Seq", Params(Web.Requests()[0])) + static_cast<int>(sent) - 1);
        // Ten frames without an answer must bring no further request.
        Frames(10);
        EXPECT_EQ(Web.Requests().size(), sent);
        EXPECT_FALSE(IsInterfaceLive() || InputManager::Instance().InputEnable());
        EXPECT_TRUE(LoadingManager::Instance().IsShown());
        Web.Answer("{}");
        Until([&] { return Heard.size() == sent; });
    }
    EXPECT_THAT(Heard, ElementsAre("1reply", "2reply", "3reply"));
    EXPECT_TRUE(IsInterfaceLive());
    EXPECT_FALSE(Net().IsConnecting() || LoadingManager::Instance().IsShown());
}

TEST_F(Commands, TimersLockInputOnlyWhenAsked) {
    for (const bool all : {false, true}) {
        Net().BuildTmCpt({}, nullptr, all);
        AwaitRequest();
        EXPECT_EQ(IsInterfaceLive(), !all);
        Finish("{}");
    }
}

TEST_F(Commands, EveryReplyTakesItsRoute) {
    const std::string unreachable = TextData::GetText(TextCategory::Popup, 1);
    const std::string textOf2 = TextData::GetErrorCodeText(2);
    const std::vector<std::string> shown{"failure", "after"};
    // What is heard around a popup that leads to no restart: the failure while it is open, the
    // rest once it is answered.
    const struct {
        std::string Reply, Popup;
        std::vector<std::string> Heard;
        bool Restarts = false;
        bool TakesRefusals = false;
    } cases[] = {
        {R"({"Msg":"just data"})", "", {"reply"}},
        {"", unreachable, shown},
        {R"({"ErrorCode":2,"Msg":"Later"})", "Later", shown},
        {R"({"ErrorCode":9876,"Msg":""})", "9876", shown},
        {R"({"ErrorCode":9876,"ResultCode":9877})", "9877", shown, false, true},
        {R"({"ResultCode":9877,"Msg":"No"})", "No", shown},
        {R"({"ResultCode":"nonsense"})", "0", shown},
        {R"({"ResultCode":2,"Msg":"No"})", "", {"failure", "refusal"}, false, true},
        {R"({"ResultCode":2,"Msg":"Bye"})", "Bye(2)", {"failure"}, true},
        {R"({"ErrorCode":2})", textOf2 + "(2)", {"failure"}, true},
        {"<html>Oops</html>", unreachable, {"failure"}, true},
        {"[1]", unreachable, {"failure"}, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Reply);
        Queue("", expected.TakesRefusals);
        Finish(expected.Reply);
        Frames(2);
        EXPECT_EQ(PopupText(), expected.Popup);
        if (TopPopup()) {
            EXPECT_THAT(Heard, ElementsAre("failure"));
            EXPECT_TRUE(IsInterfaceLive());
            TopPopup()->SendPopupResult(PopupResult::Ok, {});
        }
        // Checked after the popup's answer, since that is what sets off the restart.
        EXPECT_EQ(TakeRestart(), expected.Restarts);
        Frames(2);
        EXPECT_EQ(std::exchange(Heard, {}), expected.Heard);
    }
    Faults::Take(); // Those codes have no texts.
}

TEST_F(Commands, AnEmptyReplyIsSilentWhenNobodyWaitsForAPopup) {
    // AfterFailurePopup is not set here; with it, the same empty reply opens a popup, as in the
    // test above.
    Net().GuildList(nullptr).OnFailure([this] { Heard.push_back("failure"); });
    Finish("");
    EXPECT_THAT(Heard, ElementsAre("failure"));
    EXPECT_FALSE(TopPopup());
}

TEST_F(Commands, AFailedTableDownloadRestartsOnlyAfterItsPopupHoweverThatGoes) {
    // LoadTableData sends five requests: four answers are laid ready and Finish gives the fifth.
    constexpr int Batches = 5;
    // The third reply is well-formed JSON, but its list is empty, and it counts as a failed
    // download too.
    for (const std::string reply : {R"({"ErrorCode":1,"Msg":"No"})", "", R"({"1":[]})"}) {
        SCOPED_TRACE(reply);
        TableDataManager::Instance().LoadTableData(Json::Map());
        for (int batch = 1; batch < Batches; ++batch)
            Web.Answer(reply);
        Finish(reply);
        Frames(2);
        EXPECT_FALSE(TakeRestart());
        ASSERT_TRUE(TopPopup());
        TopPopup()->Close();
        Frames(2);
        EXPECT_TRUE(TakeRestart());
        // The five failures share one popup, so closing it leaves none behind.
        EXPECT_FALSE(TopPopup());
    }
}

TEST_F(Commands, ATimeOutHoldsTheQueueAndYesSendsTheSameBytes) {
    Queue("1");
    Queue("2");
    const auto first = AwaitRequest();
    Pass(4.5);
    EXPECT_EQ(TopPopup(), nullptr);
    // Brings the wait to 5.5 seconds, so the limit lies between 4.5 and 5.5.
    Pass(1);
    EXPECT_EQ(PopupText(),
              TextData::GetText(TextCategory::Popup, 1) + "\n" + TextData::GetText(TextCategory::Popup, 2));
    // The question has to be answerable while the command still counts as connecting, so the lock
    // on input is lifted.
    EXPECT_TRUE(IsInterfaceLive() && Net().IsConnecting());
    EXPECT_FALSE(LoadingManager::Instance().IsShown());
    // Answers the request that has already timed out: this must neither reach the callback nor let
    // the second command go out.
    Web.Answer(R"({"TooLate":1})");
    Frames(10);
    EXPECT_EQ(Web.Requests().size(), 1u);

    ASSERT_NE(TopPopup(), nullptr);
    TopPopup()->SendPopupResult(PopupResult::Yes, {});
    // An equal body also means an equal Seq, so a resend does not take a new number.
    EXPECT_EQ(AwaitRequest().body, first.body);
    Web.Answer("{}");
    Finish("{}");
    EXPECT_THAT(Heard, ElementsAre("1reply", "2reply"));
}

TEST_F(Commands, ThreeResendsAreAllowedUntilAReplyWithABodyComes) {
    const auto countTries = [this] {
        Queue();
        int tries = 0;
        // The bound of 10 ends the loop should the restart not come.
        for (; tries < 10 && !TakeRestart(); ++tries) {
            FailOnce();
            TopPopup()->SendPopupResult(PopupResult::Yes, {});
        }
        return tries;
    };
    // One first send and three resends fail; the Yes after the fourth failure restarts instead of
    // sending again.
    EXPECT_EQ(countTries(), 4);
    Net().GuildList(nullptr);
    // An empty body does not restore the resends, so the next command restarts after its first
    // failure. The "{}" further down does restore them.
    Finish("");
    EXPECT_EQ(countTries(), 1);
    Queue();
    Finish("{}");
    EXPECT_EQ(countTries(), 4);
}

TEST_F(Commands, NoOrAnUnansweredCloseGivesUpTheWholeQueue) {
    const std::function<void()> ways[] = {
        [] { TopPopup()->SendPopupResult(PopupResult::No, {}); },
        [] { TopPopup()->Close(); },
        [] { PopupManager::Instance().CloseAll(); },
    };
    for (const auto& dismiss : ways) {
        Queue("1");
        Queue("2");
        FailOnce();
        dismiss();
        // The condition uses up the restart, so the next way starts without one.
        Until([] { return TakeRestart(); });
        EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("1failure", "2failure"));
    }
    // One request for each way: the second command fails without having been sent.
    EXPECT_EQ(Web.Requests().size(), std::size(ways));
}

TEST_F(Commands, GivingUpOnTheVersionQuits) {
    Net().GetVersion(nullptr);
    FailOnce();
    // For the version, No asks to quit, where other commands restart.
    TopPopup()->SendPopupResult(PopupResult::No, {});
    EXPECT_TRUE(Screen::Get().QuitRequested);
    EXPECT_FALSE(TakeRestart());
}

TEST_F(Commands, ARestartLetsTheQueueRunOnButNobodyHears) {
    Queue("in flight ");
    Queue("queued ", true);
    AwaitRequest();
    Restart();
    Web.Answer("{}");
    // A refusal for a command that takes refusals, yet after the restart it brings neither a
    // callback nor a popup.
    Finish(R"({"ResultCode":606})");
    EXPECT_EQ(TopPopup(), nullptr);

    Queue("failed ");
    Queue("behind it ");
    FailOnce();
    Restart();
    Finish("{}");
    EXPECT_FALSE(TakeRestart()) << "the retry question that the restart closed is no No";
    // Two requests from the first half, then "failed" and "behind it" once each: the restart drops
    // the failed command without a resend and lets the next one go.
    EXPECT_EQ(Web.Requests().size(), 4u);
    EXPECT_THAT(Heard, IsEmpty());
}

TEST_F(Commands, TheDebugLogHoldsNoSecrets) {
    std::string log;
    const auto subscription = Log::Subscribe([&](LogLevel, std::string_view line) { log += line; });
    MyDebug::debugging = true;
    UserDataManager::Instance().LgnToken = "SECRET";
    // The payment is JSON inside a JSON string. Its first value ends in an escaped backslash, so
    // the quote after that closes the value, and the second SECRET lies beyond it.
    Net().BuyShopIdx(77, R"({"receipt":"SECRET\\","more":"SECRET"})", nullptr);
    // Secrets also have to be found behind a space before the colon and inside a list.
    Finish(R"({"users":{"LgnToken" : "SECRET","LgnKey":["SECRET","SECRET"],"NkNm":"Ada"}})");
    Net().DeviceResume(nullptr);
    // The string is not closed and text stands before the brace, so masking cannot depend on the
    // reply being valid JSON.
    Finish(R"(Warning! {"LgnKey":"SECRET, cut short)");
    // The flag is global and would otherwise stay on for the tests that follow.
    MyDebug::debugging = false;

    EXPECT_THAT(log, Not(HasSubstr("SECRET")));
    // Masking has to leave the rest readable, including the start of a broken reply.
    for (const char* kept : {R"("ShopIdx":77)", R"("NkNm":"Ada")", "Warning!"})
        EXPECT_THAT(log, HasSubstr(kept));
}

} // namespace
} // namespace game
