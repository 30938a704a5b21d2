/*
 * Checks which local notifications are scheduled, and when, for gift hours, harvests and ships.
 * The fixture fixes the time of day and the gap to the server's clock, tests add huts and ships
 * straight to the managers, and Schedule turns the result into short lines of time and title. The
 * last test lets time pass with the game minimised instead.
 */
#include "base/Clock.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "platform/desktop/Desktop.h"
#include "shell/NotificationManager.h"
#include "ships/ShipData.h"
#include "ships/ShipManager.h"
#include "tests/support/GameTest.h"
#include "town/BuildingData.h"
#include "town/BuildingManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// In town at 13:00 on the device, whose clock is two hours behind the server's.
struct NotificationTest : GameTest {
    void SetUp() override {
        EnterTown();
        // Moves to 13:00 on the next day, so the step is always forwards: from 15:00 it is 22
        // hours.
        Clock::Advance(Clock::LocalNow().Date().AddDays(1).AddHours(13) - Clock::LocalNow());
        TimeManager::Instance().RecvGetServerTime(
            Json::Map({{"ServerTime", Clock::LocalNow().AddHours(2).ToString()}}));
        BuildingManager::Instance().buildingDataDic.clear();
    }

    static void SwitchOff(NotificationKind kind) { NotificationManager::Instance().SetNotificationKind(kind, false); }

    static void AddHut(int idx, double minutesLeft) {
        const auto hut = std::make_shared<BuildingData>();
        hut->ItemType = ItemType::Builds;
        hut->Idx = idx;
        hut->BaseData = TableDataManager::Instance().GetBuildingBaseData(ItemType::Builds, 1001);
        hut->TimeKind = TimeKind::InProgress;
        // Counted from the server's time. With 570 minutes left at 13:00 on the device, the hut is
        // due at 22:30 there, not at 00:30.
        hut->KindEndTime = TimeManager::Now().AddMinutes(minutesLeft);
        BuildingManager::Instance().buildingDataDic[idx] = hut;
    }

    /// Its timer runs for the next hour.
    static void AddShip(int idx, TimeKind kind, int battlePer, BattleResult battle) {
        const auto ship = std::make_shared<ShipData>(Json::Map({{"SpIdx", idx}}), false);
        ship->TableIdx = 1;
        ship->TimeKind = kind;
        ship->KindStartTime = TimeManager::Now();
        ship->KindEndTime = TimeManager::Now().AddHours(1);
        ship->BattleTimePer = battlePer;
        ship->BattleResult = battle;
        ShipManager::Instance().ShipDataDic[idx] = ship;
    }

    // Each call replaces the earlier schedule, which lets a test switch a kind off and look again.
    static std::vector<std::string> Schedule() {
        NotificationManager::Instance().addLocalTimeNoti();
        std::vector<std::string> lines;
        for (const auto& notification : platform::Notifications::Get().Scheduled())
            lines.push_back(notification.FireTime.ToString("HH:mm ") + notification.Title);
        return lines;
    }
};

TEST_F(NotificationTest, GiftHoursAreAnnouncedThreeDaysAheadButNotInThePast) {
    // At 13:00 today's 12:00 has passed, leaving two of those and three at 18:00. They are listed
    // by hour, not by date.
    EXPECT_THAT(Schedule(),
                ElementsAre("12:00 Tessara", "12:00 Tessara", "18:00 Tessara", "18:00 Tessara", "18:00 Tessara"));
    SwitchOff(NotificationKind::Ad);
    EXPECT_THAT(Schedule(), ElementsAre());
    EXPECT_THAT(ReadFile(Folder.Path / "analytics.jsonl").value(),
                HasSubstr(R"("topic":"news","value":"unsubscribed")"));
}

TEST_F(NotificationTest, TheFirstOwnHarvestOfAKindIsAnnouncedUnlessItFallsInTheQuietHours) {
    SwitchOff(NotificationKind::Ad);
    AddHut(1, 600);
    // Hut 2 is due at 22:30, before hut 1 at 23:00, and hut 3 is already past, so only 22:30 is
    // announced.
    AddHut(2, 570);
    AddHut(3, -1);
    UserDataManager::Instance().UserMode = false;
    UserDataManager::Instance().OtherUserData = std::make_shared<UserData>();
    EXPECT_THAT(Schedule(), ElementsAre("22:30 Production complete"));
    SwitchOff(NotificationKind::AdNight);
    EXPECT_THAT(Schedule(), ElementsAre());
}

TEST_F(NotificationTest, AShipIsAnnouncedForItsPiratesItsReturnOrItsLaunch) {
    SwitchOff(NotificationKind::Ad);
    // The battle comes at 40 % of the hour, 24 minutes after 13:00. Ship 2 has won its battle and
    // ship 3 has none, yet their returns share one line.
    AddShip(1, TimeKind::InProgress, 40, BattleResult::BeforeBattle);
    AddShip(2, TimeKind::InProgress, 40, BattleResult::Win);
    AddShip(3, TimeKind::InProgress, 0, BattleResult::BeforeBattle);
    AddShip(4, TimeKind::InBuild, 0, BattleResult::BeforeBattle);
    EXPECT_THAT(Schedule(), ElementsAre("13:24 Pirates!", "14:00 Trade", "14:00 Your ships"));
    SwitchOff(NotificationKind::TradeComplete);
    SwitchOff(NotificationKind::ProductionComplete);
    EXPECT_THAT(Schedule(), ElementsAre("13:24 Pirates!"));
}

TEST_F(NotificationTest, OneShowsOnceWhileMinimisedAndTheRestAreCancelledOnReturn) {
    // A reference, so it shows what is added later.
    const auto& shown = platform::Desktop::Get().Notified;
    AddHut(1, 1);
    Play().Minimise();
    Play().Wait(55);
    EXPECT_EQ(shown.size(), 0u);
    Play().Wait(10);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0].Text,
                HasSubstr(BuildingManager::Instance().buildingDataDic.at(1)->BaseData->GetItemTypeName()));
    BuildingManager::Instance().buildingDataDic.clear();
    Play().Restore();
    EXPECT_TRUE(platform::Notifications::Get().Scheduled().empty());
}

} // namespace
} // namespace game
