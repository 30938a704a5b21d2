/*
 * Walks through the map of nearby players: opening it, the position it works from, the markers, a
 * visit to a neighbour, the reward for distance and the video that reopens it. The player's
 * position comes either from the options before the start or from the settings file while the game
 * runs. Tests open the map through the fixture's helpers and wait for it before they touch its
 * markers. Results are read from the newest popup, the commands sent and the player's gold.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "core/CalculusManager.h"
#include "core/Define.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "platform/desktop/PlaceholderAds.h"
#include "social/FriendManager.h"
#include "social/GpsManager.h"
#include "social/UIGpsMap.h"
#include "tests/support/GameTest.h"
#include "tests/support/OtherPlayer.h"
#include "ui/PopupBase.h"
#include "ui/PopupManager.h"

namespace game {
namespace {

struct MapJourney : GameTest {
    // The file's path has to be set before the game starts, so that StandAt later writes to the
    // very file the game reads.
    MapJourney() { Options.SettingsFile = Folder.Path / "settings.toml"; }

    /// As the player would, by changing the settings file while the game runs.
    void StandAt(std::string_view position) {
        WriteFile(Options.SettingsFile, Format("location = \"{0}\"\n", position));
    }
    void TapLocationButton() {
        // The button may be folded away in the menu, which is opened just when the button is not
        // in sight.
        if (!Driver::Sees("BtnImHere"))
            Play().Tap("BtnMenu");
        Play().Tap("BtnImHere");
    }
    /// The first time: past the map's window and the question for the location.
    void OpenMapFirstTime() {
        // Three answers lead to the map, in this order: the map's window, the question and the
        // permission. The first opening is already paid for, shown as 1/1, so no reward button is
        // offered.
        TapLocationButton();
        Play().Until("reaminAdCnt");
        EXPECT_TRUE(Driver::Reads("1/1"));
        EXPECT_FALSE(Driver::Sees("BtnReward"));
        Play().Tap("PopupGPS/BtnOk");
        Play().Until("BtnOk");
        Play().Tap("BtnOk");
        Play().Tap("BtnAllow");
        UntilTheMapOpens();
    }
    void UntilTheMapOpens() {
        // The instance can be null before the map has been created, and the map can exist while
        // hidden, hence both checks.
        Play().Until([] { return UIGpsMap::Instance() && UIGpsMap::Instance()->GetNode().ActiveInHierarchy(); },
                     "the map");
    }
    void UntilThePlayersShow() {
        Play().Until(
            [] {
                const UIGpsMap* map = UIGpsMap::Instance();
                // The player has a marker too, so more than one marker means that somebody else
                // has arrived.
                return map && map->MapLoaded() && map->Markers().size() > 1;
            },
            "the map and its players");
        Play().Settle();
    }
    // Dereferences the instance unchecked, so the map must have been opened first.
    static UIGpsMap& Map() { return *UIGpsMap::Instance(); }
    static UIAroundUserMapListItem* MarkerOf(int userId) {
        // Markers that are not in view are passed over before their data is read. The result is
        // null when the player has no marker, so callers assert it before they use it.
        for (UIAroundUserMapListItem* marker : Map().Markers()) {
            if (marker->IsView() && marker->aroundUserData->UserID == userId)
                return marker;
        }
        return nullptr;
    }
    // Reads the text of the newest popup, so one must be open.
    static std::string Message() { return PopupManager::Instance().GetLastPopupBase()->PopupData.Msg; }
    static std::int64_t Gold() { return UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt; }
};

TEST_F(MapJourney, WithTheLocationOffTheMapWaitsSendsNothingAndIgnoresAZoom) {
    EnterTown();
    // Counting has to begin before the map opens, since the opening itself sends Gps/GpsShowTm.
    WatchCommands();
    OpenMapFirstTime();
    Play().Wait(3);
    EXPECT_EQ(Sent("Gps/GpsShowTm"), 1);
    EXPECT_EQ(Sent("Gps/GetAroundUser"), 0);
    EXPECT_TRUE(Driver::Sees("TxtWaitMap"));
    EXPECT_FALSE(Map().MapLoaded());
    // A zoom before the picture has come changes nothing.
    Play().Wheel(5);
    Play().Wait(0.5);
    EXPECT_FLOAT_EQ(Map().ZoomOutMin(), 1);
    EXPECT_FLOAT_EQ(Map().ZoomOutMax(), 2);
    // Without a fix no start point is sent, and the button keeps working.
    Play().Tap("BtnMoveReward");
    Play().Settle();
    EXPECT_EQ(Sent("Gps/GpsMoveSet"), 0);

    // Switched on while the game runs, the location counts from the next opening of the map.
    StandAt("43.5081,16.4402");
    Play().Tap("UIGpsMap/BtnClose");
    // The map's time is still running, so this second opening leads straight to the map, without
    // the window and the questions of the first.
    TapLocationButton();
    UntilThePlayersShow();
    EXPECT_GT(Sent("Gps/GetAroundUser"), 0);
}

TEST_F(MapJourney, NearbyPlayersAreSeenZoomedVisitedAndAskedToBeFriends) {
    Options.Settings.Location = "43.5081,16.4402";
    EnterTown();
    OtherPlayer lucia(Server(), "Lucia");
    // Lucia reports her place with the same command that the map uses, which puts her 0.002
    // degrees north of the player, or about 0.22 km.
    lucia.Send("Gps/GetAroundUser", {{"MapXPos", 43.5101}, {"MapYPos", 16.4452}});
    OpenMapFirstTime();
    UntilThePlayersShow();
    ASSERT_TRUE(MarkerOf(lucia.UserId));
    ASSERT_TRUE(MarkerOf(UserDataManager::Instance().UserID));
    EXPECT_TRUE(MarkerOf(UserDataManager::Instance().UserID)->IsMine);
    // Besides the player and Lucia at least three more are present, and the list further down
    // needs one of them.
    EXPECT_GE(Map().Markers().size(), 5u);
    // Centre minus player, 1000 units a kilometre: the latitude gives x.
    const Vec2 lucias = MarkerOf(lucia.UserId)->GetNode().AnchoredPosition();
    // The difference is taken in floats. Near 43.5 these lie about 0.000004 degrees apart, roughly
    // 0.4 units on this scale, which the tolerance of 1 covers.
    EXPECT_NEAR(lucias.x, 1000 * GpsManager::GetGpsKm(43.5081f - 43.5101f, 0).x, 1);
    // Those who lie beyond the band of the map on show wait at its edge, pin, badges and name.
    const Rect shown = Map().GetNode().Find("MapView")->WorldRect();
    const Rect view = Rect::Between(shown.Min() - 1.0f, shown.Max() + 1.0f);
    for (const UIAroundUserMapListItem* marker : Map().Markers()) {
        for (const Graphic* part : marker->GetNode().GetAllInChildren<Graphic>()) {
            if (part->GetNode().ActiveInHierarchy()) {
                // The union equals the view exactly when the part lies wholly inside it. The view
                // was widened by one unit on each side to forgive rounding.
                EXPECT_EQ(view.Union(part->GetNode().WorldRect()), view)
                    << marker->aroundUserData->Nickname << " is cut off by the view's edge";
            }
        }
    }

    // Fifty steps go far past either bound, so the scale must stop at the limits the map itself
    // reports.
    Play().Wheel(50);
    Play().Wait(0.2);
    EXPECT_FLOAT_EQ(Map().GetNode().Find("ImgMap")->LocalScale().x, Map().ZoomOutMax());
    Play().Wheel(-50);
    Play().Wait(0.2);
    EXPECT_FLOAT_EQ(Map().GetNode().Find("ImgMap")->LocalScale().x, Map().ZoomOutMin());

    // From the list, the first neighbour that is not the player.
    Play().Tap("BtnViewScrollAroundUser");
    Play().Wait(0.5);
    UIAroundUserListItem* row = nullptr;
    for (UIAroundUserListItem* each : Map().GetNode().GetAllInChildren<UIAroundUserListItem>()) {
        // Keeps the first fitting row. Lucia is passed over as well, so the request goes to one of
        // the other players.
        if (!row && each->IsView() && each->aroundUserData->UserID != UserDataManager::Instance().UserID &&
            each->aroundUserData->UserID != lucia.UserId)
            row = each;
    }
    ASSERT_TRUE(row);
    const int neighbour = row->aroundUserData->UserID;
    Play().Tap(*row->GetNode().Find("m_iconBtn"));
    ASSERT_EQ(Map().SelectedMarker(), MarkerOf(neighbour));
    // The selected marker is drawn half as large again. Comparing it with the player's own marker
    // keeps the check independent of the current zoom.
    EXPECT_FLOAT_EQ(MarkerOf(neighbour)->GetNode().LocalScale().x,
                    1.5f * MarkerOf(UserDataManager::Instance().UserID)->GetNode().LocalScale().x);

    Play().Tap("m_requestUserBtn");
    Play().Settle();
    EXPECT_NE(Message().find(row->aroundUserData->Nickname), std::string::npos);
    Play().Tap("BtnOk");
    EXPECT_EQ(FriendManager::Instance().GetFriendKind(neighbour), FriendKind::Send);
    // The first request is still pending, so a second one is answered with a message instead.
    Play().Tap("m_requestUserBtn");
    EXPECT_EQ(Message(), TextData::GetText(TextCategory::Friend, 46));
    Play().Tap("BtnOk");

    Play().Tap("m_visitUserBtn");
    // UserMode is false while another player's town is on show and true again at home.
    Play().Until([] { return !UserDataManager::Instance().UserMode; }, "the visit");
    EXPECT_EQ(UserDataManager::Instance().OtherUserData->UserID, neighbour);
    Play().Settle();
    Play().Tap("BtnMyCity");
    // The way home leads back to the map by itself, without a tap on its button.
    UntilTheMapOpens();
    EXPECT_TRUE(UserDataManager::Instance().UserMode);
}

TEST_F(MapJourney, AStartPointIsRegisteredAndTheDistanceToItIsPaidAsShown) {
    Options.Settings.Location = "37.5,127.0";
    EnterTown();
    OpenMapFirstTime();
    UntilThePlayersShow();
    Play().Tap("BtnMoveReward");
    Play().Settle();
    EXPECT_EQ(Message(), TextData::GetText(TextCategory::Gps, 8));
    Play().Tap("BtnOk");

    // 0.89 km east by the game's measure is not yet far enough.
    StandAt("37.5,127.008");
    // The game needs a moment to take up the changed file. A tap made too early would still
    // measure from the old position.
    Play().Wait(2);
    Play().Tap("BtnMoveReward");
    EXPECT_EQ(Message(), TextData::GetText(TextCategory::Gps, 9));
    Play().Tap("BtnOk");

    StandAt("37.5,127.05");
    Play().Wait(2);
    const std::int64_t before = Gold();
    // At the 0.89 km for 0.008 degrees given above, 0.05 degrees come to about 5.6 km.
    const float km = GpsManager::GetGpsDistance(37.5f, 127.0f, 37.5f, 127.05f);
    const int level = static_cast<int>(UserDataManager::Instance().GetUserGoods(GoodsType::UserLevel)->Cnt);
    const int shown = CalculusManager::Instance().GetCalculusValue<int>(CalculusKind::GpsDistanceReward, level, km,
                                                                        Define::UserLevelMax);
    Play().Tap("BtnMoveReward");
    Play().Settle();
    EXPECT_EQ(Message(), Format(TextData::GetText(TextCategory::Gps, 10), km, shown));
    // Without this check a reward of zero would satisfy both the message and the balance.
    EXPECT_GT(shown, 0);
    EXPECT_EQ(Gold(), before + shown);
}

TEST_F(MapJourney, AfterItsTimeTheMapOpensAgainOnlyAfterItsVideo) {
    Options.Settings.Location = "43.5081,16.4402";
    EnterTown();
    OpenMapFirstTime();
    Play().Tap("UIGpsMap/BtnClose");
    Play().Settle();

    // After 61 minutes the paid time is over, and the window shows 0/1 where it showed 1/1 before.
    base::Clock::Advance(base::TimeSpan::FromMinutes(61));
    TapLocationButton();
    Play().Until("reaminAdCnt");
    EXPECT_TRUE(Driver::Reads("0/1"));
    Play().Tap("PopupGPS/BtnOk");
    EXPECT_EQ(Message(), TextData::GetText(TextCategory::Common, 212));
    // Both open windows have a BtnOk, so the path names the one that is meant.
    Play().Tap("PopupNormal/BtnOk");

    Play().Tap("BtnReward");
    Play().Until("BtnAdSkip");
    // The button that ends the video is tapped after its full length has passed, and that brings
    // the count back to 1/1.
    Play().Wait(platform::PlaceholderAds::VideoSeconds);
    Play().Tap("BtnAdDone");
    Play().Settle();
    EXPECT_TRUE(Driver::Reads("1/1"));
    Play().Tap("PopupGPS/BtnOk");
    UntilThePlayersShow();
}

} // namespace
} // namespace game
