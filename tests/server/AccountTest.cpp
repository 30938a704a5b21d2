/*
 * Exercises an account's life through real requests: sign-up, nickname rules, renaming, moving to
 * another login key, removal, portraits, and what is kept of secrets. The fixture supplies a
 * running server and marco_, a player who has already joined; further clients sign in with a key
 * of their own. Refusals are read with RefusalOf, which yields no code when the request was
 * accepted. Many steps build on the one before, so the order of the requests within a test
 * matters.
 */
#include "base/Clock.h"
#include "base/Format.h"
#include "base/Log.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using base::TimeSpan;
using Account = ServerTest;

/// The frame of a PNG, which is all that the server looks at.
std::string Png(int side) {
    using namespace std::string_literals;
    // The side as four bytes, highest first, as PNG stores it: 256 gives 0, 0, 1, 0. Two bytes are
    // computed, so a side must stay below 65536.
    const std::string length = {0, 0, static_cast<char>(side / 256), static_cast<char>(side % 256)};
    // The s suffix keeps the zero bytes; as plain literals the pieces would end at the first one.
    // Width and height are both the same side.
    return "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s + length + length + "\xff\0\r\n--"s + "\0\0\0\0IEND\xae\x42\x60\x82"s;
}

TEST_F(Account, ANewPlayerReachesTheTownWithoutARefusal) {
    TestClient lucia(server_->Port(), "another secret");
    EXPECT_TRUE(lucia.LogIn().Has("NewSignup"));
    EXPECT_EQ(lucia.Join("Lucia"), Json::Map());
    // Repeating the same sign-up is answered like the first, so a client that lost the reply may
    // ask again. Another nickname under the same key is refused.
    EXPECT_EQ(lucia.Join("Lucia"), Json::Map());
    EXPECT_EQ(RefusalOf(lucia.Join("Second")), Code::SignInTaken);

    const Json login = lucia.LogIn();
    EXPECT_EQ(login["users"]["NkNm"], Json("Lucia"));
    // Once the account exists, the login reply carries the user but not the town, which State
    // brings.
    for (const char* key : {"NewSignup", "user_lands", "user_builds", "user_decos", "user_etc_builds"})
        EXPECT_FALSE(login.Has(key)) << key;
    const Json state = lucia.State();
    EXPECT_EQ(state["user_lands"]["1"]["ItNum"], Json(16));
    EXPECT_EQ(state["user_decos"].Members().size(), 10u);
    EXPECT_EQ(state["user_etc_builds"]["1"]["BdLv"], Json(1));

    // The second round shows that each command also accepts a repeat. All of them get the same
    // keys, whether they use them or not.
    for (int round = 0; round < 2; ++round) {
        for (const char* command : {"Social/GetFriendList", "Social/GetHelpInfos", "Ship/ShipCrazeTrade",
                                    "User/CheckDailyReset", "User/NextPopShop", "User/GetPushRwd", "User/SetTutoBit",
                                    "User/DeviceResume", "User/GetQltInfos", "Info/GetServerTime"})
            EXPECT_FALSE(RefusalOf(lucia.Send(command, {{"GetFlgBit", 7}, {"PushIdx", 1}, {"TutoIdx", 3}}))) << command;
    }
    lucia.Send("User/SetTutoBit", {{"TutoIdx", 31}});
    // Step n sets bit n - 1: step 31 gives 1 << 30, and step 3, sent in both rounds above, gives 1
    // << 2 just once.
    EXPECT_EQ(lucia.Goods(GoodsType::TutoBit), (1 << 30) + (1 << 2));
}

