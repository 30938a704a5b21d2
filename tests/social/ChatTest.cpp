/*
 * Follows the chat from the rules for sending, through the lines that the transport keeps, to the
 * rows on screen. Tests on the plain fixture have no link and hand in finished lines themselves;
 * those on the linked one log in to a scripted server that can hang up and return. The lines and
 * block lists live in shared managers and not in the screen, so what was heard before the chat
 * opens is there once it does.
 */
#include "chat_messages.pb.h"
#include "core/ResourceManager.h"
#include "core/Settings.h"
#include "core/TextData.h"
#include "data/UserData.h"
#include "engine/canvas/InputField.h"
#include "net/SocketManager.h"
#include "social/ChatData.h"
#include "social/ChattingManager.h"
#include "social/UIChatting.h"
#include "social/UIChattingListItem.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/ScriptedChatServer.h"
#include "ui/UIManager.h"

namespace game {
namespace {

struct Chat : ClientFixture {
    Chat() { ResourceManager::Instance().LoadSpriteAtlasAll(); }

    static ChattingManager& Rules() { return ChattingManager::Instance(); }
    static SocketManager& Transport() { return SocketManager::Instance(); }

    // The message's own nickname field holds the other party, such as the receiver of a whisper,
    // while the speaker's name travels in the sender's info.
    static std::shared_ptr<ChatData> Line(chat::SendType type, int userId, const std::string& text,
                                          const std::string& nickname = "Lucia", const std::string& other = "") {
        chat::ChatRecvMessage message;
        message.set_send_type(type);
        message.set_messages(text);
        message.set_nick_name(other);
        message.mutable_send_user_info()->set_userid(userId);
        message.mutable_send_user_info()->set_nick_name(nickname);
        message.mutable_send_user_info()->set_iconidx(4);
        return std::make_shared<ChatData>(message);
    }
    /// As the transport hands on a line that arrives.
    static void Hear(const std::shared_ptr<ChatData>& line) {
        // The line is stored before it is announced, so a listener that looks into the store finds
        // it there.
        Transport().AddChatData(line);
        Transport().ChatMessageDel.Invoke(line);
    }
    // BlcIdx counts from 1 in the order given: for 9 and 11, user 11 gets 2.
    static Json Blocking(std::initializer_list<int> userIds) {
        Json section = Json::Map();
        int idx = 0;
        for (const int userId : userIds) {
            ++idx;
            section.Set(std::to_string(idx), Json::Map({{"UserID", userId}, {"NkNm", "Pest"}, {"BlcIdx", idx}}));
        }
        return Json::Map({{"user_chat_block_lists", section}});
    }

