// The battle store and its replay, in a town whose server the test plays.
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/TimeManager.h"
#include "engine/host/Input.h"
#include "engine/prefs/Preferences.h"
#include "tests/ships/FleetTest.h"
#include "town/CameraManager.h"
#include "voyage/BattleManager.h"
#include "voyage/battle/PopupBattleLose.h"
#include "voyage/battle/PopupBattleWin.h"
#include "voyage/battle/UIBattle.h"
#include "voyage/battle/UIBattleLog.h"

#include <functional>

namespace game {
namespace {

class BattleReplayTest : public FleetTest {
protected:
    BattleReplayTest() { Battle().Release(); }
    ~BattleReplayTest() override { Battle().Release(); }

    static BattleManager& Battle() { return BattleManager::Instance(); }

    static Json BattleShip(int idx, int type = Sloop, int buffs = 0) {
        return Json::Map({{"BtlSpIdx", idx},
                          {"SpTbIdx", type},
                          {"SpLukIdx", 0},
                          {"Atk", 20},
                          {"MaxHp", 100},
                          {"Hp", 100},
                          {"LukPer", 5},
                          {"BufBit", buffs}});
    }
    static Json Fleets(const std::vector<Json>& ships) {
        Json section = Json::Map();
        for (const Json& ship : ships)
            section.Set(std::to_string(section.Members().size() + 1), ship);
        return section;
    }
    static Json Hit(int target, int atk, int hp, bool critical = false) {
        return Json::Map({{"AtkBtlSpIdx", target}, {"Atk", atk}, {"ChgHp", hp}, {"Cri", critical}});
    }
    static Json Act(int idx, std::vector<Json> hits, int heal = 0, int hp = 100) {
        Json log = Json::List();
        for (Json& hit : hits)
            log.Append(std::move(hit));
        return Json::Map({{"BtlSpIdx", idx}, {"Heal", heal}, {"ChgHp", hp}, {"AtkLog", std::move(log)}});
    }

