/*
 * Drives the chat client frame by frame against a scripted server on the loopback address and
 * compares raw protobuf bytes in both directions. SetUp connects and logs in to channel 1001
 * before a test body starts; the tests then send through SocketManager, push envelopes with
 * Deliver, or let time pass and watch the link drop and return. The client is a singleton, so
 * Init(true) has to clear its history before Connect.
 */
#include "net/SocketManager.h"

#include "core/TextData.h"
#include "data/ItemType.h"
#include "data/TableDataManager.h"
#include "social/ChatData.h"
#include "social/ChattingManager.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/ScriptedChatServer.h"
#include "tests/support/TableRows.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Envelopes are spelt out field by field, so that a wrong number in the schema cannot hide on both sides.
std::string Int(int field, int value) {
    // A varint: the tag byte is field * 8, then seven bits at a time, lowest first, with the high
    // bit set on all bytes but the last. Int(5, 1001) gives 28 E9 07, as 1001 = 7 * 128 + 105.
    // Fields must stay below 16 and values must not be negative.
    std::string bytes{char(field * 8)};
    for (; value > 127; value >>= 7)
        bytes += char(value | 128);
    return bytes + char(value);
}

std::string Sub(int field, const std::string& content) {
    // One byte holds the length, so the content must stay under 128 bytes. Sub(2, "Bo") gives 12
    // 02 42 6F.
    return std::string{char(field * 8 + 2), char(content.size())} + content;
}

std::string Line(int sendType, int sender, const std::string& text) {
    return Int(1, 4) + Sub(4, Int(1, sendType) + Sub(4, text) + Sub(5, Int(1, sender) + Sub(2, "Bo") + Int(3, 9)));
}

class ChatLink : public ClientFixture {
protected:
    void SetUp() override {
        URLData::SelectServerData->ChatServerIp = "127.0.0.1";
        URLData::SelectServerData->ChatServerPort = Server.Port;
        Chat().ChatMessageDel.Add(&Chat(), [this](const auto& line) { Shown.push_back(line); });
        Chat().Init(true);
        Chat().Connect();
        ASSERT_TRUE(Server.Accept());
        LogIn(1001);
    }

    static SocketManager& Chat() { return SocketManager::Instance(); }

    void LogIn(int channel) {
        // The order is fixed: greeting, the client's 20-byte answer, its login envelope, the
        // channel reply. Neither envelope has a field 1, because proto3 does not write a kind of
        // 0.
        Server.Trickle("TESSARA-CHAT-WELCOME");
        EXPECT_EQ(Server.Read(20), "TESSARA-CHAT-HELLO-1");
        EXPECT_EQ(Server.ReadFrame(),
                  Sub(5, Int(1, 42) + Sub(2, "Ada") + Int(3, 3) + Int(4, 1) + Int(6, 2) + Sub(7, "token")));
        Server.Trickle(ScriptedChatServer::Frame(Sub(2, Int(5, channel))));
        Until([channel] { return Chat().ChannelIdx == channel; });
    }

    /// Sends the envelopes, and runs frames until all have been applied.
    void Deliver(const std::vector<std::string>& envelopes) {
        for (const std::string& envelope : envelopes)
            Server.Write(ScriptedChatServer::Frame(envelope));
        // A notice closes the batch. Envelopes are applied in order, so when NoticeChatData
        // changes, those before it have been handled; the notice itself is then taken off Shown.
        Server.Write(ScriptedChatServer::Frame(Int(1, 5) + Sub(3, Sub(2, "the end"))));
        const auto previous = Chat().NoticeChatData;
        Until([&] { return Chat().NoticeChatData != previous; });
        Shown.pop_back();
    }

    void ExpectReconnectionAfterFiveSeconds(int channel) {
        // Nothing may arrive by 4.5 seconds and a connection must by 5.5. The client has to have
        // noticed the loss before this is called.
        Pass(4.5);
        EXPECT_FALSE(Server.Accept(50));
        Pass(1);
        ASSERT_TRUE(Server.Accept());
        LogIn(channel);
    }

    /// Runs frames until the client has noticed.
    void StopServer() {
        Server.Stop();
        Until([] { return !Chat().CheckConnect(); });
        Frames(1);
    }

    ScriptedChatServer Server;
    // The first login's channel line reaches ChatDatas but not this list.
    std::vector<std::shared_ptr<ChatData>> Shown;
};

