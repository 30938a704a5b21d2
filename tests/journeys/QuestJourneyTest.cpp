#include "base/Clock.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "quests/QuestManager.h"
#include "server/LocalServer.h"
#include "server/frame/Call.h"
#include "tests/support/GameTest.h"
#include "tests/support/TownRoad.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr int Hut = 1001;

struct QuestJourney : GameTest {
    static std::int64_t Goods(GoodsType goods) { return UserDataManager::Instance().GetUserGoods(goods)->Cnt; }
    static std::string TopScreen() {
        const UIBase* screen = UIManager::Instance().GetUIBaseNow();
        return screen ? screen->Name : "";
    }
    server::AttendRecord Attendance() {
        server::AttendRecord record;
        Server().WithPlayer(UserDataManager::Instance().UserID,
                            [&](server::Call& call) { record = *call.Player.Attendance.Find(); });
        return record;
    }
    void OpenMarket(const char* tab) {
        Play().Until("BtnMenu");
        if (!Driver::Sees("BtnMarket"))
            Play().Tap("BtnMenu");
        Play().Tap("BtnMarket");
        Play().Tap(tab);
    }
};

TEST_F(QuestJourney, TheFirstStartOfADayOffersTheCalendarsAndAnErrandDoneByPlayPaysByItself) {
    EnterTown("Marco", true);
    // Before the first tutorial has come back only the event's calendar may open, above the news; the week's
    // calendar follows once the news are put away.
    Play().Until([] { return TopScreen() == "UIEvAttendanceCheck"; }, "the event's calendar");
    Play().Tap("UIEvAttendanceCheck/BtnOk");
    Play().Until("UIImgNotice/BtnClose");
    Play().Tap("UIImgNotice/BtnClose");
    Play().Until([] { return TopScreen() == "UIAttendanceCheck"; }, "the week's calendar");
    Play().Tap("UIAttendanceCheck/BtnOk");
    Play().Tap("PopupPackageShop/BtnClose");
    Play().Settle();
    EXPECT_EQ(Goods(GoodsType::Gold), 1500 + 1000 + 500) << "the start, the event's first day and the week's";

    // Building the hut is the first errand: its popup comes by itself, and the reward with it.
    OpenMarket("TabBuildTree");
    Play().Tap(Format("tree_{0}", Hut));
    Play().Tap("BtnUpgrade");
    Play().Tap("PopupNewBuild/BtnOk");
    Play().Tap("TabBuildings");
    Play().Tap("UIMarketBuildingListItem0");
    Play().Tap(Label{"110"});
    Play().Tap("BtnBuild");
    Play().Until("PopupQuestResult/BtnOk");
    const std::int64_t before = Goods(GoodsType::Gold);
    Play().Tap("PopupQuestResult/BtnOk");
    Play().Settle();
    EXPECT_EQ(Goods(GoodsType::Gold), before + 100);
    drive::TakeAttendance(Play());

    // The quest screen lists what is open now, and a restart keeps all of it.
    const int open = QuestManager::Instance().GetQuestCnt();
    EXPECT_EQ(open, 4) << "three errands and today's order";
    EnterTown();
    EXPECT_EQ(QuestManager::Instance().GetQuestCnt(), open);
    Play().Tap("BtnQuest");
    Play().Until("UIQuest/BtnClose1");
    EXPECT_TRUE(Driver::Reads("Daily"));
    Play().Tap("UIQuest/BtnClose1");

    // A day later the calendars come back.
    base::Clock::Advance(base::TimeSpan::FromDays(1));
    EnterTown("Marco", true);
    Play().Until([] { return TopScreen() == "UIEvAttendanceCheck" || TopScreen() == "UIAttendanceCheck"; },
                 "a calendar");
    drive::TakeAttendance(Play());
    EXPECT_TRUE(Attendance().Taken);
    EXPECT_EQ(Attendance().Day, 2);
}

} // namespace
} // namespace game
