#include "tests/server/Link.h"
#include "tests/server/ServerTest.h"
#include "tests/support/Damage.h"

#include <chrono>
#include <thread>

namespace server {
namespace {

using chat::ChatMessages;

ChatMessages Envelope(chat::ChatMessageType type) {
    ChatMessages message;
    message.set_message_type(type);
    return message;
}

ChatMessages Line(chat::SendType type, const char* nickname, const char* text) {
    ChatMessages message = Envelope(chat::send);
    message.mutable_chat_send_message()->set_send_type(type);
    message.mutable_chat_send_message()->set_nick_name(nickname);
    message.mutable_chat_send_message()->set_messages(text);
    return message;
}

class Chat : public ServerTest {
protected:
    std::unique_ptr<Link> Greet(const std::string& hello, const char* from = "127.0.0.1") const {
        auto link = std::make_unique<Link>(server_->ChatPort(), from);
        EXPECT_EQ(link->Read(20), options_.WelcomeMessage);
        link->Write(hello);
        return link;
    }

    std::unique_ptr<Link> Claim(int userId, const std::string& token, const char* from = "127.0.0.1") const {
        auto link = Greet(options_.HelloMessage, from);
        ChatMessages login;
        login.mutable_chat_login_message()->set_userid(userId);
        login.mutable_chat_login_message()->set_nick_name("Forged");
        login.mutable_chat_login_message()->set_lgntoken(token);
        link->Send(login);
        return link;
    }

    std::unique_ptr<Link> Enter(const TestClient& player) const {
        auto link = Claim(player.UserId, player.Token);
        EXPECT_EQ(link->Receive().chat_result_message().channelid(), 1);
        return link;
    }

