/*
 * Checks what floats over the buildings: help markers, friends' offers, notices in their balloons,
 * and the icons of gains and tickets. Records go in through Enter or RecvServerData, time moves
 * with Pass and Frames, and taps go through Click, with Answer or Refuse playing the server. A
 * building's notice keeps its state by itself and holds a balloon just while it has something to
 * show in view, so many checks look at the notice and the balloon separately.
 */
#include "data/UserData.h"
#include "tests/support/ScriptedTown.h"
#include "town/CameraManager.h"
#include "town/WorldUIManager.h"
#include "town/overlays/UIBuildingHelpNotice.h"
#include "town/overlays/UIBuildingNotice.h"
#include "town/overlays/UIFriendBuildingNotice.h"
#include "town/overlays/UIGetItem.h"

namespace game {
namespace {

struct OverlaysTest : ScriptedTown {
    static constexpr int Helper = 77;

    static Building& Works(int idx) { return Object(ItemType::Builds, idx); }
    // The record is taken by value, so the caller's own copy stays without the helper's id.
    static Json Helped(Json record, int userId = Helper) { return record.Set("HelpFrdUserID", userId); }
    // Tells the player's data who the helper is, so that a marker can put a name to the id in
    // HelpFrdUserID. Call it before Enter, as the first test does, so the name is known when the
    // markers are made.
    static void MeetHelper() {
        const Json helper = Json::Map({{"UserID", Helper}, {"NkNm", "Isabella"}});
        User().RecvServerData(Json::Map({{"user_build_help_infos", Json::List({helper})}}));
    }
    // Asks for the state in the hierarchy, so a part that is active itself still counts as hidden
    // under an inactive parent. The part has to exist in the overlay, because the result of Find
    // is used without a check.
    static bool Shows(const Component& overlay, std::string_view part) {
        return overlay.GetNode().Find(part)->ActiveInHierarchy();
    }
    /// A building's notice shows only in its balloon.
    static bool Shows(const BuildingNotice& notice, std::string_view part) {
        const UIBuildingNotice* balloon = notice.Balloon();
        return balloon && Shows(*balloon, part);
    }
    /// Takes the camera as far from the building as it goes, zoomed in; false if the building is still in view.
    bool GoFarFrom(const Building& building) {
        Camera& camera = *CameraManager::Instance().MainCamera;
        camera.OrthographicSize = 40;
        const Vec2 from = building.NotiPos;
        // The target lies far beyond the town on the side away from the building: a building at a
        // positive x sends the camera towards -1e5. The frame that follows lets the camera settle
        // before its view is read.
        camera.GetNode().SetPosition(from + Vec2(from.x > 0 ? -1e5f : 1e5f, from.y > 0 ? -1e5f : 1e5f));
        Frames(1);
        const Rect view = camera.VisibleRect();
        const float margin = view.Height;
        // The view is widened by its own height on all four sides, so the building has to be well
        // outside the screen and not merely past its edge.
        return !Rect{view.X - margin, view.Y - margin, view.Width + 2 * margin, view.Height + 2 * margin}.Contains(
            from);
    }
    static std::string Nickname(const Component& overlay) {
        return overlay.GetNode().Find("Nickname")->Get<Text>()->GetText();
    }
};

TEST_F(OverlaysTest, OneTapCollectsAllTheHelpOfAFriendAndCanBeRepeatedAfterARefusal) {
    MeetHelper();
    Enter({Helped(Finished(Workshop(1, Hut, 0, 0))), Helped(Finished(Workshop(2, Hut, 8, 0)))});
    ASSERT_EQ(Town().buildingHelpList.size(), 2);
    const Handle<UIBuildingHelpNotice> marker = Town().buildingHelpList.front();
    const int first = marker->TargetBuilding->BuildingData->Idx;
    // The helper's name, Isabella, is cut to two letters and dots on the marker.
    EXPECT_EQ(Nickname(*marker), "Is...");

    Click(marker->GetNode(), "BtnGetFriendHelp");
    EXPECT_EQ(Town().buildingHelpList.size(), 1);
    Refuse("GetFriendBdHelp");
    // While isCompleting stayed set the building would count as busy, so a refusal has to clear it
    // for the next tap to work.
    EXPECT_FALSE(Works(first).isCompleting);

    Click(marker->GetNode(), "BtnGetFriendHelp");
    // This second tap comes while the first is unanswered. The loop below then expects one request
    // per building, the tapped one first.
    Click(marker->GetNode(), "BtnGetFriendHelp");
    // The two indices are 1 and 2, so 3 - first is the other building, whichever marker came
    // first.
    for (const int idx : {first, 3 - first}) {
        const Json sent = Answer("GetFriendBdHelp", Reply({Workshop(idx, Hut, idx == 1 ? 0 : 8, 0)}));
        EXPECT_EQ(sent["BdIdx"].Dump(), std::to_string(idx));
        // Time has to pass between the answers, so that the marker can go on to the next building
        // and, after the last one, go away.
        Pass(0.6);
    }
    EXPECT_FALSE(marker);
    EXPECT_TRUE(Town().buildingHelpList.empty());
}

TEST_F(OverlaysTest, AVisitedBuildingOffersHelpUntilItFinishesOrSomebodyHelps) {
    Enter({});
    const auto host = std::make_shared<UserData>();
    host->RecvServerData(Reply({Running(Workshop(1, Hut, 0, 0)), Workshop(2, Hut, 4, 0),
                                Helped(Running(Workshop(3, Hut, 8, 0)), Helper + 1)}));
    host->RecvServerData(Count("user_lands", LandKind::Tessara, 16));
    User().SetUserMode(false, host);
    // Switching the user mode changes whose data is shown; the town is then rebuilt from it by
    // this refresh, and the notices looked up below belong to the host's buildings.
    Grid().RefreshLandKind(LandKind::Tessara);

    const UIFriendBuildingNotice& offer = *Works(1).uiFriendBuildingNotice;
    EXPECT_TRUE(Shows(offer, "BtnSetBuildingHelp/Heart0"));
    EXPECT_FALSE(Shows(offer, "BtnSetBuildingHelp/Heart1"));
    EXPECT_FALSE(Shows(*Works(2).uiFriendBuildingNotice, "BtnSetBuildingHelp"));
    EXPECT_FALSE(Shows(*Works(3).uiFriendBuildingNotice, "BtnSetBuildingHelp"));
    EXPECT_EQ(Nickname(*Works(3).uiFriendBuildingNotice), "???");

    // The running work ends within these 32 seconds, and the offer to help gives way to the other
    // button without any new record from the server.
    Pass(32);
    EXPECT_FALSE(Shows(offer, "BtnSetBuildingHelp"));
    EXPECT_TRUE(Shows(offer, "BtnGetBuildingHelp/Heart0"));
}

TEST_F(OverlaysTest, ANoticeFollowsItsBuildingsMovesAndNewRecords) {
    Enter({Finished(Workshop(1, Hut, 0, 0))});
    Pass(0.3);
    Building& hut = Works(1);
    const BuildingNotice& notice = hut.uiBuildingNotice;
    // Reads NotiPos anew at each call, so it compares the balloon with where the building is now
    // and not with where it was when the lambda was made.
    const auto placed = [&] {
        const Vec2 over = WorldUIManager::Instance().GetWorldToUIScreenPos(hut.NotiPos);
        return notice.Balloon() && glm::distance(Vec2(notice.Balloon()->GetNode().Position()), over) < 0.01f;
    };
    EXPECT_TRUE(Shows(notice, "BtnProduct"));
    EXPECT_TRUE(placed());

    hut.UpdateData(hut.GetNode().Position() + Vec3(3, 1, 0), true);
    Pass(0.1);
    EXPECT_TRUE(placed());

    // Work started again, in a record of its own.
    auto again = std::make_shared<BuildingData>(*hut.BuildingData);
    // The copy leaves the old record finished. A notice that went on looking at the old one would
    // still show its product, and the last check would fail.
    again->KindEndTime = TimeManager::Now().AddSeconds(3600);
    hut.SetBuildingData(again, false);
    Pass(0.1);
    EXPECT_FALSE(Shows(notice, "BtnProduct"));
}

TEST_F(OverlaysTest, OnlyACrowdOfDecorationNoticesIsThinnedOut) {
    const auto shownAmong = [this](int shrubs) {
        std::vector<Json> town{Finished(Workshop(1, Hut, 0, 12))};
        // Shrubs fill the land row by row, 16 to a row. The larger town of 192 takes rows 0 to 11,
        // which leaves row 12 free for the workshop.
        for (int i = 0; i < shrubs; ++i)
            town.push_back(Finished(Deco(i + 1, Shrub, i % 16, i / 16)));
        Enter(town);
        Pass(0.3);
        // The workshop's notice has to show in both towns, as thinning out touches decorations
        // alone.
        EXPECT_TRUE(Shows(Works(1).uiBuildingNotice, "BtnProduct"));
        return std::ranges::count_if(Town().BuildingDic, [](const auto& entry) {
            const BuildingNotice& notice = entry.second->uiBuildingNotice;
            const bool shows = notice.ShowsHarvest();
            // The whole town is in view, and only a notice that shows something has a balloon.
            EXPECT_EQ(notice.Balloon() != nullptr, shows);
            EXPECT_EQ(Shows(notice, "BtnProduct"), shows);
            return entry.second->BuildingData->ItemType == ItemType::Decos && shows;
        });
    };
    EXPECT_EQ(shownAmong(30), 30);
    // Bounds rather than an exact number: some notices must remain, but fewer than half of the
    // 192.
    EXPECT_THAT(shownAmong(192), testing::AllOf(testing::Gt(20), testing::Lt(96)));
}

TEST_F(OverlaysTest, StarsShowThePathsBonusEvenAnAbsurdOne) {
    Enter({});
    // What the paths' percentages add up to, which a few huge ones take to infinity.
    const struct {
        float Percent;
        std::int64_t Stars;
        std::string_view Shown;
    } cases[] = {{50, 10, "+15"}, {1e30f, 10, "+9223372036854775807"}, {INFINITY, 1, "+9223372036854775807"}};
    for (const auto& [percent, stars, shown] : cases) {
        Town().DevExpUpValue = percent;
        UIGetItem* icon = WorldUIManager::Instance().MakeGetItem();
        ASSERT_TRUE(icon);
        icon->Init({GoodsType::DevExp, stars}, true);
        EXPECT_EQ(icon->GetNode().Find("TxtCnt")->Get<Text>()->GetText(), shown) << percent;
    }
}

TEST_F(OverlaysTest, AGainLeapsFiftyAsideAndFiftyDownBeforeItFliesHome) {
    Enter({Workshop(1, Hut, 0, 0)});
    for (const float side : {1.0f, -1.0f}) {
        UIGetItem* icon = WorldUIManager::Instance().MakeGetItem();
        ASSERT_TRUE(icon);
        icon->Init({GoodsType::Gold, 5}, false);
        icon->MoveAni(Works(1), side);
        // Read after MoveAni has placed the icon and before any time passes, so the difference
        // below is the leap alone.
        const Vec3 start = icon->GetNode().LocalPosition();
        // Past the leap, while it squashes before its flight.
        Pass(0.55);
        EXPECT_LT(glm::distance(icon->GetNode().LocalPosition() - start, Vec3(50 * side, -50, 0)), 0.01f) << side;
    }
}

TEST_F(OverlaysTest, BalloonsAreDrawnInTheBuildingsOrderWhereverTheyComeIntoView) {
    Give("user_lands", LandKind::Lido, 16);
    // Back to front: the three on the other land, then 2, 3 and 1 on this one.
    std::vector<Json> town{Workshop(1, Hut, 12, 0), Workshop(2, Hut, 0, 4), Workshop(3, Hut, 4, 0)};
    for (const int idx : {4, 5, 6})
        town.push_back(Workshop(idx, Hut, idx * 4 - 16, 10).Set("LandKnd", LandKind::Lido));
    Enter(town);
    // Showing the other land and coming back makes the balloons on this land come into view anew,
    // after those of the other land had theirs.
    Grid().RefreshLandKind(LandKind::Lido);
    Grid().RefreshLandKind(LandKind::Tessara);
    Frames(1);
    const auto places = [] {
        std::vector<int> places;
        // The buildings are listed back to front, so the right order reads 0, 1, 2. Starting from
        // 0 also shows that the three buildings on the other land hold no places here.
        for (const int idx : {2, 3, 1})
            places.push_back(Works(idx).uiBuildingNotice.Balloon()->GetNode().SiblingIndex());
        return places;
    };
    EXPECT_THAT(places(), testing::ElementsAre(0, 1, 2));

    // The one in the middle goes off the screen and comes back, to its place rather than in front.
    Camera& camera = *CameraManager::Instance().MainCamera;
    const Vec3 middle = camera.GetNode().Position();
    const float size = camera.OrthographicSize;
    ASSERT_TRUE(GoFarFrom(Works(3)));
    camera.OrthographicSize = size;
    camera.GetNode().SetPosition(Vec2(middle));
    Frames(1);
    EXPECT_THAT(places(), testing::ElementsAre(0, 1, 2));
}

TEST_F(OverlaysTest, ANoticeScrolledAwayAndBackShowsAgainWithItsState) {
    Enter({Warehouse(1, 12, 12), Workshop(1, Hut, 0, 0), Finished(Workshop(2, Hut, 8, 0)),
           Running(Workshop(3, Hut, 0, 8))});
    Pass(0.3);
    Camera& camera = *CameraManager::Instance().MainCamera;
    const Vec3 middle = camera.GetNode().Position();
    const float size = camera.OrthographicSize;
    const auto shown = [] {
        return std::tuple(Shows(Works(1).uiBuildingNotice, "BtnNotice"), Shows(Works(2).uiBuildingNotice, "BtnProduct"),
                          Works(3).uiBuildingNotice.Balloon() != nullptr);
    };
    // The running workshop has nothing to show, so it has no balloon even though it is in view.
    ASSERT_EQ(shown(), std::tuple(true, true, false));
    const SpritePtr product =
        Works(2).uiBuildingNotice.Balloon()->GetNode().Find("ImgProduct")->Get<Image>()->GetSprite();
    ASSERT_TRUE(product);

    // Far off, no notice holds a balloon, and what they show goes on: the third one's work ends there.
    ASSERT_TRUE(GoFarFrom(Works(3)));
    Pass(1);
    EXPECT_EQ(shown(), std::tuple(false, false, false));
    // What the notice shows is kept apart from the balloon, so it can be asked while the building
    // is off the screen.
    EXPECT_TRUE(Works(1).uiBuildingNotice.ShowsIdle());
    auto done = std::make_shared<BuildingData>(*Works(3).BuildingData);
    // An end one second in the past makes the work finished at once. The notice has to notice this
    // without a balloon.
    done->KindEndTime = TimeManager::Now().AddSeconds(-1);
    Works(3).SetBuildingData(done, false);
    Pass(1.5);
    EXPECT_TRUE(Works(3).uiBuildingNotice.ShowsHarvest());

    camera.OrthographicSize = size;
    camera.GetNode().SetPosition(Vec2(middle));
    Frames(1);
    EXPECT_EQ(shown(), std::tuple(true, true, true));
    EXPECT_EQ(Works(2).uiBuildingNotice.Balloon()->GetNode().Find("ImgProduct")->Get<Image>()->GetSprite(), product);
    // Balloons are handed from one building to another, so parts lit for the last holder must not
    // stay lit for the next.
    EXPECT_FALSE(Shows(Works(1).uiBuildingNotice, "BtnProduct"));
    EXPECT_FALSE(Shows(Works(2).uiBuildingNotice, "BtnNotice"));
    // A balloon handed on is the building's own: a tap on it harvests that building.
    EXPECT_EQ(Works(3).uiBuildingNotice.Balloon()->TargetBuilding.Get(), &Works(3));
    Click(Works(3).uiBuildingNotice.Balloon()->GetNode(), "BtnProduct");
    // The pair is the building's type and index: 2 is the number sent for a workshop, and 3 is the
    // hut whose balloon was tapped.
    EXPECT_EQ(Answer("BuildTmCpt", Reply({}))["BdInfoLst"].Dump(), "[[2,3]]");
}

TEST_F(OverlaysTest, ANoticeThatFaultsIsReportedByItsPath) {
    Enter({Workshop(1, Hut, 0, 0), Workshop(2, Hut, 8, 0)});
    Frames(1);
    Node& broken = Works(1).uiBuildingNotice.Balloon()->GetNode();
    // Taking a part out from under the notice makes its next update fault. The other building's
    // notice has to go on working in the same frame.
    broken.Find("BtnNotice")->Destroy();
    Frames(1);
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::StartsWith("Fault in " + broken.Path() + ":")));
    EXPECT_TRUE(Shows(Works(2).uiBuildingNotice, "BtnNotice"));
}