// The accepted name has to come last: it creates the account, and the loop expects NewSignup
// before every try. It has 12 characters but 36 bytes in UTF-8, while the 13 letters of
// "thirteenchars" are too many, so length is counted in characters. Names are compared without
// regard to case or full-width forms.
TEST_F(Account, NicknamesAreChecked) {
    const std::pair<const char*, std::optional<Code>> cases[] = {
        {"a", Code::NicknameMalformed},
        {"thirteenchars", Code::NicknameMalformed},
        {"two words", Code::NicknameMalformed},
        {"<b>x</b>", Code::NicknameMalformed},
        {"line\nbreak", Code::NicknameMalformed},
        {"ab\u202Ec", Code::NicknameMalformed},
        {"ab😀", Code::NicknameMalformed},
        {"TheAdmin", Code::NicknameForbidden},
        {"marco", Code::NicknameTaken},
        {"Ｍａｒｃｏ", Code::NicknameTaken},
        {"가나다라마바사아자차카타", std::nullopt},
    };
    TestClient client(server_->Port(), "another secret");
    for (const auto& [nickname, code] : cases) {
        EXPECT_TRUE(client.LogIn().Has("NewSignup")) << "a refused sign-up left an account before " << nickname;
        const Json reply = client.Join(nickname);
        EXPECT_EQ(RefusalOf(reply), code) << nickname;
        EXPECT_FALSE(reply.Has("ErrorCode"));
    }
    // The refusal hands back the forbidden word that was found, in lower case and not as typed.
    EXPECT_EQ(marco_.Send("User/UserNameChange", {{"NkNm", "ADMIN"}})["DebugMsg"], Json("admin"));
}

TEST_F(Account, RenamingFreesTheOldNameAndStartsAWait) {
    const auto rename = [this](const char* name) { return marco_.Send("User/UserNameChange", {{"NkNm", name}}); };
    const Json reply = rename("Polo");
    EXPECT_EQ(reply["users"]["NkNm"], Json("Polo"));
    // The token survives the rename, so the player stays signed in.
    EXPECT_EQ(reply["users"]["LgnToken"], Json(marco_.Token));
    EXPECT_EQ(reply["user_times"]["1"]["ChkTm"], Json(base::Clock::LocalNow().AddDays(7).ToString()));
    EXPECT_FALSE(RefusalOf(TestClient(server_->Port(), "another secret").Join("Marco")));

    // One second short of seven days is still too soon. At exactly seven days the wait is over,
    // and the request gets as far as the check for a taken name.
    base::Clock::Advance(TimeSpan::FromDays(7) - TimeSpan::FromSeconds(1));
    EXPECT_EQ(RefusalOf(rename("Niccolo")), Code::NicknameTooSoon);
    base::Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(RefusalOf(rename("Marco")), Code::NicknameTaken);
    // A player's own name in other letters does not count as taken, and the refused try just
    // before has not started a new wait.
    EXPECT_FALSE(RefusalOf(rename("POLO")));
}

TEST_F(Account, BindingKeepsTheTownAndCannotTakeAnothersKey) {
    const auto bind = [this](const std::string& key) {
        return RefusalOf(marco_.Send("Member/SetMemberChange", {{"LgnKey", key}, {"PlfID", 2}}));
    };
    // Binding the key that the account already has is accepted and changes nothing.
    EXPECT_FALSE(bind(marco_.LoginKey));
    TestClient lucia = NewPlayer("Lucia");
    EXPECT_EQ(bind(lucia.LoginKey), Code::SignInTaken);
    lucia.Send("Member/DeleteMember");
    EXPECT_FALSE(bind(lucia.LoginKey)) << "a removed account holds no key";
    EXPECT_FALSE(bind("the provider's key"));
    // The account has moved on to the provider's key, so the key that marco_ still sends belongs
    // to nobody, while the new one opens the same user.
    EXPECT_TRUE(marco_.LogIn().Has("NewSignup"));
    EXPECT_EQ(TestClient(server_->Port(), "the provider's key").LogIn()["users"]["UserID"], Json(marco_.UserId));
}

