/*
 * Plays the weekly and the event attendance calendars against scripted server replies. A test
 * stores a record with RecvServerData and opens the screen, which sends its claim by itself;
 * Answer or Refuse then settles that claim, and Stamps counts the cells marked as taken. Close has
 * to come after that, because the weekly calendar refuses to go while its claim is unanswered.
 */
#include "quests/QuestManager.h"
#include "quests/UIAttendanceCheck.h"
#include "quests/UIEvAttendanceCheck.h"
#include "tests/support/ScriptedTown.h"
#include "ui/UIManager.h"

#include <limits>

namespace game {
namespace {

constexpr int Cells = 7;

struct Attendance : ScriptedTown {
    Attendance() {
        Enter({});
        QuestManager::Instance().Init();
        // Every tutorial is done, so that the HUD that comes back starts none.
        Give("user_goods", GoodsType::TutoBit, 0x7FFFFFFF);
    }

    static Json Week(int day, bool taken) {
        return Json::Map({{"user_attends", Json::Map({{"AtdIdx", 1}, {"AtdDay", day}, {"RwdFlg", taken ? 1 : 0}})}});
    }
    // In the bits, 1 is the day's reward and 2 its doubling, so 3 means both are taken. The inner
    // key "1" repeats the event's index.
    static Json Event(int day, int bits) {
        return Json::Map({{"user_event_attends",
                           Json::Map({{"1", Json::Map({{"EvtAtdIdx", 1}, {"AtdDay", day}, {"RwdFlgBit", bits}})}})}});
    }
    static int Stamps(const UIBase& screen) {
        int stamped = 0;
        // Cells are numbered from 0, so day 4 is ObjAttendance3. Each of the seven nodes must
        // exist, as the result of Find is used unchecked.
        for (int cell = 0; cell < Cells; ++cell)
            stamped += screen.GetNode().Find(Format("ObjAttendance{0}", cell))->ActiveSelf();
        return stamped;
    }
    static bool IsOpen(std::string_view name) { return UIManager::Instance().GetUIBase(name) != nullptr; }
    /// Closes the calendar through its OK button, and answers what the HUD that comes back asks.
    void Close(UIBase& screen) {
        Click(screen.GetNode(), "BtnOk");
        // One answer can lead to another request, so this goes on until two frames pass with no
        // connection open.
        for (Frames(2); Net().IsConnecting(); Frames(2)) {
            AwaitRequest();
            Web.Answer(Reply({}).Dump());
        }
    }
};

TEST_F(Attendance, TheWeeksCalendarStampsTheDaysTakenAndClosesOnlyOnceTheClaimIsAnswered) {
    // Before the answer the earlier days are stamped, min(Day - 1, 7), and after it today as well:
    // day 3 goes from 2 to 3, while day 9 stays at 7.
    const struct {
        int Day;
        int Before, After;
        const char* Message;
    } days[] = {{1, 0, 1, "Day 1: you received Gold x500."},
                {3, 2, 3, "Day 3: you received Gold x1000."},
                // A day beyond the calendar stamps every cell; the week has no reward row for it.
                {9, Cells, Cells, ""}};
    for (const auto& one : days) {
        SCOPED_TRACE(one.Day);
        User().RecvServerData(Week(one.Day, false));
        UIManager::Instance().OpenUI<UIAttendanceCheck>(UIManager::Hash("path", "Quest"));
        auto* screen = UIAttendanceCheck::Instance();
        ASSERT_TRUE(screen);
        EXPECT_EQ(Stamps(*screen), one.Before);
        // Neither the button nor the back key may close the screen while the claim is out.
        Click(screen->GetNode(), "BtnOk");
        EXPECT_FALSE(screen->CheckDeviceBack());
        EXPECT_TRUE(IsOpen("UIAttendanceCheck")) << "not before the claim is answered";

        Answer("User/AttendRwd", Week(one.Day, true));
        EXPECT_EQ(Stamps(*screen), one.After);
        EXPECT_EQ(screen->GetNode().Find("TxtMsg")->Get<Text>()->PlainText(), one.Message);
        Close(*screen);
        EXPECT_FALSE(IsOpen("UIAttendanceCheck"));
    }
}

TEST_F(Attendance, ARefusedClaimLetsTheCalendarBeClosedAndItComesBackOnlyWithTheNextRecord) {
    User().RecvServerData(Week(2, false));
    UIManager::Instance().OpenUI<UIAttendanceCheck>(UIManager::Hash("path", "Quest"));
    Refuse("User/AttendRwd");
    // Only day 1 is stamped, since today's reward was not granted.
    EXPECT_EQ(Stamps(*UIAttendanceCheck::Instance()), 1);
    EXPECT_TRUE(UIAttendanceCheck::Instance()->CheckDeviceBack());
    Close(*UIAttendanceCheck::Instance());
    EXPECT_FALSE(IsOpen("UIAttendanceCheck")) << "the HUD that comes back does not offer it again";

    // The same day arrives again as a new record, and that is enough for CheckAttendance to offer
    // the calendar once more.
    User().RecvServerData(Week(2, false));
    QuestManager::Instance().CheckAttendance();
    EXPECT_TRUE(IsOpen("UIAttendanceCheck"));
}

TEST_F(Attendance, AnEventOffersItsDoublingOnlyOnTheDaysThatHaveOneAndUntilItIsTaken) {
    // The newcomer's week doubles days 1, 2, 4 and 5.
    const struct {
        int Day;
        bool Doubled;
    } days[] = {{1, true}, {3, false}, {4, true}};
    for (const auto& one : days) {
        SCOPED_TRACE(one.Day);
        User().RecvServerData(Event(one.Day, 0));
        UIManager::Instance().OpenUI<UIEvAttendanceCheck>(UIManager::Hash("path", "Quest", "EvtAtdIdx", 1));
        auto* screen = UIEvAttendanceCheck::Instance();
        ASSERT_TRUE(screen);
        const Json claim = Answer("Event/EventAttendRwd", Event(one.Day, 1));
        // The claim sent on opening asks for the plain reward; the doubling is offered afterwards,
        // through the button.
        EXPECT_EQ(claim["AdRwdFlg"], Json(false));
        EXPECT_EQ(Stamps(*screen), one.Day);
        const Node& button = *screen->GetNode().Find("BtnAdRwd");
        EXPECT_EQ(button.ActiveSelf(), one.Doubled);
        // On a later day the button has to lie on that day's cell, for day 4 on ObjAttendance3.
        // Its place on day 1 is not checked.
        if (one.Doubled && one.Day > 1) {
            const Node& today = *screen->GetNode().Find(Format("ObjAttendance{0}", one.Day - 1));
            EXPECT_TRUE(today.WorldRect().Contains(button.Position())) << "on today's stamp";
        }
        // The new record alone does not redraw the open screen, so the refresh is called by hand.
        // The button reference is good only until Close.
        User().RecvServerData(Event(one.Day, 3));
        screen->RefreshAttendanceList();
        EXPECT_FALSE(button.ActiveSelf()) << "the doubling is taken";
        Close(*screen);
        EXPECT_FALSE(IsOpen("UIEvAttendanceCheck"));
    }
}

TEST_F(Attendance, ADamagedDayBelowZeroStampsNothing) {
    // The lowest int is the hardest case: Day - 1 does not fit in an int there, and signed
    // overflow is undefined. The expected count is 0 for both calendars.
    constexpr int Lowest = std::numeric_limits<int>::min();
    User().RecvServerData(Event(Lowest, 0));
    UIManager::Instance().OpenUI<UIEvAttendanceCheck>(UIManager::Hash("path", "Quest", "EvtAtdIdx", 1));
    ASSERT_TRUE(UIEvAttendanceCheck::Instance());
    EXPECT_EQ(Stamps(*UIEvAttendanceCheck::Instance()), 0);

    User().RecvServerData(Week(Lowest, false));
    UIManager::Instance().OpenUI<UIAttendanceCheck>(UIManager::Hash("path", "Quest"));
    ASSERT_TRUE(UIAttendanceCheck::Instance());
    EXPECT_EQ(Stamps(*UIAttendanceCheck::Instance()), 0);
}

} // namespace
} // namespace game