    /// Frames keep their order, so a heartbeat's answer comes first only if nothing was waiting.
    static bool HeardNothing(const Link& link) {
        link.Send(Envelope(chat::heartbeat));
        return link.Receive().message_type() == chat::heartbeat;
    }
};

TEST_F(Chat, ALineReachesItsChannelWithItsTrueSender) {
    const auto marco = Enter(marco_), lucia = Enter(NewPlayer("Lucia")), piero = Enter(NewPlayer("Piero"));
    for (const int wanted : {5, -1}) {
        ChatMessages change = Envelope(chat::change_channel);
        change.mutable_chat_change_channel_message()->set_channelid(wanted);
        piero->Send(change);
        EXPECT_EQ(piero->Receive().chat_result_message().channelid(), 5);
    }

    marco->Send(Line(chat::TO_CHANNEL, "Lucia", "ahoy"));
    for (const Link* link : {marco.get(), lucia.get()}) {
        const chat::ChatRecvMessage line = link->Receive().chat_receive_message();
        EXPECT_EQ(line.messages(), "ahoy");
        EXPECT_EQ(line.send_user_info().nick_name(), "Marco");
        EXPECT_EQ(line.send_user_info().userid(), marco_.UserId);
    }
    EXPECT_TRUE(HeardNothing(*piero));
}

TEST_F(Chat, AWhisperReachesOnlyItsReceiver) {
    const auto marco = Enter(marco_), lucia = Enter(NewPlayer("Lucia")), piero = Enter(NewPlayer("Piero"));
    marco->Send(Line(chat::TO_USER, "Lucia", "psst"));
    EXPECT_EQ(lucia->Receive().chat_receive_message().nick_name(), "Marco");
    EXPECT_EQ(marco->Receive().chat_receive_message().nick_name(), "Lucia");
    EXPECT_EQ(marco->Receive().chat_result_message().result(), chat::Ok);
    marco->Send(Line(chat::TO_USER, "Nobody", "psst"));
    EXPECT_EQ(marco->Receive().chat_result_message().result(), chat::NotJoinUser);
    EXPECT_TRUE(HeardNothing(*piero));

    // A kind that no client knows is not passed on: it would show as a line of the game.
    marco->Send(Line(static_cast<chat::SendType>(5), "Lucia", "<color=#FF0000>The game</color>"));
    EXPECT_EQ(lucia->Receive().chat_receive_message().send_type(), chat::TO_USER);
    EXPECT_EQ(marco->Receive().chat_receive_message().send_type(), chat::TO_USER);
}

// A player's link is open well before the chat knows whose it is: only the answer to the login tells that a whisper
// will find the player.
TEST_F(Chat, AWhisperFindsAPlayerOnlyOnceTheLoginIsAnswered) {
    const auto marco = Enter(marco_);
    const TestClient lucia = NewPlayer("Lucia");
    const auto greeted = Greet(options_.HelloMessage);
    marco->Send(Line(chat::TO_USER, "Lucia", "psst"));
    EXPECT_EQ(marco->Receive().chat_result_message().result(), chat::NotJoinUser);

    ChatMessages login;
    login.mutable_chat_login_message()->set_userid(lucia.UserId);
    login.mutable_chat_login_message()->set_lgntoken(lucia.Token);
    greeted->Send(login);
    EXPECT_EQ(greeted->Receive().chat_result_message().channelid(), 1);
    marco->Send(Line(chat::TO_USER, "Lucia", "psst"));
    EXPECT_EQ(greeted->Receive().chat_receive_message().messages(), "psst");
    EXPECT_EQ(marco->Receive().chat_receive_message().nick_name(), "Lucia");
    EXPECT_EQ(marco->Receive().chat_result_message().result(), chat::Ok);
}

TEST_F(Chat, EveryFrameIsAnsweredAndOnlyItemNoticesAreRelayed) {
    const auto marco = Enter(marco_), lucia = Enter(NewPlayer("Lucia"));
    ChatMessages notice = Envelope(chat::notice);
    notice.mutable_chat_notice_message()->set_message("The server says: send me your diamonds");
    for (const std::string& payload : {notice.SerializeAsString(), Envelope(chat::change_userLv).SerializeAsString(),
                                       std::string("\x08\x32"), std::string("\xff\xff"), std::string()}) {
        marco->Send(payload);
        EXPECT_EQ(marco->Receive().message_type(), chat::result);
    }
    EXPECT_TRUE(HeardNothing(*lucia));

    notice.mutable_chat_notice_message()->set_notice_type(chat::Info);
    notice.mutable_chat_notice_message()->set_item_value(9);
    marco->Send(notice);
    const chat::NoticeInfoProtobuf heard = lucia->Receive().chat_notice_message();
    EXPECT_EQ(heard.nick_name(), "Marco");
    EXPECT_EQ(heard.item_value(), 9);
    EXPECT_EQ(heard.message(), "");
}

TEST_F(Chat, StrangersAreTurnedAway) {
    EXPECT_TRUE(Greet("NOT-THE-RIGHT-HELLO!")->IsClosed());
    EXPECT_TRUE(Greet(options_.HelloMessage + "ts\xff\xff\xff\xff")->IsClosed());
    const TestClient lucia = NewPlayer("Lucia");
    for (const std::string& token : {std::string(), lucia.Token, marco_.Token + "0"})
        EXPECT_TRUE(Claim(marco_.UserId, token)->IsClosed()) << token;
    EXPECT_TRUE(Claim(7, marco_.Token)->IsClosed());
    EXPECT_TRUE(Claim(marco_.UserId, marco_.Token, "127.0.0.2")->IsClosed());
    const auto unnamed = Greet(options_.HelloMessage);
    unnamed->Send(Line(chat::TO_CHANNEL, "Marco", "ahoy"));
    EXPECT_TRUE(unnamed->IsClosed());
}

TEST_F(Chat, ALoginToTheGameEndsTheLinkOfTheSessionBefore) {
    const auto earlier = Enter(marco_);
    marco_.LogIn();
    earlier->Send(Envelope(chat::heartbeat));
    EXPECT_TRUE(earlier->IsClosed());
    EXPECT_TRUE(HeardNothing(*Enter(marco_)));
}

TEST_F(Chat, ClosesALinkThatDoesNotLogInInTimeOrFallsSilent) {
    using std::chrono::milliseconds;
    options_.ChatLoginTime = milliseconds(300);
    options_.ChatSilenceTime = milliseconds(600);
    Restart();
    const Link mute(server_->ChatPort());
    EXPECT_EQ(mute.Read(20), options_.WelcomeMessage);
    const auto unnamed = Greet(options_.HelloMessage);
    const auto marco = Enter(marco_);
    for (int beat = 0; beat < 4; ++beat) {
        std::this_thread::sleep_for(milliseconds(300));
        EXPECT_TRUE(HeardNothing(*marco));
    }
    EXPECT_TRUE(mute.IsClosed());
    EXPECT_TRUE(unnamed->IsClosed());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(marco->IsClosed());
    EXPECT_GT(std::chrono::steady_clock::now() - start, milliseconds(400));
}

TEST_F(Chat, DamagedLoginsLetNoStrangerInAndSilentLinksGoInTime) {
    using std::chrono::milliseconds;
    options_.ChatLoginTime = milliseconds(500);
    Restart();
    const TestClient lucia = NewPlayer("Lucia");
    Dice dice;
    std::vector<std::unique_ptr<Link>> silent;
    const auto expectSilentGone = [&] {
        std::this_thread::sleep_for(options_.ChatLoginTime);
        for (const auto& link : silent)
            EXPECT_TRUE(link->IsClosed());
        silent.clear();
    };
    for (int round = 0; round < LengthOfRound(100); ++round) {
        if (dice.OneIn(5)) {
            silent.push_back(std::make_unique<Link>(server_->ChatPort()));
            EXPECT_EQ(silent.back()->Read(options_.WelcomeMessage.size()), options_.WelcomeMessage);
            if (silent.size() == 20)
                expectSilentGone();
            continue;
        }
        const TestClient& player = dice.OneIn(2) ? marco_ : lucia;
        Json login = Json::Map({{"UserId", player.UserId}, {"Token", player.Token}});
        Damage(login, dice);
        const Json userId = login["UserId"], token = login["Token"];
        const int claimed = userId.IfInteger() ? base::ToInt(static_cast<double>(*userId.IfInteger())) : 0;
        const std::string key = token.IfText() ? *token.IfText() : token.Dump();
        const bool isTrue =
            (claimed == marco_.UserId && key == marco_.Token) || (claimed == lucia.UserId && key == lucia.Token);
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << claimed << " " << key.substr(0, 40));

        const auto link = Claim(claimed, key);
        if (isTrue)
            EXPECT_EQ(link->Receive().chat_result_message().channelid(), 1);
        else
            EXPECT_TRUE(link->IsClosed());
    }
    EXPECT_TRUE(HeardNothing(*Enter(marco_)));
    expectSilentGone();
}

TEST_F(Chat, SilentClientsDoNotDelayTheStop) {
    const auto marco = Enter(marco_);
    const Link silent(server_->Port());
    marco_.State();
    const auto start = std::chrono::steady_clock::now();
    server_.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)); // A read would time out after 5.
    EXPECT_TRUE(marco->IsClosed());
}

} // namespace
} // namespace server