    /// A ship at sea whose battle is set up with these fleets, and the battle screen open on the choice.
    void OpenBattle(const std::vector<Json>& ships) {
        EnterHarbour({Sailing(1, 50, 40, 1)});
        User().RecvServerData(Json::Map({{"user_battle_ships", Fleets(ships)}}));
        Fleet().SetWaitBattleShip(Fleet().GetShipData(1));
        ASSERT_EQ(Main::Instance().State, MainState::Battle);
        ASSERT_EQ(Battle().BattleState, BattleState::Choice);
    }
    /// The request of that command; what the town asks on its own meanwhile is answered with nothing.
    Json Await(std::string_view command) {
        for (;;) {
            const httplib::Request request = AwaitRequest();
            if (request.path.ends_with(command))
                return Params(request);
            Finish("{}");
        }
    }
    /// Taps the fight button and answers it with that log and result.
    void Fight(const Json& log, int result) {
        UIBattle::Instance()->OnClickBattleStart();
        Await("ShipBattleStart");
        Json reply = Ships({Sailing(1, 50, 40, result)});
        reply.Set("battle_logs", log);
        Finish(reply.Dump());
    }
    /// Ship 11 against 21, sunk at the first fight with 7 diamonds in hand: the popup that offers the revival.
    PopupBattleLose* LoseTheFirstFight() {
        OpenBattle({BattleShip(11), BattleShip(21)});
        Give("user_goods", GoodsType::Dia, 7);
        Fight(Json::List({Act(21, {Hit(11, 100, 0)})}), 3);
        Pass(12);
        return dynamic_cast<PopupBattleLose*>(TopPopup());
    }
    std::vector<float> Heights(BattleTeamType team) const {
        std::vector<float> heights;
        for (const auto& [idx, ship] : Battle().battleShipDic.at(team))
            heights.push_back(ship->GetNode().LocalPosition().y);
        return heights;
    }
};

TEST_F(BattleReplayTest, TheStoreSortsTheFleetsByTeamAndKeepsEachShipsRewards) {
    Battle().RecvBattleShipData(Fleets({BattleShip(21), BattleShip(11), BattleShip(22), BattleShip(23, 0)}));
    ASSERT_EQ(Battle().battleShipDataListDic.size(), 2u);
    EXPECT_EQ(Battle().battleShipDataListDic.begin()->first, BattleTeamType::Ally) << "allies are walked first";
    const auto& allies = Battle().battleShipDataListDic.at(BattleTeamType::Ally);
    const auto& enemies = Battle().battleShipDataListDic.at(BattleTeamType::Enemy);
    ASSERT_EQ(allies.size(), 1u);
    ASSERT_EQ(enemies.size(), 2u) << "a record without a ship is dropped";
    EXPECT_EQ(enemies[0].BattleShipIdx, 21);
    EXPECT_EQ(enemies[1].BattleShipIdx, 22);

    const auto rewards = [](int ship, Json record) { return Json::Map({{"1", record.Set("SpIdx", ship)}}); };
    Battle().RecvBattleRewards(rewards(1, Json::Map({{"ItTp1", 1}, {"ItIdx1", 2}, {"ItNum1", 500}, {"ItTp2", 4}})));
    Battle().RecvBattleRewards(rewards(2, Json::Map({{"ItTp1", 4}, {"ItIdx1", 62}, {"ItNum1", 1}})));
    EXPECT_EQ(Battle().GetBattleRewardList(1), std::vector<ItemData>{ItemData(GoodsType::Gold, 500)})
        << "a triple begun is no reward";
    Battle().RecvBattleRewards(rewards(1, Json::Map()));
    EXPECT_TRUE(Battle().GetBattleRewardList(1).empty()) << "a record of the index alone empties the list";
    EXPECT_EQ(Battle().GetBattleRewardList(2).size(), 1u) << "a ship the reply leaves out keeps its rewards";
    EXPECT_TRUE(Battle().GetBattleRewardList(7).empty());
    EXPECT_FALSE(Battle().battleRewardsDic.contains(7));

    Battle().RecvBattleRevivalData(Json::Map({{"RevivalCnt", 2}}));
    Battle().RecvBattleRevivalData(Json::Map());
    EXPECT_EQ(Battle().UserRevivalCnt, 2);
}

TEST_F(BattleReplayTest, AWonBattlePlaysItsTurnsAndGoesHomeAtTheContinueButton) {
    OpenBattle({BattleShip(11), BattleShip(21), BattleShip(22, Sloop, 1), BattleShip(23)});
    EXPECT_EQ(Heights(BattleTeamType::Ally), std::vector<float>{0});
    const std::vector<float> enemies = Heights(BattleTeamType::Enemy);
    const float half = CameraManager::Instance().BattleCamera->OrthographicSize - 20;
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_NEAR(enemies[0], half * 2 / 3, 0.01f);
    EXPECT_NEAR(enemies[1], 0, 0.01f);
    EXPECT_NEAR(enemies[2], -half * 2 / 3, 0.01f);

    // Two turns of the allies' side around one of the pirates'; a miss and a critical among the hits.
    // Entries and hits that name ships not on the field are passed over.
    Fight(Json::List({Act(11, {Hit(21, 60, 40, true), Hit(22, 0, 100), Hit(28, 10, 0)}), Act(21, {Hit(11, 10, 90)}),
                      Act(29, {Hit(11, 50, 40)}), Act(11, {Hit(21, 40, 0), Hit(23, 100, 0)}),
                      Act(22, {Hit(11, 5, 85)}, 30)}),
          2);
    EXPECT_EQ(Battle().BattleState, BattleState::Start);
    Pass(1.6);
    EXPECT_EQ(Battle().BattleState, BattleState::BattleBuf);
    Pass(1.8);
    EXPECT_EQ(Battle().BattleState, BattleState::Battle) << "one buff, 1.7 s";
    Pass(1.2);
    EXPECT_EQ(Battle().BattleState, BattleState::BattleAction);
    EXPECT_GE(Battle().uiBattleLogList.size(), 2u);
    Pass(2.1);
    EXPECT_EQ(Battle().battleLogIndex, 3) << "the pirates' turn of two";
    Pass(12.5);
    ASSERT_EQ(Battle().BattleState, BattleState::Result) << "two turns more, the last with its heal";
    auto* win = dynamic_cast<PopupBattleWin*>(TopPopup());
    ASSERT_NE(win, nullptr);

    win->OnClickOk();
    Frames(1);
    EXPECT_EQ(Battle().BattleState, BattleState::End);
    EXPECT_EQ(Main::Instance().State, MainState::Town);
    EXPECT_TRUE(Battle().battleShipDic.empty());
    EXPECT_EQ(UIBattle::Instance(), nullptr);
}

TEST_F(BattleReplayTest, TheSpeedIsSavedAndEveryEndOfABattleSlowsTimeAgain) {
    Preferences::Get().DeleteKey(JsonKey::BattleSpeedKey);
    OpenBattle({BattleShip(11), BattleShip(21)});
    EXPECT_EQ(UIBattle::Instance()->TxtSpeed->GetText(), "X1");
    EXPECT_EQ(Time::Scale, 1);
    UIBattle::Instance()->OnClickSpeed();
    EXPECT_EQ(UIBattle::Instance()->TxtSpeed->GetText(), "X2");
    EXPECT_EQ(Time::Scale, 2);
    EXPECT_EQ(Preferences::Get().GetInt(JsonKey::BattleSpeedKey, -1), 1);

    // The escape ends the battle while the fleets still sail in; nothing scheduled moves the next one.
    Fight(Json::List({Act(11, {Hit(21, 60, 40)})}), 2);
    ASSERT_EQ(Battle().BattleState, BattleState::Start);
    UIBattle::Instance()->OnClickEscape();
    ASSERT_NE(TopPopup(), nullptr);
    TopPopup()->OnClickYes();
    Await("ShipBattleEscape");
    // Back in the town, the quests claim what the battle finished.
    Web.Answer(Ships({Sailing(1, 50, 40, 4)}).Dump());
    Until([] { return Main::Instance().State == MainState::Town; });
    EXPECT_EQ(Battle().BattleState, BattleState::End);
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_TRUE(Fleet().WaitBattleShipDic.empty());
    Pass(5);
    EXPECT_EQ(Battle().BattleState, BattleState::End) << "the step that was waiting was called off";
    EXPECT_EQ(Main::Instance().State, MainState::Town);
}

TEST_F(BattleReplayTest, ARestartMidBattleLeavesNoStepToOpenItAgainOverTheTitle) {
    OpenBattle({BattleShip(11), BattleShip(21)});
    UIBattle::Instance()->OnClickSpeed();
    Fight(Json::List({Act(11, {Hit(21, 60, 40)})}), 2);
    ASSERT_EQ(Battle().BattleState, BattleState::Start);
    Restart();
    EXPECT_EQ(Battle().BattleState, BattleState::None);
    EXPECT_EQ(Time::Scale, 1) << "the title runs at its own pace";
    EXPECT_TRUE(Battle().battleShipDic.empty());
    Pass(5);
    EXPECT_EQ(Battle().BattleState, BattleState::None);
    EXPECT_EQ(UIBattle::Instance(), nullptr);
}

/// A revival on its way when the game starts over is answered into the new game, which has no battle to play it in.
TEST_F(BattleReplayTest, ARevivalAnsweredAfterARestartPlaysNoBattle) {
    auto* lose = LoseTheFirstFight();
    ASSERT_NE(lose, nullptr);
    lose->OnClickYes();
    Await("ShipBattleStart");
    Restart();
    Json reply = Ships({Sailing(1, 50, 40, 3)});
    reply.Set("battle_logs", Json::List({Act(11, {Hit(21, 10, 90)})}));
    Finish(reply.Dump());
    Pass(5);
    EXPECT_EQ(Battle().BattleState, BattleState::None);
    EXPECT_EQ(UIBattle::Instance(), nullptr);
    EXPECT_EQ(Fleet().GetShipData(1), nullptr) << "the old player's ship is not put into the new game";
}

TEST_F(BattleReplayTest, ALostBattleOffersTheRevivalAtAPriceThatGrows) {
    auto* lose = LoseTheFirstFight();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->TxtPrice->GetText(), "5");
    EXPECT_TRUE(lose->BtnRevivalAD->GetNode().ActiveSelf());