TEST_F(OverlaysTest, TicketsWaitOnTheirBuildingUntilTappedOrUntilItIsGone) {
    Enter({Workshop(1, Hut, 0, 0).Set("RltCnt", 2)});
    // Three harvests against a RltCnt of 2 must leave two tickets, not three.
    for (int harvest = 0; harvest < 3; ++harvest)
        WorldUIManager::Instance().PlayGetItem(GetItemKind::Production, &Works(1));
    Pass(3);
    // A copy of the list, so both tickets can still be reached after the building drops them or is
    // removed.
    const auto tickets = Works(1).uiGetItem;
    ASSERT_EQ(tickets.size(), 2);

    Click(tickets[0]->GetNode(), "BtnTicket");
    EXPECT_EQ(Refuse("GetLuckSpin")["BdIdx"].Dump(), "1");
    // The tapped ticket stays hidden even though its request was refused, and the other one is not
    // affected.
    EXPECT_FALSE(Shows(*tickets[0], "BtnTicket"));
    EXPECT_TRUE(Shows(*tickets[1], "BtnTicket"));

    Main::Instance().SetBuildMode();
    EXPECT_FALSE(Shows(*tickets[1], "BtnTicket"));
    // A record of kind 0 removes the building. Its remaining ticket then goes back to the pool,
    // which the next line proves by being handed the same icon.
    User().RecvServerData(Reply({Workshop(1, 0, 0, 0)}));
    Frames(2);
    EXPECT_EQ(WorldUIManager::Instance().MakeGetItem(), tickets[1]);
}

} // namespace
} // namespace game
