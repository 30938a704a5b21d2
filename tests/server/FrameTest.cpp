/*
 * Checks what surrounds every command: the login token, repeated and interrupted requests, undoing
 * a refused command, change lists, raw HTTP transfer, and the server's hold on its port and data
 * folder. Packets are built once and posted again where the same sequence number matters. Some
 * tests restart the server midway to show that what they rely on was saved. The last one checks
 * the text file of the refusal codes.
 */
#include "base/Format.h"
#include "tests/server/Link.h"
#include "tests/server/ServerTest.h"

#include <thread>

namespace server {
namespace {

using Frame = ServerTest;

const std::string Coupon = "User/GetCooponReward";

TEST_F(Frame, ChecksTheTokenAgainstTheUser) {
    const TestClient lucia = NewPlayer("Lucia");
    const std::string earlier = marco_.Token;
    // Logging in issues a new token, so the one saved above must stop working.
    marco_.LogIn();
    for (const std::string& token : {lucia.Token, earlier, std::string()})
        EXPECT_EQ(RefusalOf(marco_.Send("User/DeviceResume", {{"LgnToken", token}})), Code::NotSignedIn);
    EXPECT_EQ(RefusalOf(marco_.Send("User/DeviceResume", {{"UserID", 7}})), Code::NotSignedIn);
    // Another player's town comes without that player's token.
    EXPECT_FALSE(marco_.Send("User/GetUserInfos", {{"ChkUserID", lucia.UserId}})["users"].Has("LgnToken"));
    EXPECT_EQ(RefusalOf(marco_.Send("User/GetUserInfos", {{"ChkUserID", 999}})), Code::NotFound);
    EXPECT_EQ(marco_.State()["users"]["LgnToken"], Json(marco_.Token));
}

TEST_F(Frame, AResentCommandGetsTheSameReplyAndActsOnce) {
    // Built once and posted twice, so both posts carry the same sequence number.
    const Json packet = marco_.Packet({{"NkNm", "Polo"}});
    const Json first = marco_.Post("User/UserNameChange", packet);
    ASSERT_EQ(RefusalOf(first), std::nullopt);
    Restart();
    // The restart lies between the two posts, so the reply is remembered on disk and not only in
    // memory.
    EXPECT_EQ(marco_.Post("User/UserNameChange", packet), first);
    // A number already used for one command is not accepted for another.
    EXPECT_EQ(RefusalOf(marco_.Post("User/DeviceResume", packet)), Code::BadRequest);

    // A new run of the client counts from the start again.
    marco_.LogIn();
    marco_.Seq = static_cast<int>(Number(packet["Seq"]));
    // The same number after a new login is a new command. The refusal proves that it really ran: a
    // remembered reply would have reported success.
    EXPECT_EQ(RefusalOf(marco_.Send("User/UserNameChange", {{"NkNm", "Other"}})), Code::NicknameTooSoon);
}

TEST_F(Frame, ACutConnectionLosesTheReplyAndTheRetryPaysOnce) {
    // In the first case the command never runs, in the second it runs and only the reply is lost.
    // The client sees the same thing either way and must end up with the coupon's 1000 gold
    // exactly once.
    for (const auto& [fate, acted] : {std::pair(Fate::CutBefore, false), std::pair(Fate::CutAfter, true)}) {
        TestClient client = NewPlayer(acted ? "After" : "Before");
        const std::int64_t gold = client.Goods(GoodsType::Gold);
        const Json packet = client.Packet({{"CpNum", "WELCOME"}});
        server_->Intercept([cut = fate](const std::string&, const Json&) { return cut; });
        EXPECT_TRUE(client.Post(Coupon, packet).IsNull());
        // The interception applies to every request until it is cleared, so it has to go before
        // the retry.
        server_->Intercept({});
        // Looked at from the inside, since a client sends nothing else before the retry.
        server_->WithPlayer(client.UserId, [&, acted = acted](const Call& call) {
            EXPECT_EQ(call.Player.Goods[GoodsType::Gold] > gold, acted);
        });
        EXPECT_EQ(RefusalOf(client.Post(Coupon, packet)), std::nullopt);
        EXPECT_EQ(client.Goods(GoodsType::Gold), gold + 1000);
    }
}

TEST_F(Frame, ARefusalUndoesWhatCameBeforeIt) {
    const Json before = marco_.State();
    // The first three steps succeed and only the last payment throws, so the removal, the new
    // building and the gold already paid all have to be rolled back.
    const auto overspend = [](Call& call) {
        call.Player.Decos.Remove(1);
        call.Player.Builds.Add(1000).TableIdx = 1001;
        call.Player.Pay(GoodsType::Gold, 1);
        call.Player.Pay(GoodsType::Dia, 1'000'000);
    };
    EXPECT_THROW(server_->WithPlayer(marco_.UserId, overspend), Refusal);
    EXPECT_EQ(marco_.State(), before);
}

TEST_F(Frame, ChangesAreSentInOrderSavedAndIndexedWithinTheLimit) {
    server_->WithPlayer(marco_.UserId, [](Call& call) {
        auto& decos = call.Player.Decos;
        // The argument is the highest number allowed; the town starts with ten decorations, so
        // this one becomes 11.
        decos.Add(11).TableIdx = 101;
        decos.Remove(4);
        const Json changes = decos.Changes();
        // Changes come in the order they were made, not by number: 11 was added before 4 was
        // removed.
        EXPECT_EQ(changes.Members().front().first, "11");
        EXPECT_EQ(changes.Members().size(), 2u);
        EXPECT_EQ(changes["4"]["DcIdx"], Json(4));
        // A removed entry is sent once with table index 0, while the full state below leaves it
        // out.
        EXPECT_EQ(changes["4"]["DcTbIdx"], Json(0));
        // The lowest free number is reused. After that all eleven are taken, and the next Add
        // throws.
        EXPECT_EQ(decos.Add(11).Idx, 4);
        EXPECT_THROW(decos.Add(11), Refusal);
        decos.Remove(4);
        decos.Edit(2).Timer = {TimeKind::InProgress, call.Now, call.Now.AddHours(1)};
    });
    const Json before = marco_.State();
    Restart();
    EXPECT_EQ(marco_.State(), before);
    EXPECT_FALSE(before["user_decos"].Has("4"));
    EXPECT_EQ(before["user_builds"], Json::Map());
}

TEST_F(Frame, AnswersWhatItCannotServe) {
    const std::string form = "application/x-www-form-urlencoded";
    EXPECT_EQ(RefusalOf(marco_.Send("Guild/GuildOut")), Code::NotAvailable);
    // No form, no value, a list where a map is expected, a map that breaks off, and a form without
    // "Params".
    for (const char* body : {"", "Params=", "Params=%5B1%5D", "Params=%7B", "Other=1"})
        EXPECT_EQ(RefusalOf(marco_.PostBody("User/DeviceResume", body, form)), Code::BadRequest) << body;
    // As long as a move of every decoration.
    EXPECT_EQ(RefusalOf(marco_.Send("User/DeviceResume", {{"Filler", std::string(300'000, 'x')}})), std::nullopt);
}

TEST_F(Frame, ARequestIsServedOnceItHasArrivedWholeAndDroppedIfItTakesTooLong) {
    using std::chrono::milliseconds;
    options_.RequestTime = milliseconds(600);
    // The shorter time is an option of the server and takes effect with the new start.
    Restart();
    const std::string start = "POST /Info/GetVersion HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\n";
    const std::string form = "Params=%7B%22Seq%22%3A1%2C%22MktIdx%22%3A1%2C%22Ver%22%3A36%7D";
    const std::string requests[] = {
        base::Format("{0}Content-Length: {1}\r\n\r\n{2}", start, form.size(), form),
        // The form's length is 3E in hexadecimal.
        start + "Transfer-Encoding: chunked\r\nExpect: 100-continue\r\n\r\n3E\r\n" + form + "\r\n0\r\n\r\n",
    };
    for (const std::string& request : requests) {
        const Link link(server_->Port());
        for (std::size_t third = 0; third < 3; ++third) {
            const std::size_t from = third * request.size() / 3;
            // Computing both ends by the same formula loses no byte to rounding: 100 bytes go out
            // as 33, 33 and 34.
            link.Write(std::string_view(request).substr(from, (third + 1) * request.size() / 3 - from));
            // Makes the parts arrive separately, yet all within the 600 milliseconds.
            std::this_thread::sleep_for(milliseconds(100));
        }
        const std::string reply = link.ReadToEnd();
        EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 ")) << request;
        // Searched for anywhere, since an interim answer to the "Expect" header may come before
        // the final status.
        EXPECT_THAT(reply, testing::HasSubstr("200 OK")) << request;
        EXPECT_THAT(reply, testing::HasSubstr("market_versions")) << request;
    }

    // A byte at a time, more often than any read would time out.
    const Link slow(server_->Port());
    const auto begun = std::chrono::steady_clock::now();
    bool closed = false;
    // The headers never end, and at up to 100 milliseconds a byte sending them all would take
    // nearly ten seconds. A close within two shows that the limit covers the whole request and not
    // each read.
    for (std::size_t next = 0; next < start.size() && !closed; ++next) {
        slow.Write(start.substr(next, 1));
        closed = slow.ClosesWithin(milliseconds(100));
    }
    EXPECT_TRUE(closed);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(2));
}

TEST_F(Frame, KeepsItsPortAndItsDataFolderToItself) {
    const std::string url = server_->ServerListUrl();
    Restart();
    EXPECT_EQ(server_->ServerListUrl(), url);
    EXPECT_THROW(LocalServer{options_}, std::runtime_error);
    // Another folder but the same port, so here the port alone is the conflict.
    EXPECT_THROW(LocalServer({.DataFolder = folder_.Path / "other", .Port = server_->Port()}), std::runtime_error);

    // With its old port taken it still starts.
    server_.reset();
    // The old server is gone, so its port is taken from the client. The squatter must live to the
    // end of the test to keep that port occupied.
    const LocalServer squatter({.DataFolder = folder_.Path / "other", .Port = marco_.Port});
    Restart();
    EXPECT_NE(server_->Port(), squatter.Port());
}

TEST(Refusals, EveryCodeHasItsText) {
    const std::string texts = base::ReadFile(base::AssetDirectory() / "LocalText/en/ErrorCode.json").value();
    // The characters around the number keep a code from being found inside a longer one, such as
    // 12 in 112. Every value of the enum is tried, so a new code needs a text as well.
    for (const Code code : base::EnumValues<Code>())
        EXPECT_THAT(texts, testing::ContainsRegex(base::Format("[^0-9]{0}[^0-9]", static_cast<int>(code))));
}

} // namespace
} // namespace server
