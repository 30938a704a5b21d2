/*
 * Checks the map feature from its arithmetic up to its pictures: splitting degrees, measuring
 * distances, shortening nicknames, storing nearby players and shops, and loading maps and
 * portraits. The measuring tests are plain functions of their input, while the others run on the
 * client fixture. The picture tests start a local web server, point an address setting at it
 * before anything is asked for, queue its answers and run the client until the result shows.
 */
#include "social/GpsManager.h"
#include "base/Faults.h"
#include "base/Unicode.h"
#include "core/Settings.h"
#include "engine/canvas/Image.h"
#include "net/URLData.h"
#include "social/RasterMapImage.h"
#include "social/UIAroundUserMapListItem.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/ScriptedWebServer.h"

namespace game {
namespace {

using GpsModel = ClientFixture;

TEST(GpsMeasure, SplitsDegreesAndCountsKilometresWithTheGamesFactors) {
    // 0.498066 degrees are 29.884 minutes, so 29 whole ones, and the remaining 0.884 minutes are
    // 53.04 seconds.
    const DmsData seoul(37.498066f);
    EXPECT_EQ(seoul.Degree, 37);
    EXPECT_EQ(seoul.Min, 29);
    EXPECT_NEAR(seoul.Sec, 53.04f, 0.01f);
    // The parts are cut towards zero: -0.01 degrees are -0.6 minutes, which gives 0 degrees, 0
    // minutes and -36 seconds. The sign survives in the seconds alone; rounding down would give -1
    // degree instead.
    const DmsData south(-0.01f);
    EXPECT_EQ(south.Degree, 0);
    EXPECT_EQ(south.Min, 0);
    EXPECT_NEAR(south.Sec, -36.0f, 0.01f);

    // X comes from the latitude and Y from the longitude, both with their sign. Y is not strictly
    // proportional: 0.01 degrees are 36 seconds and give 1.116, while 0.02 degrees are 1 minute 12
    // seconds and give 2.222, which fits 1.85 a minute plus 0.031 a second.
    const struct {
        float LatitudeDiff, LongitudeDiff, X, Y;
    } kms[] = {{0.01f, 0.01f, 0.9f, 1.116f}, {-0.01f, 0.02f, -0.9f, 2.222f}, {0.5f, 0, 44.4f, 0}};
    for (const auto& km : kms) {
        const Vec2 got = GpsManager::GetGpsKm(km.LatitudeDiff, km.LongitudeDiff);
        EXPECT_NEAR(got.x, km.X, 0.005f) << km.LatitudeDiff;
        EXPECT_NEAR(got.y, km.Y, 0.005f) << km.LongitudeDiff;
    }
    // A degree of latitude counts less than one of longitude: a move north of 0.01 degrees falls short of the reward.
    EXPECT_NEAR(GpsManager::GetGpsDistance(37.5f, 127.0f, 37.51f, 127.0f), 0.90f, 0.005f);
    EXPECT_NEAR(GpsManager::GetGpsDistance(37.5f, 127.0f, 37.5f, 127.01f), 1.116f, 0.005f);
}

TEST(GpsMeasure, ANicknameIsCutInWholeCharactersAndNeverPastItsEnd) {
    // Each character is ten wide.
    const auto width = [](std::string_view text) { return 10.0f * static_cast<float>(DecodeUtf8(text).size()); };
    // The dots count towards the width, and the expected name is the first to reach past the room,
    // not the last to fit: for a room of 55, "Al..." is 50 wide and "Ale..." is 60. With a room of
    // 25 the dots alone are already 30. The Korean name is measured by its six characters, not by
    // its bytes.
    const struct {
        std::string Nickname;
        float Room;
        std::string Shown;
    } cases[] = {
        {"Marco", 60, "Marco"},
        {"Alexandrina", 55, "Ale..."},
        {"Alexandrina", 25, "..."},
        {"바다의여왕님", 45, "바다..."},
        // Too wide, yet too short for any prefix to be tried.
        {"Al", 5, "Al"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ShortenNickname(each.Nickname, each.Room, width), each.Shown) << each.Nickname;
}

TEST_F(GpsModel, RepliesReplaceTheListsAndKeepWhatTheyDoNotCarry) {
    GpsManager& gps = GpsManager::Instance();
    const auto player = [](int id, double x) {
        return Json::Map({{"UserID", id}, {"XPos", x}, {"YPos", 16.44}, {"NkNm", "Mira"}, {"UserLv", 6}});
    };
    // Player 9 is sent before player 2 and stays first: the list keeps the order of the reply and
    // does not sort by id.
    gps.RecvServerData(
        Json::Map({{"AroundUser", Json::Map({{"9", player(9, 43.5)}, {"2", player(2, 43.51)}})},
                   {"user_move_gps", Json::Map({{"XPos", 43.5}, {"YPos", 16.4}, {"RwdCnt", 1}})},
                   {"user_shop_gps", Json::Map({{"3", Json::Map({{"GpsSpIdx", 3}, {"SellItIdx", 1101}})}})}}));
    ASSERT_EQ(gps.AroundUserDataList().size(), 2u);
    EXPECT_EQ(gps.AroundUserDataList()[0]->UserID, 9);
    EXPECT_FLOAT_EQ(gps.AroundUserDataList()[1]->XPos, 43.51f);
    EXPECT_EQ(gps.MyGpsMoveData()->RewardCnt, 1);

    // This reply has no "AroundUser", so the two players stay. The shop comes again under the same
    // key 3, and its sale changes from 1101 to 1102 without a second entry appearing.
    gps.RecvServerData(
        Json::Map({{"user_goods", Json::Map()},
                   {"user_shop_gps", Json::Map({{"3", Json::Map({{"GpsSpIdx", 3}, {"SellItIdx", 1102}})}})}}));
    EXPECT_EQ(gps.AroundUserDataList().size(), 2u);
    ASSERT_EQ(gps.GpsShopDataDic().size(), 1u);
    EXPECT_EQ(gps.GpsShopDataDic().at(3).TransactionDic.at(GpsShopItemKind::Sell), 1102);
    // Present but empty differs from absent: it clears the list.
    gps.RecvServerData(Json::Map({{"AroundUser", Json::Map()}}));
    EXPECT_TRUE(gps.AroundUserDataList().empty());
}

TEST_F(GpsModel, MapPicturesComeOneAtATimeAndAFailureIsTriedFourTimes) {
    ScriptedWebServer maps;
    // The address has to be in place before the first load, which builds its request from the
    // settings.
    Settings::Get().StaticMapUrl = maps.Url;
    GpsManager& gps = GpsManager::Instance();
    gps.mapCenterLatitude = 43.5f;
    gps.mapCenterLongtitude = 16.44f;
    // One entry for each finished load, in the order they finish: true with a picture, false
    // without.
    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i)
        gps.LoadMapTexture([&answers](const std::string&, std::shared_ptr<Texture> texture) {
            answers.push_back(texture != nullptr);
        });
    // Enough failures to use up the first load: one try and three repeats. Its callback then gets
    // a null texture.
    for (int i = 0; i < 4; ++i)
        maps.Answer("down", 500);
    Until([&answers] { return answers.size() == 1; });
    EXPECT_EQ(answers, std::vector{false});
    const auto requests = maps.Requests();
    // Both loads were asked for before any answer, yet there are just the four requests of the
    // first, so the second waits in line and does not run beside it.
    ASSERT_EQ(requests.size(), 4u);
    const auto& asked = requests.front();
    EXPECT_EQ(asked.path, "/maps/api/staticmap");
    EXPECT_EQ(asked.get_param_value("center"), "43.5,16.44");
    EXPECT_EQ(asked.get_param_value("zoom"), "13");
    EXPECT_EQ(asked.get_param_value("maptype"), "roadmap");
    EXPECT_EQ(asked.get_param_value("key"), Settings::Get().StaticMapKey);

    // The second starts only now, at the position of this moment.
    gps.mapCenterLatitude = 43.6f;
    maps.Answer(ReadFile(AssetDirectory() / "Icon.png").value());
    Until([&answers] { return answers.size() == 2; });
    // The failed load has not blocked the one behind it.
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_EQ(maps.Requests().back().get_param_value("center"), "43.6,16.44");
}

TEST_F(GpsModel, WithTheLocationOffInitForgetsThePositionAndPollsNothing) {
    GpsManager& gps = GpsManager::Instance();
    gps.Init();
    // A second Init in a row must leave the same state as the first.
    gps.Init();
    EXPECT_EQ(gps.mapCenterLatitude, 0);
    EXPECT_EQ(gps.mapCenterLongtitude, 0);
    // Two seconds give a poll the time to start and to write a position, if one were running.
    Pass(2);
    EXPECT_FALSE(gps.IsPolling());
    EXPECT_EQ(gps.mapCenterLatitude, 0);
}

TEST_F(GpsModel, ALatePhotoGoesOnlyWhereItsPlayerStillIs) {
    ScriptedWebServer photos;
    // The {0} is replaced by the user id, as the path checked below shows.
    URLData::ThumbnailUrl = photos.Url + "/portraits/{0}.png";
    Node& node = Scene::Get().Root().CreateChild("Portraits");
    Image& moved = node.CreateChild("Moved").Add<Image>();
    Image& stayed = node.CreateChild("Stayed").Add<Image>();
    // Both images share this one object. Its id changes from 7 to 8 between the two calls, just as
    // a list row is given another player while a picture is still on its way.
    const auto user = std::make_shared<AroundUserData>();
    user->UserID = 7;
    user->IconChangeCnt = 3;
    // The callback answers whether the image still belongs to the player asked for. Here it says
    // no from the start, so the picture that arrives must be dropped.
    bool stillShown = false;
    ShowAroundUserIcon(moved, user, [&stillShown] { return stillShown; });
    // Read straight after the call, before any answer can land, so it is what the image shows
    // while waiting. Both images are compared with it later.
    const SpritePtr placeholder = moved.GetSprite();
    user->UserID = 8;
    ShowAroundUserIcon(stayed, user, [] { return true; });
    const std::string picture = ReadFile(AssetDirectory() / "Icon.png").value();
    photos.Answer(picture);
    photos.Answer(picture);
    // Pictures are fetched one at a time, so the first has been handled once the second has landed.
    Until([&] { return photos.Requests().size() == 2 && stayed.GetSprite() != placeholder; });
    EXPECT_EQ(moved.GetSprite(), placeholder);
    // Still 7 although the object says 8 by now: the id is read at the time of the call.
    EXPECT_EQ(photos.Requests().front().path, "/portraits/7.png");
    node.Destroy();
    // The fixture loads no atlas, so the stand-in portrait is missing.
    for (const std::string& fault : Faults::Take())
        EXPECT_NE(fault.find("pcs_0"), std::string::npos) << fault;
}

TEST_F(GpsModel, TheFixedMapAsksOnceWhenShownAndKeepsItsImageWithoutAPicture) {
    ScriptedWebServer maps;
    Settings::Get().RasterMapUrl = maps.Url;
    Settings::Get().RasterMapKeyId = "k3y0000abc";
    Node& root = Scene::Get().Root().CreateChild("FixedMaps");
    // Builds a node with the map component and a child that carries the image, and returns the
    // child's image. The transparency is set after Add has returned and still reaches the image,
    // so the component reads it later than its creation.
    const auto make = [&root](std::string name, bool shown) -> Image& {
        Node& node = root.CreateChild(std::move(name), shown);
        Image& image = node.CreateChild("Picture").Add<Image>();
        node.Add<RasterMapImage>().transparency = 0.5f;
        return image;
    };
    Image& shown = make("Shown", true);
    Image& hidden = make("Hidden", false);
    maps.Answer(ReadFile(AssetDirectory() / "Icon.png").value());
    Until([&shown] { return shown.GetSprite() != nullptr; });
    Image& failed = make("Failed", true);
    maps.Answer("down", 500);
    // The hidden map never asks, so the second request is that of the failing one.
    Until([&maps] { return maps.Requests().size() == 2; });
    // A second more, in which a repeated try would show up. The count below stays at 2, so unlike
    // LoadMapTexture this component does not ask again after a failure.
    Pass(1);
    const auto asked = maps.Requests().front();
    EXPECT_EQ(asked.path, "/map-static/v2/raster-cors");
    EXPECT_EQ(asked.get_param_value("w"), "300");
    // The longitude comes first here, the other way round from the centre of the other map
    // request.
    EXPECT_EQ(asked.get_param_value("center"), "127.1054221,37.3591614");
    EXPECT_EQ(asked.get_param_value("level"), "16");
    EXPECT_EQ(asked.get_param_value("X-NCP-APIGW-API-KEY-ID"), "k3y0000abc");
    EXPECT_EQ(maps.Requests().size(), 2u);
    EXPECT_EQ(shown.Color.A, 0.5f);
    // The transparency is applied even when no picture arrives, while the hidden image keeps its
    // full alpha of 1.
    EXPECT_EQ(failed.Color.A, 0.5f);
    EXPECT_EQ(failed.GetSprite(), nullptr);
    EXPECT_EQ(hidden.Color.A, 1.0f);
    EXPECT_EQ(hidden.GetSprite(), nullptr);
    root.Destroy();
}

} // namespace
} // namespace game
