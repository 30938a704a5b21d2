#include "tests/server/ServerTest.h"

#include <arpa/inet.h>
#include <chat_messages.pb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace server {
namespace {

using chat::ChatMessages;

/// A blocking TCP client.
class Link {
public:
    explicit Link(int port, const char* from = "127.0.0.1") : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 20};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in here{AF_INET, 0, {inet_addr(from)}};
        const sockaddr_in there{AF_INET, htons(static_cast<std::uint16_t>(port)), {inet_addr("127.0.0.1")}};
        EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&here), sizeof here), 0);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&there), sizeof there), 0);
    }
    ~Link() { close(socket_); }

    void Write(std::string_view bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    std::string Read(std::size_t size) const {
        std::string bytes(size, 0);
        bytes.resize(std::max<ssize_t>(0, recv(socket_, bytes.data(), size, MSG_WAITALL)));
        return bytes;
    }
    bool IsClosed() const {
        errno = 0;
        return Read(1).empty() && errno != EAGAIN;
    }

    void Send(const std::string& payload) const {
        Write(std::string{'t', 's', static_cast<char>(payload.size()), 0, 0, 0} + payload);
    }
    void Send(const ChatMessages& message) const { Send(message.SerializeAsString()); }
    ChatMessages Receive() const {
        const std::string header = Read(6);
        ChatMessages message;
        EXPECT_TRUE(header.starts_with("ts") &&
                    message.ParseFromString(Read(static_cast<unsigned char>(header.at(2)))));
        return message;
    }

private:
    int socket_;
};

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