TEST_F(Account, RemovalIsToldOnceAndLeavesNothing) {
    const int removedId = marco_.UserId;
    marco_.Post("User/SetIconIdx", marco_.Packet({{"IconIdx", 0}}), Png(256));
    // One packet is kept and posted twice: the repeat must get the same answer although the
    // account is gone by then. A newly made request is refused.
    const Json packet = marco_.Packet();
    EXPECT_EQ(marco_.Post("Member/DeleteMember", packet), Json::Map());
    EXPECT_EQ(marco_.Post("Member/DeleteMember", packet), Json::Map());
    EXPECT_EQ(RefusalOf(marco_.Send("User/DeviceResume")), Code::NotSignedIn);
    EXPECT_FALSE(marco_.Download(base::Format("/portraits/{0}.png", removedId)));

    // The first login after the removal names the removed user, as text; the next one offers a
    // sign-up. Another login before this line would use up the message.
    EXPECT_EQ(marco_.LogIn(), Json::Map({{"DelUserID", std::to_string(removedId)}}));
    EXPECT_TRUE(marco_.LogIn().Has("NewSignup"));
    EXPECT_FALSE(RefusalOf(marco_.Join("Marco")));
    marco_.LogIn();
    // The new account gets a higher number, so the old one is not handed out again.
    EXPECT_GT(marco_.UserId, removedId);
}

TEST_F(Account, APortraitIsCheckedVersionedAndServed) {
    const auto choose = [this](int icon, const std::optional<std::string>& upload = {}) {
        return marco_.Post("User/SetIconIdx", marco_.Packet({{"IconIdx", icon}}), upload);
    };
    // One picture is too large, one is cut off, and one is no PNG. The first 30 bytes hold the
    // signature, the size and the filler (16 + 8 + 6), but not the closing IEND.
    for (const std::string& bad : {Png(4096), Png(256).substr(0, 30), std::string("<script>")})
        EXPECT_EQ(RefusalOf(choose(0, bad)), Code::BadPicture);
    // Icon 0 stands for an uploaded picture and needs one; 7 is a ready-made icon, and 3 is not on
    // offer.
    EXPECT_EQ(RefusalOf(choose(0)), Code::BadPicture);
    EXPECT_EQ(RefusalOf(choose(3)), Code::BadRequest);

    const std::string url = base::Format(*marco_.Send("Info/GetVersion")["ThumImgUrl"].IfText(), marco_.UserId);
    // Download takes a path, so the server's own address is cut from the front.
    const std::string path = url.substr(server_->WebUrl().size());
    // The count is 1 because the refused tries above did not raise it.
    EXPECT_EQ(choose(0, Png(256))["users"]["IcChgCnt"], Json(1));
    EXPECT_EQ(marco_.Download(path), Png(256));
    EXPECT_EQ(choose(7)["users"]["IconIdx"], Json(7));
    // Choosing a ready-made icon withdraws the uploaded picture. The count stays at 1 meanwhile,
    // as the next upload makes it 2.
    EXPECT_FALSE(marco_.Download(path));
    EXPECT_EQ(choose(0, Png(256))["users"]["IcChgCnt"], Json(2));
}

TEST_F(Account, SecretsReachNeitherTheDiskNorTheLog) {
    std::string written;
    // Listening starts before the sign-up, so the lines logged during it are searched too.
    const auto listening = base::Log::Subscribe([&](base::LogLevel, std::string_view line) { written += line; });
    TestClient lucia = NewPlayer("Lucia");
    lucia.State();
    for (const auto& file : std::filesystem::directory_iterator(options_.DataFolder))
        written += base::ReadFile(file).value();
    // Finding the nickname proves that something was collected; without this the two checks below
    // would also pass on an empty string.
    EXPECT_TRUE(written.find("Lucia") != std::string::npos);
    EXPECT_TRUE(written.find(lucia.LoginKey) == std::string::npos);
    EXPECT_TRUE(written.find(lucia.Token) == std::string::npos);
}

} // namespace
} // namespace server