    lose->OnClickYes();
    const Json revival = Await("ShipBattleStart");
    EXPECT_EQ(revival["SpIdx"], Json(1));
    EXPECT_EQ(revival["AdFlg"], Json(false));
    Json reply = Ships({Sailing(1, 50, 40, 3)});
    reply.Set("battle_logs", Json::List({Act(11, {Hit(21, 10, 90)}), Act(21, {Hit(11, 100, 0)})}));
    reply.Set("user_battles", Json::Map({{"RevivalCnt", 1}}));
    Give("user_goods", GoodsType::Dia, 2);
    Finish(reply.Dump());
    EXPECT_EQ(Battle().BattleState, BattleState::Battle) << "the new log from its first turn";
    Pass(12);
    lose = dynamic_cast<PopupBattleLose*>(TopPopup());
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->TxtPrice->GetText(), "10");
    EXPECT_FALSE(lose->BtnRevivalAD->GetNode().ActiveSelf()) << "the ad pays for the first revival only";

    const std::size_t sent = Web.Requests().size();
    lose->OnClickYes();
    Frames(2);
    EXPECT_EQ(Web.Requests().size(), sent) << "2 diamonds do not pay for 10";
    EXPECT_NE(dynamic_cast<PopupBattleLose*>(TopPopup()), lose);
}

