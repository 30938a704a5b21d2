/*
 * Plays the chat of one game client against a second player, who talks to the same local server
 * without a screen of her own. Each test enters the town, lets her join the chat and then waits
 * for its own login, because lines said earlier could miss this player. What the client sends is
 * checked by what she hears, and what she says by the labels that appear. Messages arrive in their
 * own time, so a test waits for a line before it judges the screen.
 */
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "net/SocketManager.h"
#include "social/ChatData.h"
#include "social/ChattingManager.h"
#include "social/UIChatting.h"
#include "social/UIChattingListItem.h"
#include "tests/support/GameTest.h"
#include "tests/support/OtherPlayer.h"

namespace game {
namespace {

struct ChatJourney : GameTest {
    /// A link that is up is not yet one that the chat knows: until the server has answered the login with a channel,
    /// a whisper to this player finds nobody.
    void JoinChat() {
        Play().Until([] { return SocketManager::Instance().ChatCount(ChatKind::Channel) > 0; }, "the chat login");
    }
    void OpenChat() {
        JoinChat();
        Play().Tap("BtnChat");
        Play().Until("ScrollChat");
    }
    // Typed text goes to the field that has the focus, so the tap has to come first.
    void Write(const std::string& field, std::string_view text) {
        Play().Tap(field);
        Play().Type(text);
    }
    void Send(std::string_view text) {
        Write("InputChat", text);
        Play().Tap("BtnSend");
    }
    /// The shown row of the newest line of that speaker.
    static UIChattingListItem& RowOf(int userId) {
        // Newer lines stand lower, so the smallest y wins: of two active rows at 300 and 120, the
        // one at 120 is returned. Hidden rows are passed over before their data is read. With no
        // row left it throws, which fails the test with the speaker's number instead of handing a
        // null to the caller.
        UIChattingListItem* newest = nullptr;
        for (UIChattingListItem* row : UIChatting::Instance()->GetNode().GetAllInChildren<UIChattingListItem>()) {
            if (row->GetNode().ActiveSelf() && row->chatData->UserID == userId &&
                (!newest || row->GetNode().Position().y < newest->GetNode().Position().y))
                newest = row;
        }
        if (!newest)
            throw std::runtime_error("no line of " + std::to_string(userId));
        return *newest;
    }
};

TEST_F(ChatJourney, TwoPlayersTalkInTheirChannelAndWhisper) {
    EnterTown("Marco");
    OtherPlayer lucia(Server(), "Lucia");
    lucia.EnterChat();
    OpenChat();

    Send("Ahoy, Lucia!");
    EXPECT_EQ(lucia.Hear().send_user_info().nick_name(), "Marco");
    Play().Until(Label{"Ahoy, Lucia!"});
    // The tags are looked for as part of the line, just as she typed them.
    lucia.Say("<color=#FF0000>Welcome</color> to the lagoon");
    Play().Until(Label{"<color=#FF0000>Welcome</color> to the lagoon"});

    Play().Tap("ToggleChatTab2");
    Write("InputWhisper", "Lucia");
    Send("Meet me at the docks");
    const chat::ChatRecvMessage whisper = lucia.Hear();
    EXPECT_EQ(whisper.send_type(), chat::TO_USER);
    EXPECT_EQ(whisper.nick_name(), "Marco");
    // The sender's own copy names the receiver.
    Play().Until(Label{"[Lucia]Meet me at the docks"});
    EXPECT_EQ(lucia.Whisper("On my way", "Marco"), chat::Ok);
    Play().Until(Label{"On my way"});

    // The field still holds Lucia from the whisper before, so it is emptied before another name is
    // typed.
    UIChatting::Instance()->GetNode().Find("InputWhisper")->Get<InputField>()->SetText("");
    Write("InputWhisper", "Nobody");
    Send("Hello?");
    Play().Until(Label{TextData::GetText(TextCategory::Chat, 22)});
    Play().Tap("BtnOk");

    // The card asks her to be a friend, with her level as the chat server knows it.
    Play().Tap(*RowOf(lucia.UserId).GetNode().Find("BtnUserTooltip0"));
    Play().Tap("BtnTooltip1");
    Play().Until(Label{Format(TextData::GetText(TextCategory::Friend, 17), "Lv.1 Lucia")});
    Play().Tap("BtnTooltip3");
    // The card's whisper button puts her name in place of the "Nobody" typed above.
    EXPECT_EQ(UIChatting::Instance()->GetNode().Find("InputWhisper")->Get<InputField>()->GetText(), "Lucia");
}

TEST_F(ChatJourney, ABlockedPlayerIsHeardAgainOnlyOnceUnblocked) {
    EnterTown("Marco");
    OtherPlayer lucia(Server(), "Lucia");
    lucia.EnterChat();
    OpenChat();
    lucia.Say("Buy my wool!");
    Play().Until(Label{"Buy my wool!"});

    Play().Tap(*RowOf(lucia.UserId).GetNode().Find("BtnUserTooltip0"));
    Play().Until(Label{TextData::GetText(TextCategory::Chat, 19)});
    Play().Tap("BtnTooltip2");
    Play().Until(Label{TextData::GetText(TextCategory::Chat, 20)});
    EXPECT_NE(ChattingManager::Instance().GetBlockUserData(lucia.UserId), nullptr);
    Play().Tap("BtnTooltipClose");
    lucia.Say("Cheap wool, best wool!");
    // That her line is missing proves nothing until something sent after it has arrived. The
    // player's own line is that marker: once it shows, the blocked one has had its turn.
    Send("Quiet at last");
    Play().Until(Label{"Quiet at last"});
    EXPECT_FALSE(Driver::Sees(Label{"Cheap wool, best wool!"}));

    // The block outlives a restart, and is lifted in its list.
    Quit();
    EnterTown();
    OtherPlayer again(Server(), "Lucia");
    again.EnterChat();
    OpenChat();
    Play().Tap("BtnBlockList");
    Play().Until("UIBlockUserListItem/BtnRemove");
    Play().Tap("UIBlockUserListItem/BtnRemove");
    Play().Tap("BtnYes");
    Play().Until(Label{TextData::GetText(TextCategory::Chat, 11)});
    Play().Tap("PopupBlockUsers/BtnClose");
    again.Say("Sorry for the noise");
    Play().Until(Label{"Sorry for the noise"});
}

TEST_F(ChatJourney, TheNewestLineStaysInViewWhenTheWindowChanges) {
    EnterTown("Marco");
    OtherPlayer lucia(Server(), "Lucia");
    lucia.EnterChat();
    OpenChat();
    for (int line = 1; line <= 12; ++line)
        lucia.Say(Format("Line {0}", line));
    // The wait looks at the chat's data and not at a label, so it holds whether or not the twelfth
    // row is scrolled into view.
    Play().Until(
        [] {
            const auto& lines = SocketManager::Instance().FilterChatDatas;
            return !lines.empty() && lines.back()->Messages == "Line 12";
        },
        "her lines");
    // The player's own line brings the list to its end.
    Send("Slow down, Lucia");
    Play().Until(Label{"Slow down, Lucia"});
    // Taller, then shorter again: the list changes its height both ways.
    for (const auto& [width, height] : {std::pair{1200, 900}, {1600, 900}}) {
        Play().Resize(width, height);
        Play().Settle();
        // An equal Y, within 1 for rounding, means that the row and the viewport share that edge:
        // the newest line is neither cut off there nor scrolled away from it.
        const Rect view = UIChatting::Instance()->GetNode().Find("ScrollChat/Viewport")->WorldRect();
        const Rect newest = RowOf(UserDataManager::Instance().UserID).GetNode().WorldRect();
        EXPECT_NEAR(newest.Y, view.Y, 1) << width << "x" << height;
    }
}

TEST_F(ChatJourney, TheTickerShowsOthersLinesOverTheTownForAWhile) {
    EnterTown("Marco");
    OtherPlayer lucia(Server(), "Lucia");
    lucia.EnterChat();
    // The chat is joined but its window stays closed, since the ticker is what shows lines over
    // the town.
    JoinChat();
    lucia.Say("Fair winds, all");
    // The ticker joins name, colon and words with no-break spaces, so a label with ordinary spaces
    // would not match.
    Play().Until(Label{"Lucia\u00A0:\u00A0Fair\u00A0winds,\u00A0all"});
    Play().Wait(3.5);
    EXPECT_FALSE(Driver::Sees(Label{"Lucia\u00A0:\u00A0Fair\u00A0winds,\u00A0all"}));
    lucia.Say(ChattingManager::GetEmoMsg(4));
    // An emoticon has no words to show: after the colon come only five no-break spaces, and the
    // picture is a node of its own, checked next.
    Play().Until(Label{"Lucia\u00A0:\u00A0\u00A0\u00A0\u00A0\u00A0"});
    EXPECT_TRUE(Driver::Sees("ChatOneLine/ImgEmoticon"));
}

} // namespace
} // namespace game