TEST_F(ChatLink, SendsEachEnvelope) {
    UserDataManager::Instance().GetUserGoods(GoodsType::UserLevel)->Cnt = 12;
    // A whisper's send type is 0 and therefore not written, and its name is the receiver's; a
    // channel line carries the player's own name although "Bo" is passed. In the raw bytes, 32 is
    // field 6 with wire type 2.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { Chat().SendChatMessages(SendType::ToChannel, "hi", "Bo"); },
         Int(1, 2) + Sub(7, Int(1, 1) + Sub(2, "hi") + Sub(3, "Ada") + Int(4, 1001))},
        {[] { Chat().SendChatMessages(SendType::ToUser, "hi", "Bo"); },
         Int(1, 2) + Sub(7, Sub(2, "hi") + Sub(3, "Bo") + Int(4, 1001))},
        {[] { Chat().SendChangeChannel(5, nullptr); }, "\x08\x01\x32\x02\x08\x05"},
        {[] { Chat().SendChangeUserLv(); }, Int(1, 6) + Sub(8, Int(1, 12))},
        {[] { Chat().SendChangeIconIdx(); }, Int(1, 7) + Sub(9, Int(1, 3) + Int(2, 2))},
    };
    for (const auto& [send, envelope] : cases) {
        send();
        EXPECT_EQ(Server.ReadFrame(), envelope);
    }
}

TEST_F(ChatLink, AnnouncesOnlyLuckyShipsOfRankAndHighDevelopmentLevels) {
    TableDataManager::Instance().Init();
    Load(ReferenceDBType::Client_Const_Values, "[[302,8]]");
    Load(ReferenceDBType::Ships, "[[1,20,500,100,1,10],[2,20,500,100,2,10]]");

    // Five calls that must stay silent: 29 where 30 is needed, ship row 1, a row 99 that the table
    // lacks, 7 under the constant's 8, and goods 4 instead of 6.
    Chat().CheckItemNotice(ItemType::Ships, 7, 2, 29);
    Chat().CheckItemNotice(ItemType::Ships, 7, 1, 30);
    Chat().CheckItemNotice(ItemType::Ships, 7, 99, 30);
    Chat().CheckItemNotice(ItemType::UserGoods, 6, 7);
    Chat().CheckItemNotice(ItemType::UserGoods, 4, 8);
    Chat().CheckItemNotice(ItemType::Ships, 7, 2, 30);
    Chat().CheckItemNotice(ItemType::UserGoods, 6, 8, 30);

    const std::string announcer = Int(1, 2) + Int(3, 42) + Sub(4, "Ada");
    // The first frame read belongs to the sixth call, which shows that the five before it sent
    // nothing.
    EXPECT_EQ(Server.ReadFrame(), Int(1, 5) + Sub(3, announcer + Int(7, 4) + Int(8, 7) + Int(9, 2) + Int(10, 30)));
    EXPECT_EQ(Server.ReadFrame(), Int(1, 5) + Sub(3, announcer + Int(7, 1) + Int(8, 6) + Int(9, 8)));
}

TEST_F(ChatLink, TurnsEnvelopesIntoLinesAndSurvivesGarbage) {
    // The key alone blocks user 13; its value may be null.
    ChattingManager::Instance().BlockUserDatas[13] = nullptr;
    const std::string devLevel = Int(1, 2) + Sub(4, "Bo") + Int(7, 1) + Int(8, 6) + Int(9, 3);
    // Three of these twelve give a line. Deliver returns only when the notice behind them arrives,
    // so the same link has to outlive the unreadable bytes, the unknown kind and the absent
    // bodies.
    Deliver({Line(1, 7, "hello"), Line(1, 13, "blocked"), "\xFF\xFF\xFF", Int(1, 50), Int(1, 0), Int(1, 1), Int(1, 2),
             Int(1, 4), Int(1, 4) + Sub(4, Sub(4, "no sender")), Int(1, 5), Line(0, 7, "(EMO)15"),
             Int(1, 5) + Sub(3, devLevel)});

    ASSERT_EQ(Shown.size(), 3u);
    EXPECT_EQ(std::tie(Shown[0]->ChatKind, Shown[0]->UserID, Shown[0]->Nickname, Shown[0]->IconIdx, Shown[0]->Messages),
              std::tuple(ChatKind::ChannelMsg, 7, "Bo", 9, "hello"));
    EXPECT_EQ(std::tie(Shown[1]->ChatKind, Shown[1]->EmoIdx), std::tuple(ChatKind::Whisper, 15));
    EXPECT_THAT(Shown[2]->Messages, HasSubstr(TextData::GetItemTypeText(ItemType::DevLvNm, 3)));
    EXPECT_THAT(Chat().ChatDatas, ElementsAre(testing::_, Shown[0], Shown[1], Shown[2]));
    EXPECT_THAT(Chat().ChatDatas[0]->Messages, HasSubstr("channel 1."));
    EXPECT_EQ(TopPopup(), nullptr);

    Deliver({"\x08\x02\x12\x02\x08\x01"});
    EXPECT_EQ(PopupText(), TextData::GetText(TextCategory::Chat, 22));
}