/// The back key on the lost battle's popup goes home, as its exit button does.
TEST_F(BattleReplayTest, TheBackKeyLeavesALostBattle) {
    OpenBattle({BattleShip(11), BattleShip(21)});
    Fight(Json::List({Act(21, {Hit(11, 100, 0)})}), 3);
    Pass(12);
    ASSERT_NE(dynamic_cast<PopupBattleLose*>(TopPopup()), nullptr);
    Input::Get().PressBack();
    Frames(2);
    EXPECT_EQ(TopPopup(), nullptr);
    EXPECT_EQ(Battle().BattleState, BattleState::End);
    EXPECT_EQ(Main::Instance().State, MainState::Town);
}

/// A damaged reply to the fight can take the ship away: the battle has nobody to fight or flee for, and ends.
TEST_F(BattleReplayTest, ABattleWhoseShipTheFightsReplyTookAwayEnds) {
    OpenBattle({BattleShip(11), BattleShip(21)});
    UIBattle::Instance()->OnClickBattleStart();
    Await("ShipBattleStart");
    Json reply = Ships({Sailing(1, 50, 40, 2).Set("SpTbIdx", 0)});
    reply.Set("battle_logs", Json::List({Act(11, {Hit(21, 60, 40)})}));
    Finish(reply.Dump());
    ASSERT_FALSE(Fleet().GetShipData(1));
    Pass(20);
    EXPECT_EQ(Battle().BattleState, BattleState::End);
    EXPECT_EQ(Main::Instance().State, MainState::Town);
    EXPECT_EQ(UIBattle::Instance(), nullptr);
}

/// The choice's ship can be gone, taken away by a damaged reply or by a restart to the title under the screen: both
/// of its buttons lead out of the battle, to the town from the battle, and off the title otherwise.
TEST_F(BattleReplayTest, AChoiceWithoutItsShipLeadsOutOfTheBattle) {
    const auto fight = [] { UIBattle::Instance()->OnClickBattleStart(); };
    const auto escape = [] {
        UIBattle::Instance()->OnClickEscape();
        ASSERT_NE(TopPopup(), nullptr);
        TopPopup()->OnClickYes();
    };
    const struct {
        const char* Button;
        std::function<void()> Tap;
        MainState Under, After;
    } cases[] = {{"fight", fight, MainState::Battle, MainState::Town},
                 {"escape", escape, MainState::Battle, MainState::Town},
                 {"fight", fight, MainState::Title, MainState::Title},
                 {"escape", escape, MainState::Title, MainState::Title}};
    for (const auto& [button, tap, under, after] : cases) {
        SCOPED_TRACE(testing::Message() << button << (under == MainState::Title ? " over the title" : " in battle"));
        OpenBattle({BattleShip(11), BattleShip(21)});
        Battle().SetShipData(nullptr);
        Main::Instance().State = under;
        const std::size_t sent = Web.Requests().size();
        tap();
        Frames(2);
        EXPECT_EQ(Web.Requests().size(), sent) << "nothing is asked for a ship that is not there";
        EXPECT_EQ(Battle().BattleState, BattleState::End);
        EXPECT_EQ(Main::Instance().State, after);
        EXPECT_EQ(UIBattle::Instance(), nullptr);
        EXPECT_TRUE(Battle().battleShipDic.empty());
        EXPECT_EQ(TopPopup(), nullptr);
        Main::Instance().State = MainState::Town;
        Battle().Release();
    }
}

/// The revival asks for the ship that lost; with none left it has nothing to revive, and the battle ends.
TEST_F(BattleReplayTest, ARevivalWithoutItsShipEndsTheBattle) {
    auto* lose = LoseTheFirstFight();
    ASSERT_NE(lose, nullptr);
    Battle().SetShipData(nullptr);
    lose->OnClickYes();
    EXPECT_TRUE(SentNothing());
    EXPECT_EQ(Battle().BattleState, BattleState::End);
    EXPECT_EQ(Main::Instance().State, MainState::Town);
}

} // namespace
} // namespace game
