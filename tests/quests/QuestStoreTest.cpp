/*
 * Tests the quest store from server record to claimed reward. A record that shows a finished quest
 * makes QuestManager send User/QstRwd, the reply opens PopupQuestResult, and for the daily quest
 * the reply's goods are applied when that popup closes, so the order of reply and closing matters.
 * Further tests cover the saved marks for new quests, the wording of conditions and the choice of
 * a lucky draw's prize, which is worked out against what the player holds.
 */
#include "base/Faults.h"
#include "core/JsonKey.h"
#include "core/Util.h"
#include "engine/prefs/Preferences.h"
#include "quests/PopupQuestResult.h"
#include "quests/QuestManager.h"
#include "quests/UILuckyDraw.h"
#include "quests/UIQuest.h"
#include "tests/support/Driver.h"
#include "tests/support/ScriptedTown.h"
#include "ui/UIManager.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {
namespace {

constexpr int HutQuest = 1; // Build a fisherman's hut.

struct QuestStore : ScriptedTown {
    QuestStore() {
        Enter({});
        Quests().Init();
    }

    static QuestManager& Quests() { return QuestManager::Instance(); }

    // The first number names the player's quest, the second its row in the quest table. HutQuest
    // needs a count of 1, so 0 leaves it open and 1 finishes it.
    static Json Quest(int idx, int table, QuestState state, int count) {
        return Json::Map(
            {{"user_quests",
              Json::Map(
                  {{std::to_string(idx),
                    Json::Map({{"QstIdx", idx}, {"QstTbIdx", table}, {"QstState", state}, {"QstCnt", count}})}})}});
    }
    // The second condition is already met at 5 of 5, so the argument alone decides whether the
    // order is finished.
    static Json Daily(QuestState state, int done) {
        return Json::Map({{"user_daily_quests", Json::Map({{"OpDvLv", 1},
                                                           {"DQstKnd", 1},
                                                           {"QstIdxCd", 1},
                                                           {"QstPtIdx", 3},
                                                           {"QstState", state},
                                                           {"QstItIdx1", 1101},
                                                           {"QstCnt1", done},
                                                           {"QstCpltCnt1", 5},
                                                           {"QstItIdx2", 1102},
                                                           {"QstCnt2", 5},
                                                           {"QstCpltCnt2", 5}})}});
    }
    /// The server's answer to the daily claim.
    static Json Claimed() {
        // The finished state and the new gold total of 1400 come in one reply, so a test can tell
        // from the gold whether the reply has been applied.
        Json reply = Daily(QuestState::CompleteReward, 5);
        reply.Set("user_goods", Count("user_goods", GoodsType::Gold, 1400)["user_goods"]);
        return reply;
    }
    static PopupQuestResult* ResultPopup() { return Scene::Get().Find<PopupQuestResult>(); }
    int Claims() const {
        int claims = 0;
        // Counts claims over the whole test, so a second one shows even if it was sent and
        // answered in between.
        for (const auto& request : Web.Requests())
            claims += request.path.ends_with("User/QstRwd");
        return claims;
    }
};

TEST_F(QuestStore, FinishedQuestsAreClaimedOneAtATimeNormalOnesFirst) {
    // One reply finishes both quests at once, so the store has to choose an order: quest 7 first,
    // and the daily one after its popup is closed.
    Json both = Quest(7, HutQuest, QuestState::InProgress, 1);
    both.Set("user_daily_quests", Daily(QuestState::InProgress, 5)["user_daily_quests"]);
    User().RecvServerData(both);
    EXPECT_EQ(Answer("User/QstRwd", Quest(7, HutQuest, QuestState::CompleteReward, 1))["QstIdx"], Json(7));
    ASSERT_TRUE(ResultPopup());
    EXPECT_TRUE(SentNothing()) << "the daily quest waits for the first popup";

    ResultPopup()->OnClickOk();
    const Json daily = Answer("User/QstRwd", Claimed());
    // A daily claim carries index 0, as the daily quest has no index of its own.
    EXPECT_EQ(daily["QstIdx"], Json(0));
    EXPECT_EQ(User().GetUserGoods(GoodsType::Gold)->Cnt, 1000) << "the claim is applied when its popup goes";
}

TEST_F(QuestStore, TheResultShowsTheRewardsInTheQuestScreensOrderAndOnlyTheRowsItHas) {
    // The hut's row pays 100 gold (goods 2), then 5 of goods 5; the quest screen shows goods 5 first.
    User().RecvServerData(Quest(7, HutQuest, QuestState::InProgress, 0));
    // The count is still 0 here, so no claim starts while the quest screen is open. The record
    // with count 1 comes only after the screens are closed.
    UIManager::Instance().OpenUI<UIQuest>(UIManager::Hash("path", "Quest"));
    Frames(2);
    UIManager::Instance().CloseAll(false);
    User().RecvServerData(Quest(7, HutQuest, QuestState::InProgress, 1));
    Answer("User/QstRwd", Quest(7, HutQuest, QuestState::CompleteReward, 1));
    ASSERT_TRUE(ResultPopup());
    Frames(2);
    EXPECT_EQ(drive::Driver::TextOf("PopupQuestResult/TxtRewardCnt0"), "5");
    EXPECT_EQ(drive::Driver::TextOf("PopupQuestResult/TxtRewardCnt1"), "100");

    // One condition, one row's height, whole inside the list's frame.
    const drive::Aim list = drive::AimAt("PopupQuestResult/ScrollQuestMsg");
    ASSERT_TRUE(list.Found);
    EXPECT_FLOAT_EQ(list.Found->Get<RecycleScrollRect>()->Viewport().Size().y, 160);
}

TEST_F(QuestStore, TheDailyQuestIsClaimedOnceWhateverElseArrives) {
    User().RecvServerData(Daily(QuestState::InProgress, 5));
    AwaitRequest();
    EXPECT_TRUE(Quests().DailyClaimPending());
    // Replies that come meanwhile still show it finished and in progress, as the server has not yet answered.
    User().RecvServerData(Daily(QuestState::InProgress, 5));
    Finish(Claimed().Dump());
    ASSERT_TRUE(ResultPopup());
    // The claim has been answered but its popup is still open, so the stored quest still looks
    // finished. The pending mark is what holds back a second claim.
    User().RecvServerData(Daily(QuestState::InProgress, 5));
    EXPECT_TRUE(SentNothing());
    EXPECT_EQ(Claims(), 1);

    // Closing every popup still applies the claim, and then the mark is gone.
    PopupManager::Instance().CloseAll();
    Frames(2);
    EXPECT_EQ(User().GetUserGoods(GoodsType::Gold)->Cnt, 1400);
    EXPECT_FALSE(Quests().DailyClaimPending());
}

TEST_F(QuestStore, ARefusedOrDroppedDailyClaimCanBeSentAgain) {
    User().RecvServerData(Daily(QuestState::InProgress, 5));
    Refuse("User/QstRwd");
    EXPECT_FALSE(Quests().DailyClaimPending());
    User().RecvServerData(Daily(QuestState::InProgress, 5));
    AwaitRequest();
    EXPECT_TRUE(Quests().DailyClaimPending());
    // Release drops the mark while the request is still out, so that a later session does not wait
    // for an answer to it.
    Quests().Release();
    EXPECT_FALSE(Quests().DailyClaimPending());
}

TEST_F(QuestStore, NothingIsClaimedThatIsNotFinishedAndInProgress) {
    // In turn: a state other than in progress, a count of 0 where 1 is needed, a table row 999
    // that does not exist, 4 of 5 on the daily order, and a daily record without a single
    // condition.
    for (const Json& reply :
         {Quest(3, HutQuest, QuestState::CheckCondition, 1), Quest(4, HutQuest, QuestState::InProgress, 0),
          Quest(5, 999, QuestState::InProgress, 50), Daily(QuestState::InProgress, 4),
          Json::Map({{"user_daily_quests", Json::Map({{"QstState", 2}})}})}) {
        User().RecvServerData(reply);
        EXPECT_TRUE(SentNothing()) << reply.Dump();
    }
    Main::Instance().State = MainState::Battle;
    User().RecvServerData(Quest(6, HutQuest, QuestState::InProgress, 1));
    EXPECT_TRUE(SentNothing()) << "not during a battle";
    // No new record is sent here. The quest received during the battle was kept, and the change of
    // state through SetState brings out its claim.
    Main::Instance().SetState(MainState::Town);
    EXPECT_EQ(Params(AwaitRequest())["QstIdx"], Json(6));
}

TEST_F(QuestStore, AnOrderOfOneConditionIsClaimedOnceThatOneIsMet) {
    // The fields of the second condition are left out altogether. They must not count as an unmet
    // condition, or an order of this kind could never be claimed.
    const auto order = [](int done) {
        return Json::Map({{"user_daily_quests", Json::Map({{"DQstKnd", 1},
                                                           {"QstState", QuestState::InProgress},
                                                           {"QstItIdx1", 1101},
                                                           {"QstCnt1", done},
                                                           {"QstCpltCnt1", 5}})}});
    };
    User().RecvServerData(order(4));
    EXPECT_TRUE(SentNothing());
    User().RecvServerData(order(5));
    EXPECT_EQ(Params(AwaitRequest())["QstIdx"], Json(0));
}

TEST_F(QuestStore, TheTutorialGuideLooksPastQuestsWhoseTutorialIsDone) {
    // Without a ship, the first ship's errand leads to the port's tutorial (6), which is done; the chosen cargo's
    // errand leads to tutorial 8, which is not.
    constexpr int FirstShip = 5, ChosenCargo = 7;
    // Tutorial n is bit n - 1, so 1 << 5 marks tutorial 6 as done and leaves tutorial 8, bit 7,
    // open.
    User().GetUserGoods(GoodsType::TutoBit)->Cnt = 1 << 5;
    User().RecvServerData(Quest(FirstShip, FirstShip, QuestState::InProgress, 0));
    EXPECT_FALSE(Quests().isPreQuest());
    User().RecvServerData(Quest(ChosenCargo, ChosenCargo, QuestState::InProgress, 0));
    EXPECT_TRUE(Quests().isPreQuest());
}

TEST_F(QuestStore, DamagedMarksReadAsNoneAndTheGoodOnesAreKept) {
    const std::string key = Util::GetSaveKey(JsonKey::NewQuestDataKey);
    // The saved text maps a quest's index to the table indexes already viewed. Damage costs just
    // the part it touches: in the last case "a" is dropped and the 7 beside it still counts. That
    // case has to stay last, because the checks after the loop build on its marks.
    const struct {
        const char* Saved;
        bool New;
    } cases[] = {{"not json", true},
                 {R"({"Quest":5})", true},
                 {R"({"Quest":{"x":[7],"7":"seven"}})", true},
                 {R"({"Nothing":{"7":[7]}})", true},
                 {R"({"Quest":{"7":["a",7,7]}})", false}};
    for (const auto& one : cases) {
        Preferences::Get().SetString(key, one.Saved);
        // Release and Init make the store read the marks again from the preferences; without them
        // it would go on with those of the previous case.
        Quests().Release();
        Quests().Init();
        User().RecvServerData(Quest(7, 7, QuestState::InProgress, 0));
        QuestData seven;
        seven.RecvQuest(Quest(7, 7, QuestState::InProgress, 0)["user_quests"]["7"]);
        EXPECT_EQ(Quests().CheckNewQuest(seven), one.New) << one.Saved;
        EXPECT_EQ(Quests().ActiveNewQuest, one.New) << one.Saved;
    }
    // A quest moved on to another table index is new again, and viewing it adds that index.
    User().RecvServerData(Quest(7, 8, QuestState::InProgress, 0));
    EXPECT_TRUE(Quests().ActiveNewQuest);
    Quests().AddNewQuestData(*Quests().GetQuestDataList().front());
    // The saved list began as "a", 7, 7 and is written back as 7, 8, without the damaged entry or
    // the repeat.
    EXPECT_EQ(Preferences::Get().GetString(key), R"({"Quest":{"7":[7,8]},"DailyQuest":{}})");
}

TEST_F(QuestStore, ConditionRowsAreWordedFromTheirKindAndAMissingRowReadsEmpty) {
    QuestData hut;
    hut.RecvQuest(Quest(1, HutQuest, QuestState::InProgress, 0)["user_quests"]["1"]);
    const QuestCodeData built(std::make_shared<QuestData>(hut), 0);
    EXPECT_EQ(built.Msg, "Build Fisherman's Hut x1");
    EXPECT_EQ(built.GetMsgCnt(false), "[0/1]");
    // With true the row reads as finished whatever the real count is, here 0 of 1.
    EXPECT_EQ(built.GetMsgCnt(true), "[1/1]");

    // Row 999 is not in the table. Title, message, numbers and rewards then come back empty or
    // zero instead of failing.
    QuestData missing;
    missing.RecvQuest(Quest(2, 999, QuestState::InProgress, 4)["user_quests"]["2"]);
    const QuestCodeData empty(std::make_shared<QuestData>(missing), 0);
    EXPECT_EQ(empty.Msg, "");
    EXPECT_EQ(empty.CompleteCnt, 0);
    EXPECT_EQ(empty.PassPrice, 0);
    EXPECT_EQ(missing.GetQuestTitle(), "");
    EXPECT_TRUE(missing.GetRewardItemList().empty());

    QuestData daily;
    daily.RecvDailyQuest(Daily(QuestState::InProgress, 2)["user_daily_quests"]);
    const auto rows = daily.GetQuestCodeDataList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].GetMsgCnt(false), "[2/5]");
    EXPECT_EQ(daily.GetQuestSpeechBubble(),
              "An order has come in! Gull Rock wants Sardines x5, and Gull Rock also needs Planks x5.");

    // An order of goods from abroad names no port of its own, and looks none up.
    Json imports = Daily(QuestState::InProgress, 2)["user_daily_quests"];
    // Kind 2 has port 0. Looking that port up would leave an entry in Faults, so the empty list
    // shows that no lookup was made.
    imports.Set("DQstKnd", 2);
    imports.Set("QstPtIdx", 0);
    QuestData imported;
    imported.RecvDailyQuest(imports);
    imported.GetQuestSpeechBubble();
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
}