TEST_F(ChatLink, KeepsAHundredAndOneLinesOfEachKindUntilTheNextLogin) {
    std::vector<std::string> lines{Line(0, 7, "whisper")};
    for (int i = 1; i <= 102; ++i)
        lines.push_back(Line(1, 7, std::to_string(i)));
    Deliver(lines);
    EXPECT_EQ(Chat().ChatCount(ChatKind::ChannelMsg), 101u);
    // One channel line from the login, one whisper and messages 2 to 102. The limit counts by
    // kind, so message 1 goes while the older whisper stays.
    ASSERT_EQ(Chat().ChatDatas.size(), 103u);
    EXPECT_EQ(Chat().ChatDatas[1]->Messages, "whisper");
    EXPECT_EQ(Chat().ChatDatas[2]->Messages, "2");

    Chat().Init(true);
    EXPECT_TRUE(Chat().ChatDatas.empty() && !Chat().NoticeChatData);
    EXPECT_TRUE(Server.ClientHangsUp());
}

TEST_F(ChatLink, AChannelChangeCallsBackUnlessWithdrawn) {
    std::vector<int> entered;
    Chat().SendChangeChannel(5, [&](int channel) { entered.push_back(channel); });
    Chat().SendChangeChannel(1001, [](int) { ADD_FAILURE() << "that is the current channel"; });
    // The server answers 6 to a request for 5, and the callback gets the server's number. The
    // request for the current channel has not replaced the waiting callback.
    Deliver({Int(1, 1) + Sub(2, Int(5, 6))});
    Chat().WithdrawChangeChannel();
    Deliver({Int(1, 1) + Sub(2, Int(5, 7))});
    EXPECT_THAT(entered, ElementsAre(6));
    EXPECT_EQ(Chat().ChannelIdx, 7);
    EXPECT_EQ(Shown.size(), 2u);
}

TEST_F(ChatLink, AnAnsweredHeartbeatKeepsTheLinkAndSilenceCostsIt) {
    Pass(119);
    EXPECT_FALSE(OutsideWait::Any());
    Pass(2);
    EXPECT_TRUE(OutsideWait::Any());
    // The frame is "ts", a four-byte little-endian length of 2, and the body 08 63, kind 99. The
    // explicit size keeps the zero bytes in the string.
    EXPECT_EQ(Server.Read(8), std::string("ts\x02\0\0\0\x08\x63", 8));
    // The closing notice alone is enough to answer the heartbeat.
    Deliver({});
    Pass(100);
    EXPECT_TRUE(Chat().CheckConnect());

    Chat().SendChangeUserLv();
    // No level is set in this test, so the body is empty. Left unanswered, the request costs the
    // link between 2.9 and 3.1 seconds later.
    EXPECT_EQ(Server.ReadFrame(), Int(1, 6) + Sub(8, ""));
    Pass(2.9);
    EXPECT_TRUE(Chat().CheckConnect());
    Pass(0.2);
    EXPECT_TRUE(Server.ClientHangsUp());
    EXPECT_FALSE(OutsideWait::Any());
    ExpectReconnectionAfterFiveSeconds(1002);
}

TEST_F(ChatLink, ComesBackAfterAServerRestartOrABrokenStreamWithItsHistory) {
    StopServer();
    Pass(5.2); // This attempt is refused.
    // Listening starts only once the refused attempt is over, or that attempt might still get
    // through and upset the five seconds measured next.
    Until([] { return !OutsideWait::Any(); });
    Server.Listen();
    ExpectReconnectionAfterFiveSeconds(1002);

    // After a negative length the next frame cannot be found, so the client has to start a new
    // connection.
    Server.Write(ScriptedChatServer::Header(-5));
    EXPECT_TRUE(Server.ClientHangsUp());
    Frames(1);
    ExpectReconnectionAfterFiveSeconds(1003);
    // One channel line for each login, 1001, 1002 and 1003: reconnecting keeps the history that
    // Init(true) clears.
    EXPECT_EQ(Chat().ChatCount(ChatKind::Channel), 3u);
}

TEST_F(ChatLink, StaysDownAtTheTitleUntilAskedAgain) {
    Main::Instance().State = MainState::Title;
    StopServer();
    Server.Listen();
    Pass(6);
    Main::Instance().State = MainState::Town;
    Pass(6);
    // The server has listened through both waits, so an attempt in either would be found here.
    // Moving to Town after the loss does not start one.
    EXPECT_FALSE(Server.Accept(50));

    Chat().RecvCloseSocket();
    ExpectReconnectionAfterFiveSeconds(1002);
}

} // namespace
} // namespace game