    UIChatting& OpenChat() {
        UIManager::Instance().OpenUI<UIChatting>(UIManager::Hash("path", UIChatting::Folder));
        // A few frames let the screen build and lay out its rows before a test reads them.
        Frames(3);
        return *UIChatting::Instance();
    }
    static InputField& Field(std::string_view name) {
        return *UIChatting::Instance()->GetNode().Find(name)->Get<InputField>();
    }
    // Rows come in the order of the node tree, not by height, so a test that measures positions
    // has to sort them first.
    static std::vector<UIChattingListItem*> ShownRows() {
        std::vector<UIChattingListItem*> rows;
        for (UIChattingListItem* row : UIChatting::Instance()->GetNode().GetAllInChildren<UIChattingListItem>()) {
            if (row->GetNode().ActiveSelf())
                rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(Chat, MasksWholeWordsOfTheListAndLeavesOtherTextAlone) {
    // Once a word is masked, every piece between the spaces comes back with a space behind it,
    // which is why the results end in one and a double space survives. Text without a listed word
    // returns exactly as it was. A listed word with a mark attached is not a whole word and stays.
    const std::pair<std::string, std::string> cases[] = {
        {"you shit head", "you *** head "},
        {"x  混蛋", "x  ** "},
        {"shit!", "shit!"},
        {"fair winds  to all", "fair winds  to all"},
        {"", ""},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(ChattingManager::checkWords(text), masked) << text;
}

TEST_F(Chat, AnEmoticonTravelsAsTextThatAnyoneCanType) {
    EXPECT_EQ(ChattingManager::GetEmoMsg(5), "(EMO)05");
    EXPECT_EQ(ChattingManager::GetEmoMsg(12), "(EMO)12");
    // The prefix must open the text and be followed by two digits. The highest number taken is 15;
    // 16 is beyond the range, "7" is too short, and "-1" has the right length but is no pair of
    // digits.
    const std::pair<std::string, int> cases[] = {{"(EMO)07", 7},  {"(EMO)15", 15}, {"(EMO)16", -1},  {"(EMO)-1", -1},
                                                 {"(EMO)ab", -1}, {"(EMO)7", -1},  {"x(EMO)07", -1}, {"hello", -1}};
    for (const auto& [text, emoticon] : cases) {
        const auto line = Line(chat::TO_CHANNEL, 7, text);
        EXPECT_EQ(line->EmoIdx, emoticon) << text;
        // The text is kept whether or not it was taken for an emoticon.
        EXPECT_EQ(line->Messages, text);
    }
}

TEST_F(Chat, TheFifthOfTheSameTextWithinTenSecondsIsRefused) {
    // The text is recorded first and the block is asked about second, so the text being sent
    // already counts. The -1 says that it is no emoticon. CheckChatBlock answers true for a
    // refusal, hence the negation.
    const auto send = [](const std::string& text) {
        Rules().CheckSameMsg(text, -1);
        return !Rules().CheckChatBlock(true);
    };
    // Four sends with 2.5 seconds after each put the fifth at 4 × 2.5 = 10 seconds, so the limit
    // itself still belongs to the window.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(send("ahoy"));
        Pass(2.5);
    }
    // The fifth comes exactly ten seconds after the first.
    EXPECT_FALSE(send("ahoy"));
    EXPECT_EQ(PopupText(), TextData::GetText(TextCategory::Chat, 5));
    PopupManager::Instance().CloseAll();
    // This leaves the ten seconds since the fifth behind, so "ahoy" passes again. The list below
    // ends with four equal texts, one short of a refusal; without the "b" between them the six
    // would run together and the fifth would be refused.
    Pass(10.1);
    // A new run began with the fifth; a changed text starts another.
    for (const std::string text : {"ahoy", "a", "a", "b", "a", "a", "a", "a"})
        EXPECT_TRUE(send(text)) << text;
}

TEST_F(Chat, TheSixthOfTheSameEmoticonIsRefusedButNotTheFifth) {
    for (int i = 0; i < 5; ++i) {
        // Here the question comes before the recording, the reverse of the text test. The fifth
        // emoticon therefore sees four on record and passes, and the sixth is the first to see
        // five.
        EXPECT_FALSE(Rules().CheckChatBlock(false));
        Rules().CheckSameMsg({}, 3);
        Pass(1);
    }
    EXPECT_TRUE(Rules().CheckChatBlock(false));
}

TEST_F(Chat, ABlockListComesWholeWithTheReplyThatCarriesIt) {
    UserDataManager& store = UserDataManager::Instance();
    store.RecvServerData(Blocking({9, 11}));
    EXPECT_EQ(Rules().BlockUserDatas.size(), 2u);
    EXPECT_EQ(Rules().GetBlockUserData(11)->BlockUserIdx, 2);
    // A reply that lacks the section says nothing about blocks and must leave both entries in
    // place.
    store.RecvServerData(Json::Map({{"users", Json::Map()}}));
    EXPECT_EQ(Rules().BlockUserDatas.size(), 2u);
    // An empty map and a list in place of a map both have to clear the blocks, even though the
    // list has entries. The block is filled again each round, so the emptiness can come only from
    // the reply just given.
    for (const Json& emptying : {Json::Map(), Json::List({1, 2})}) {
        store.RecvServerData(Blocking({9}));
        store.RecvServerData(Json::Map({{"user_chat_block_lists", emptying}}));
        EXPECT_TRUE(Rules().BlockUserDatas.empty());
    }
}

TEST_F(Chat, AnnouncementsNameTheirItemAndShowANicknameAsTyped) {
    // Channel 1003 is announced to the player as 3.
    EXPECT_EQ(ChatData(1003).Messages,
              TextData::GetColorText("FFFF00FF", Format(TextData::GetText(TextCategory::Chat, 1), 3)));
    chat::NoticeInfoProtobuf notice;
    notice.set_notice_type(chat::Info);
    // The nickname carries a colour tag. It must turn up in the message in its escaped form, or
    // the label would colour the name instead of showing what was typed.
    notice.set_nick_name("<color=#00FF00>Boss</color>");
    notice.set_item_type(1);
    notice.set_item_idx(6);
    notice.set_item_value(3);
    const ChatData level(notice);
    EXPECT_EQ(level.ChatKind, ChatKind::GetItem);
    EXPECT_NE(level.Messages.find(Text::Escape(notice.nick_name())), std::string::npos);
    notice.set_item_type(5);
    EXPECT_EQ(ChatData(notice).Messages, "");
    notice.set_notice_type(chat::Report);
    EXPECT_EQ(ChatData(notice).ChatKind, ChatKind::None);
}

TEST_F(Chat, TabsShowTheirKindsAndBlockedSpeakersStayOut) {
    Hear(Line(chat::TO_CHANNEL, 7, "channel line"));
    Hear(Line(chat::TO_USER, 7, "whisper", "Lucia", "Ada"));
    chat::NoticeInfoProtobuf lucky;
    lucky.set_notice_type(chat::Info);
    lucky.set_userid(8);
    lucky.set_item_type(1);
    lucky.set_item_idx(6);
    lucky.set_item_value(2);
    Hear(std::make_shared<ChatData>(lucky));
    // The block is in place before user 9 speaks, so of the four lines heard only three are there
    // to be shown.
    UserDataManager::Instance().RecvServerData(Blocking({9}));
    Hear(Line(chat::TO_CHANNEL, 9, "blocked"));
    UIChatting& screen = OpenChat();
    const auto shown = [] { return std::ssize(SocketManager::Instance().FilterChatDatas); };
    EXPECT_EQ(shown(), 3);
    screen.OnValueChangedChatTab(true, ChatTabKind::Channel);
    EXPECT_EQ(shown(), 2);
    // The channel tab has to filter lines that arrive while it is open too, not only those that
    // were there when it was chosen: one more notice about an item leaves its count at two.
    Hear(std::make_shared<ChatData>(lucky));
    EXPECT_EQ(shown(), 2);
    screen.OnValueChangedChatTab(true, ChatTabKind::Whisper);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(Field("InputWhisper").GetNode().ActiveSelf());
}

TEST_F(Chat, ACancelledKeyboardEmptiesTheFieldOnceAndTheScreenStaysOpen) {
    OpenChat();
    InputField& message = Field("InputChat");
    // The focus comes first, because typed text goes to the field that has it.
    message.Focus();
    Input::Get().Edit({TextEdit::Insert, "half a thought"});
    Frames(1);
    // Back has two possible meanings here, to cancel the typing or to close the screen. With the
    // field in focus it must do only the first.
    Input::Get().PressBack();
    Frames(2);
    EXPECT_EQ(message.GetText(), "");
    EXPECT_NE(UIChatting::Instance(), nullptr);
    // What comes into the field after the cancel stays.
    message.SetText("second thought");
    // These frames give a cancel that was still pending the chance to empty the field again, which
    // it must not do.
    Frames(3);
    EXPECT_EQ(message.GetText(), "second thought");
}

/// The chat with a link to a server that the test can hang up.
struct ChatOverALink : Chat {
    // The address is set before Connect, which has to find the test's own server there. LogIn then
    // plays that server's part, so each test starts with a link that is ready for use.
    void SetUp() override {
        URLData::SelectServerData->ChatServerIp = "127.0.0.1";
        URLData::SelectServerData->ChatServerPort = Server.Port;
        Transport().Init(true);
        Transport().Connect();
        LogIn();
    }

    // Plays the server's half of the log-in in the order that the client goes through: the
    // welcome, the client's hello, its first frame, and the answer that names a channel. Welcome
    // and hello are plain text without a frame, which is why the hello is read by its length of
    // 20.
    void LogIn() {
        ASSERT_TRUE(Server.Accept());
        Server.Write(Settings::Get().ChatWelcomeMessage);
        EXPECT_EQ(Server.Read(20), Settings::Get().ChatHelloMessage);
        Server.ReadFrame();
        chat::ChatMessages answer;
        answer.mutable_chat_result_message()->set_channelid(1001);
        Server.Write(ScriptedChatServer::Frame(answer.SerializeAsString()));
        // The wait is for one more channel line than before and not for a fixed count, because a
        // test may log in a second time after the link was lost.
        const std::size_t logins = Transport().ChatCount(ChatKind::Channel);
        Until([logins] { return Transport().ChatCount(ChatKind::Channel) > logins; });
    }

    ScriptedChatServer Server;
};

TEST_F(ChatOverALink, AChannelIsEnteredOnlyByANewNumber) {
    UIChatting& screen = OpenChat();
    // Makes 4 the current channel, so that typing 4 asks for no change and is refused like "0" and
    // "abc".
    screen.RefreshChannelInfo(4);
    InputField& channel = Field("InputChannel");
    // The field tells what happened: a refused entry stays in it, an accepted one empties it.
    for (const char* typed : {"0", "abc", "4"}) {
        channel.SetText(typed);
        screen.OnScreenKeyboard(MsgType::Channel);
        screen.EnterChatMsg();
        EXPECT_EQ(channel.GetText(), typed);
    }
    // The channel entry mode from the last round still holds, so EnterChatMsg takes this for a
    // channel as well.
    channel.SetText("12");
    screen.EnterChatMsg();
    EXPECT_EQ(channel.GetText(), "");
}

TEST_F(Chat, ARowReusedForALineWithoutTextShowsNothingOfTheLastOne) {
    Hear(Line(chat::TO_CHANNEL, 7, "first words"));
    Hear(Line(chat::TO_CHANNEL, 8, ""));
    OpenChat();
    const std::vector<UIChattingListItem*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    UIChattingListItem& row = *rows.front();
    // The row that has just shown words is given the empty line directly, as happens when a list
    // uses its rows again. Whatever Init did not reset would still be visible.
    row.Init(SocketManager::Instance().FilterChatDatas.at(1));
    EXPECT_FALSE(row.GetNode().Find("ChatContentInfo")->ActiveSelf());
    EXPECT_FALSE(row.GetNode().Find("ImgThumbnail")->ActiveSelf());
}

TEST_F(Chat, OthersWordsShowAsTypedAndTheOwnWhisperNamesItsReceiver) {
    Hear(Line(chat::TO_CHANNEL, 7, "<color=#FF0000>red</color>"));
    // User 42 is the player, so this is a whisper of the player's own and its row names the
    // receiver, Lucia, and not the speaker, Ada.
    Hear(Line(chat::TO_USER, 42, "psst", "Ada", "Lucia"));
    // A line of a kind that the chat does not know is shown as a line of the game, but in its sender's words.
    Hear(Line(static_cast<chat::SendType>(5), 7, "<color=#FF0000>The game</color> says"));
    OpenChat();
    const std::vector<UIChattingListItem*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    const auto said = [](UIChattingListItem* row, std::string_view label = "TxtChatMsg") {
        return row->GetNode().Find(label)->Get<Text>()->PlainText();
    };
    EXPECT_EQ(said(rows[0]), "<color=#FF0000>red</color>");
    EXPECT_EQ(said(rows[1]), "[Lucia]psst");
    // A negative x scale mirrors the chat info, which sets the player's own line apart from those
    // of others.
    EXPECT_LT(rows[1]->GetNode().Find("ObjChatInfo")->LocalScale().x, 0);
    EXPECT_EQ(said(rows[2], "TmpSystemMsg"), "<color=#FF0000>The game</color> says");
}

TEST_F(Chat, EveryLineThatArrivesWhileTheChatIsOpenShows) {
    Hear(std::make_shared<ChatData>(1));
    OpenChat();
    for (const char* said : {"one", "two", "three"}) {
        Hear(Line(chat::TO_CHANNEL, 7, said));
        // Frames pass between the lines so that each one reaches a list that has already taken in
        // the one before. The total of four includes the line heard before the chat was opened.
        Frames(2);
    }
    EXPECT_EQ(ShownRows().size(), 4u);
}

TEST_F(Chat, SpeakersLinesShareOneHeightAndLinesOfTheGameALowerOne) {
    Hear(std::make_shared<ChatData>(3));
    Hear(Line(chat::TO_CHANNEL, 7, "words"));
    Hear(Line(chat::TO_CHANNEL, 8, ChattingManager::GetEmoMsg(2)));
    Hear(Line(chat::TO_USER, 7, "psst", "Lucia", "Ada"));
    Hear(std::make_shared<ChatData>(4));
    OpenChat();
    std::vector<UIChattingListItem*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 5u);
    const auto top = [](UIChattingListItem* row) { return row->GetNode().WorldRect().Max().y; };
    // Sorted by upper edge with the highest first, the rows stand in the order heard: 0 and 4 are
    // lines of the game, and 1 to 3 are a channel line, an emoticon and a whisper.
    std::ranges::sort(rows, std::greater{}, top);
    const auto height = [&](int i) { return rows[i]->GetNode().Size().y; };
    EXPECT_EQ(height(1), height(2));
    EXPECT_EQ(height(2), height(3));
    EXPECT_LT(height(0), height(1) / 2);
    EXPECT_EQ(height(4), height(0));
    // Each row starts where the one above it ends, but for one and the same spacing.
    const auto gap = [&](int i) { return rows[i - 1]->GetNode().WorldRect().Y - top(rows[i]); };
    // A gap is the lower edge of the row above less the upper edge of this one. The first gap
    // serves as the measure, so the test does not depend on the size of the spacing.
    for (int i = 2; i < 5; ++i)
        EXPECT_NEAR(gap(i), gap(1), 0.01) << i;
    // The names keep to the top of their rows, whether a bubble or an emoticon follows.
    const auto nameTop = [&](int i) {
        // Taken relative to the row's own upper edge, so rows at different heights can be
        // compared.
        return rows[i]->GetNode().Find("TxtNickname")->WorldRect().Max().y - rows[i]->GetNode().WorldRect().Max().y;
    };
    EXPECT_NEAR(nameTop(1), nameTop(2), 0.01);
}

TEST_F(ChatOverALink, NothingIsSentAsIfItWentWhileTheServerHasHungUp) {
    UIChatting& screen = OpenChat();
    screen.OnValueChangedChatTab(true, ChatTabKind::Whisper);
    Field("InputWhisper").SetText("Lucia");
    Field("InputChat").SetText("Meet me at the docks");
    Field("InputChannel").SetText("12");
    // The fields are filled while the link is up. After the hang-up the test waits until the
    // client has noticed it, since the refusal is checked against what CheckConnect says.
    Server.Stop();
    Until([] { return !Transport().CheckConnect(); });

    const std::string down = Format(TextData::Formats[11], TextData::GetText(TextCategory::Chat, 8),
                                    TextData::GetText(TextCategory::Chat, 9));
    const std::pair<std::string_view, std::function<void()>> sends[] = {
        {"a whisper", [&] { screen.EnterChatMsg(); }},
        {"an emoticon", [&] { screen.SendEmoticon(3); }},
        {"a channel",
         [&] {
             // The mode is changed for this one send and put back afterwards; otherwise the later
             // EnterChatMsg would send a channel number and not the whisper.
             screen.msgType = MsgType::Channel;
             screen.EnterChatMsg();
             screen.msgType = MsgType::Chat;
         }},
    };
    for (const auto& [what, send] : sends) {
        send();
        EXPECT_EQ(PopupText(), down) << what;
        // Closed after each send, so that the next one has to bring up a message of its own.
        PopupManager::Instance().CloseAll();
    }
    EXPECT_EQ(Field("InputChat").GetText(), "Meet me at the docks");
    EXPECT_EQ(Field("InputChannel").GetText(), "12");

    // The link comes back by itself, and the kept whisper then goes.
    Server.Listen();
    // The server listens again before this time passes, so that the client's own attempt to
    // reconnect finds it.
    Pass(5.5);
    LogIn();
    screen.EnterChatMsg();
    chat::ChatMessages sent;
    // The first frame after the log-in has to be the kept whisper. Had one of the refused sends
    // been queued while the link was down, it would turn up here instead.
    ASSERT_TRUE(sent.ParseFromString(Server.ReadFrame()));
    EXPECT_EQ(std::tie(sent.chat_send_message().messages(), sent.chat_send_message().nick_name()),
              std::tuple("Meet me at the docks", "Lucia"));
    // Only now that the message has gone out is the field emptied; while the link was down it kept
    // its text.
    EXPECT_EQ(Field("InputChat").GetText(), "");
    EXPECT_EQ(TopPopup(), nullptr);
}

} // namespace
} // namespace game