TEST_F(QuestStore, ADrawsPrizeIsTheFirstRiseOfTheLastSectionThatHasOne) {
    // The player holds 1000 gold (2), no lucky coins (12) and 4 sardines (1101).
    Give("user_items", 1101, 4);
    constexpr auto Coins7 = R"("user_goods":{"2":{"ItIdx":2,"ItNum":1000},"12":{"ItIdx":12,"ItNum":7}})";
    constexpr auto Sardines9 = R"("user_items":{"1101":{"ItIdx":1101,"ItNum":9}})";
    constexpr auto Sardines2 = R"("user_items":{"1101":{"ItIdx":1101,"ItNum":2}})";
    // Joins the sections in the order given, since that order decides which prize is found.
    const auto reply = [](std::initializer_list<std::string_view> sections) {
        std::string text;
        for (const std::string_view section : sections)
            text += (text.empty() ? "{" : ",") + std::string(section);
        return text + "}";
    };
    struct Case {
        std::string reply;
        ItemType type;
        int idx;
        std::int64_t cnt;
    };
    // A rise is the reply's number less the number held. Sardines going from 4 to 9 give 5, and
    // they win when their section comes last. Going from 4 to 2 is no rise, so the search falls
    // back to the goods, where gold stays at 1000 and the coins rise from 0 to 7. With gold down
    // to 900 there is no prize.
    const std::vector<Case> cases{
        {reply({Coins7}), ItemType::UserGoods, 12, 7},
        {reply({Coins7, Sardines9}), ItemType::Products, 1101, 5},
        {reply({Sardines9, Coins7}), ItemType::UserGoods, 12, 7},
        {reply({Coins7, Sardines2}), ItemType::UserGoods, 12, 7},
        {R"({"user_goods":{"2":{"ItIdx":2,"ItNum":900}}})", ItemType::None, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reply);
        const std::optional<Json> parsed = Json::Parse(test.reply);
        ASSERT_TRUE(parsed);
        // The reply is only examined, not applied, so each case is measured against the same
        // holdings.
        const std::optional<ItemData> prize = UILuckyDraw::FindPrize(*parsed);
        ASSERT_EQ(prize.has_value(), test.type != ItemType::None);
        if (!prize)
            continue;
        EXPECT_EQ(prize->ItemType, test.type);
        EXPECT_EQ(prize->Idx, test.idx);
        EXPECT_EQ(prize->Cnt, test.cnt);
    }
}

} // namespace
} // namespace game
