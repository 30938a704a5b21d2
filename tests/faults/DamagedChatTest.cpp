/*
 * Sends damaged chat frames to the client and checks that they cost it the link at most. A
 * scripted server takes the place of the real one; each link carries a run of damaged payloads,
 * then a sound notice that must still arrive, and last a frame with an odd length. The link is
 * then dropped, and the game must find its way back to town before the next one. Damage happens at
 * two levels: to the values in a message and to its serialized bytes.
 */
#include "base/Faults.h"
#include "base/Log.h"
#include "chat_messages.pb.h"
#include "core/Settings.h"
#include "net/SocketManager.h"
#include "net/URLData.h"
#include "social/ChatData.h"
#include "tests/faults/RichTown.h"
#include "tests/support/Damage.h"
#include "tests/support/ScriptedChatServer.h"

#include <iostream>

namespace game {
namespace {

// Counts the damaged frames on one link: 99 with a correct length and a last one whose length is
// odd. The sound notice between them is not counted.
constexpr int FramesOnALink = 100;

class DamagedChatFrames : public RichTown {
protected:
    Json PerhapsDamaged(Json value) {
        if (dice_.OneIn(3))
            Damage(value, dice_);
        return value;
    }
    // Damage can turn the number into another kind of value; whatever is no integer then becomes
    // 0.
    int Number(int usual) {
        const Json value = PerhapsDamaged(usual);
        return value.IfInteger() ? ToInt(static_cast<double>(*value.IfInteger())) : 0;
    }
    // A value that is no longer text is sent as its JSON form, so the field still gets a string.
    std::string Words(const char* usual) {
        const Json value = PerhapsDamaged(usual);
        return value.IfText() ? *value.IfText() : value.Dump();
    }

    /// Any of the messages that a server sends, with some of its values damaged.
    chat::ChatMessages SomeMessage() {
        constexpr int Types[] = {chat::login, chat::change_channel, chat::send, chat::recive, chat::notice};
        constexpr std::array<int, 4> Announcements[] = {{1, 6, 5, 0}, {4, 1, 2001, 30}};
        chat::ChatMessages message;
        const int type = dice_.Pick(Types);
        // The type sent may be damaged, while the branches below go by the one that was picked. A
        // message can therefore carry a body that does not belong to its type.
        message.set_message_type(static_cast<chat::ChatMessageType>(Number(type)));
        if (type == chat::recive) {
            chat::ChatRecvMessage& line = *message.mutable_chat_receive_message();
            line.set_send_type(static_cast<chat::SendType>(Number(chat::TO_CHANNEL)));
            line.set_messages(Words(dice_.OneIn(3) ? "(EMO)07" : "Fair winds! 순풍"));
            line.mutable_send_user_info()->set_userid(Number(1002));
            line.mutable_send_user_info()->set_nick_name(Words("Lucia"));
            line.mutable_send_user_info()->set_iconidx(Number(2));
        } else if (type == chat::notice) {
            const auto [itemType, idx, value, option] = dice_.Pick(Announcements);
            chat::NoticeInfoProtobuf& notice = *message.mutable_chat_notice_message();
            notice.set_notice_type(static_cast<chat::NoticeType>(Number(dice_.OneIn(3) ? chat::Normal : chat::Info)));
            notice.set_message(Words("The harbour closes at noon."));
            notice.set_nick_name(Words("Lucia"));
            notice.set_item_type(Number(itemType));
            notice.set_item_idx(Number(idx));
            notice.set_item_value(Number(value));
            notice.set_item_opt(Number(option));
        } else {
            message.mutable_chat_result_message()->set_result(static_cast<chat::ResultType>(Number(chat::Ok)));
            message.mutable_chat_result_message()->set_channelid(Number(1001));
        }
        return message;
    }

    std::string DamagedPayload() {
        // One payload in six is cut short, possibly to nothing. Of the rest, one in three has a
        // byte overwritten, which may happen to keep its value.
        std::string bytes = SomeMessage().SerializeAsString();
        if (dice_.OneIn(6))
            bytes.resize(dice_.Below(bytes.size()));
        else if (dice_.OneIn(3))
            bytes[dice_.Below(bytes.size())] = static_cast<char>(dice_.Below(256));
        return bytes;
    }

    /// The client connects by itself, a few seconds after it has lost a link.
    void AwaitClient() {
        // The greeting goes out and the client's hello is read off before any frame is sent, so a
        // link starts from the same point each time.
        Play().Until([this] { return server_.Accept(0); }, "the client's link");
        server_.Write(Settings::Get().ChatWelcomeMessage);
        server_.Read(Settings::Get().ChatHelloMessage.size());
    }

    /// Shows that the link has outlived all that came before.
    void ExpectSoundFrameArrives(const std::string& text) {
        chat::ChatMessages message;
        message.set_message_type(chat::notice);
        message.mutable_chat_notice_message()->set_message(text);
        // The text must differ from link to link, since the wait below looks at the latest notice
        // and an old one with the same words would end it at once.
        server_.Write(ScriptedChatServer::Frame(message.SerializeAsString()));
        Play().Until(
            [&] {
                // What stands behind an empty frame waits for further bytes.
                server_.Write(" ");
                const auto notice = SocketManager::Instance().NoticeChatData;
                return notice && notice->Messages.find(text) != std::string::npos;
            },
            text);
    }

    ScriptedChatServer server_;
};

TEST_F(DamagedChatFrames, CostAtMostTheLink) {
    EnterTown();
    Log::SetEnabled(false);
    // Keeps protobuf from logging its parse errors for as long as this object lives.
    const google::protobuf::LogSilencer quiet;
    // The port must be set before the socket is closed, because the client then reconnects by
    // itself and has to arrive at the scripted server.
    URLData::SelectServerData->ChatServerPort = server_.Port;
    SocketManager::Instance().RecvCloseSocket();
    for (int sent = 0; sent < LengthOfRound(2 * FramesOnALink); sent += FramesOnALink) {
        AwaitClient();
        for (int frame = 1; frame < FramesOnALink; ++frame) {
            server_.Write(ScriptedChatServer::Frame(DamagedPayload()));
            Play().Frames();
        }
        ExpectSoundFrameArrives(Format("the notice after frame {0}", sent));

        // A wrong length takes the frames behind it along, so it comes last.
        const std::string payload = DamagedPayload();
        // An oddity that is not an integer is replaced by a random length below 30,000, which may
        // be more than the payload that follows.
        const Json length = Oddity(dice_);
        server_.Write(ScriptedChatServer::Header(
                          static_cast<int>(length.IfInteger() ? *length.IfInteger() : dice_.Below(30'000))) +
                      payload);
        Play().Frames(2);
        // Ends the link whatever state its stream is in, and listens again so that the next round
        // can accept the client.
        server_.Stop();
        server_.Listen();
        FindWayToTown();
        // A damaged announcement names things that do not exist.
        EXPECT_THAT(Faults::Take(), testing::Each(testing::StartsWith("Missing text")));
        // A long round that is stopped early still tells how far it came.
        if ((sent + FramesOnALink) % 10'000 == 0)
            std::cout << sent + FramesOnALink << " frames sent" << std::endl;
    }
    Relaunch();
}

} // namespace
} // namespace game
