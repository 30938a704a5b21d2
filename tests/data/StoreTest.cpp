/*
 * Feeds the player's store with server replies written as JSON and checks what it then holds,
 * along with the popups it opens. Most tests pass their text through Apply, which parses it and
 * hands it to RecvServerData, and read the outcome back through the getters of Player(). Replies
 * build on one another, so their order within a test matters. The last two tests call the checks
 * directly and work the resulting popups through Play().
 */
#include "base/Clock.h"
#include "tests/data/DataFixtures.h"
#include "tests/support/GameTest.h"
#include "town/BuildingManager.h"
#include "ui/PopupManager.h"
#include "voyage/ExchangeItemData.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class StoreTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    static void Apply(std::string_view reply) { Player().RecvServerData(Parse(reply)); }
    static int OpenPopups() { return PopupManager::Instance().GetPopupCnt(); }
};

TEST_F(StoreTest, HeldEntriesFollowEveryReply) {
    // Both entries are fetched before the reply and read after it, so a reply has to update held
    // objects in place.
    const auto gold = Player().GetUserGoods(GoodsType::Gold);
    const auto node = Player().GetUserBuildTree(ProductType::Food, 2003);
    Apply(R"({"user_goods": {"2": {"ItIdx": 2, "ItNum": 3000000000}, "4": {"ItIdx": 4, "ItNum": 5}},
              "user_items": {"2101": {"ItIdx": 2101, "ItNum": 4}, "1102": {"ItIdx": 1102, "ItNum": 0},
                             "1101": {"ItIdx": 1101, "ItNum": 6}},
              "user_build_trees": {"2003": {"PrdcTbIdx": 2003, "BdTrVal": 2}, "1001": {"PrdcTbIdx": 1001, "BdTrVal": 1},
                                   "2001": {"PrdcTbIdx": 2001, "BdTrVal": 3}}})");
    EXPECT_EQ(gold->Cnt, 3'000'000'000);
    EXPECT_EQ(node->Cnt, 2);
    // Nodes 2003 and 2001 add up to 2 + 3; node 1001 belongs to another type and stays out.
    EXPECT_EQ(Player().GetUserBuildTreeTypePoint(ProductType::Food), 5);
    // Item 1102 has a count of 0 and is left out; the others keep the order of the reply, not of
    // their ids.
    EXPECT_THAT(Column(Player().GetUserItemList(), &ItemData::Idx), ElementsAre(2101, 1101));
    EXPECT_EQ(Player().GetUserItemCnt(), 10);
    EXPECT_EQ(OpenPopups(), 0) << "the first level after signing in is no level gained";
}

TEST_F(StoreTest, TheStockStaysACountThatTheRoomCanBeWorkedOutFrom) {
    Apply(R"({"user_items": {"1101": {"ItIdx": 1101, "ItNum": -2147483628}}})");
    EXPECT_EQ(Player().GetUserItemCnt(), 0);
    // 2147483647 + 9 does not fit an int, so the total stops at the largest int instead of
    // wrapping round.
    Apply(R"({"user_items": {"1101": {"ItIdx": 1101, "ItNum": 2147483647}, "1102": {"ItIdx": 1102, "ItNum": 9}}})");
    EXPECT_EQ(Player().GetUserItemCnt(), std::numeric_limits<int>::max());
}

TEST_F(StoreTest, RewardsAreWhatAReplyWillAdd) {
    Apply(R"({"user_goods": {"1": {"ItIdx": 1, "ItNum": 9}, "2": {"ItIdx": 2, "ItNum": 100}},
              "user_build_storages": {"1": {"StrgIdx": 1, "BdTp": 3, "BdTbIdx": 108, "BdNum": 2},
                                      "2": {"StrgIdx": 2, "BdTp": 3, "BdTbIdx": 101, "BdNum": 1}}})");
    const Json reply = Parse(R"({"user_build_storages": {"1": {"StrgIdx": 1, "BdTp": 3, "BdTbIdx": 108, "BdNum": 3},
                                                         "2": {"StrgIdx": 2, "BdTp": 3, "BdTbIdx": 101, "BdNum": 0}},
                                 "user_items": {"1101": {"ItIdx": 1101, "ItNum": 6}},
                                 "user_goods": {"1": {"ItIdx": 1, "ItNum": 4}, "2": {"ItIdx": 2, "ItNum": 600}}})");
    // A reward is the rise from the held count to the one in the reply: gold 600 - 100, item 1101
    // 6 - 0, decoration 108 3 - 2. Goods 1 and decoration 101 fall and yield nothing. Goods come
    // first here although the reply names the storages first.
    EXPECT_THAT(Player().GetRewards(reply),
                ElementsAre(ItemData(GoodsType::Gold, 500), ItemData(ItemType::Products, 1101, 6),
                            ItemData(ItemType::Decos, 108, 1)));
    // GetRewards compares with the current state, so it has to run before the reply is applied;
    // afterwards the same reply shows no rise.
    Player().RecvServerData(reply);
    EXPECT_THAT(Player().GetRewards(reply), IsEmpty());
    EXPECT_EQ(Player().get_UserStorageCnt(ItemType::Decos, 108), 3);
    EXPECT_EQ(Player().BuildStorageDic.size(), 1u) << "an emptied slot is removed";
}

TEST_F(StoreTest, AFaultySectionCostsNoOtherSection) {
    Apply(R"({"users": {"UserID": 7, "LgnToken": "secret"}})");
    Apply(R"({"users": "nonsense", "user_times": {"1": {"TmIdx": 1, "ChkTm": "not a time"}},
              "user_visits": {"TotalCnt": 12}})");
    // Two sections are malformed but one fault is recorded, and user_visits, which follows them,
    // is still read.
    EXPECT_THAT(Faults::Take(), SizeIs(1));
    EXPECT_EQ(Player().LgnToken, "secret");
    EXPECT_EQ(Player().TotalCnt, 12);
}

TEST_F(StoreTest, PartialRecordsKeepWhatTheyDoNotName) {
    Apply(R"({"user_shop_limits": {"60002": {"LimitCnt": 2}}, "user_gps_shows": {"ShowHvCnt": 3},
              "user_exchanges": {"BuyCnt": 4, "exchange_items": [{"ItIdx": 1101, "ItNum": 5, "SellPricePer": 50}]}})");
    // LimitCnt and BuyCnt are missing from this reply, so they must keep 2 and 4 rather than drop
    // to 0.
    Apply(R"({"user_shop_limits": {"60002": {}}, "user_ads": {"7": {"AdKnd": 7, "ShowCnt": 9}},
              "user_exchanges": {"MaxExchCnt": 1}})");
    EXPECT_EQ(Player().GetUserShopLimitCnt(60002), 2);
    EXPECT_EQ(Player().GetUserAdData(ADKind::GPS)->ShowCnt, 3);
    EXPECT_EQ(Player().GetUserAdData(ADKind::GPS)->ShowTm, Clock::LocalNow().Date());
    EXPECT_EQ(Player().ExchangeBuyCnt, 4);
    // The price is worked out on request, so the table may load after the reply: 50 percent of 15
    // is 7.5, cut to 7.
    Load(Table::Items, "[[1101, 15, 0, 1, 0]]");
    EXPECT_EQ(Player().GetExchangeItems().at(0)->GetSellPrice(), 7);
    Apply(R"({"user_exchanges": {"exchange_items": [{"ItIdx": 9999, "ItNum": 5, "SellPricePer": 50}]}})");
    EXPECT_EQ(Player().GetExchangeItems().at(0)->GetSellPrice(), 0) << "a product the tables do not know";
}

TEST_F(StoreTest, OnlyAChangedHelpTimeAsksForTheHelpers) {
    // The first HelpTime merely sets the baseline, the repeat changes nothing, and the later day
    // raises the flag.
    for (const auto& [day, asks] : {std::pair{1, false}, {1, false}, {2, true}}) {
        const Json times = Json::Map({{"HelpTime", DateTime::From(2030, 1, day).ToString()}});
        Player().RecvServerData(Json::Map({{"post_last_times", times}}));
        EXPECT_EQ(Player().bSendHelpInfo, asks);
    }
}

TEST_F(StoreTest, WhileVisitingTheTownIsTheHostsAndTheGoodsStayOurs) {
    const auto host = std::make_shared<UserData>();
    host->RecvServerData(Parse(R"({"user_lands": {"1": {"ItIdx": 1, "ItNum": 40}}})"));
    Player().SetUserMode(false, host);
    Apply(R"({"user_build_help_infos": [{"UserID": 5, "NkNm": "Bice"}], "user_luk_help_cnt": 2,
              "user_goods": {"2": {"ItIdx": 2, "ItNum": 70}},
              "user_exchanges": {"other_exchange_items": [{"ItIdx": 1101}]}})");
    EXPECT_EQ(Player().GetUserLand(LandKind::Tessara)->Cnt, 40);
    EXPECT_TRUE(Player().GetBuildHelpUserData(5));
    EXPECT_THAT(Player().GetExchangeItems(), SizeIs(1));
    EXPECT_EQ(host->FriendHelpCnt, 2);

    // Coming home drops the helpers and offers received during the visit. The 40 of land belonged
    // to the host, while the 70 gold went to the player and remain.
    Player().SetUserMode(true, nullptr);
    EXPECT_EQ(Player().GetUserLand(LandKind::Tessara)->Cnt, 0);
    EXPECT_FALSE(Player().GetBuildHelpUserData(5));
    EXPECT_THAT(Player().GetExchangeItems(), IsEmpty());
    EXPECT_EQ(Player().GetUserGoods(GoodsType::Gold)->Cnt, 70);
}

TEST_F(StoreTest, TheNextAccountInheritsNothing) {
    Apply(R"({"user_goods": {"4": {"ItIdx": 4, "ItNum": 5}}, "user_popup_shops": {"ShopIdx": 70001},
              "user_times": {"1": {"TmIdx": 1, "ChkTm": "2090-01-01 00:00:00"}}, "post_last_times": {"PostCnt": 3},
              "user_term_rewards": {"1": {"ShopIdx": 60003, "TermYmd": 20900101}}})");
    Player().set_BdStrgNewIcon(ItemType::Decos, 108);
    // Release has to detach this entry, not reuse it: it still reads 5 after the next account's
    // reply brings a 9.
    const auto heldLevel = Player().GetUserGoods(GoodsType::UserLevel);
    ASSERT_TRUE(Player().isRemainTerm(60003));

    Player().Release();
    EXPECT_FALSE(Player().isRemainTerm(60003));
    EXPECT_FALSE(Player().IsNewIconBdStrg());
    EXPECT_EQ(Player().get_PossibleUserTime(UserTimeKnd::NickNameChange), DateTime::MinValue());
    EXPECT_EQ(Player().PopupPackageShopIdx, 0);
    EXPECT_EQ(Player().PostCnt, 0);

    Apply(R"({"user_goods": {"4": {"ItIdx": 4, "ItNum": 9}}})");
    EXPECT_EQ(OpenPopups(), 0) << "another account's higher level is no level gained";
    EXPECT_EQ(heldLevel->Cnt, 5);
}

TEST_F(StoreTest, AShortfallOffersTheMarketOnlyForWhatItSells) {
    EXPECT_TRUE(Player().CheckUserGoods(GoodsType::Gold, 0));
    EXPECT_FALSE(Player().CheckUserGoods(GoodsType::Gold, 1, false));
    EXPECT_EQ(OpenPopups(), 0);

    // The check returns false at once and the callback runs when the popup is answered, so this
    // variable must outlive the call.
    std::optional<GoodsType> wanted;
    EXPECT_FALSE(Player().CheckUserGoods(GoodsType::Gold, 1, true, [&](PopupResult, const std::any& goods) {
        wanted = std::any_cast<GoodsType>(goods);
    }));
    Play().Until("BtnYes");
    EXPECT_TRUE(Driver::Reads("Not enough Gold"));
    Play().Tap("BtnYes");
    EXPECT_EQ(wanted, GoodsType::Gold);

    EXPECT_FALSE(Player().CheckUserGoods(GoodsType::DevExp, 1));
    Play().Until("BtnOk");
    EXPECT_FALSE(Driver::Sees("BtnYes"));
}

TEST_F(StoreTest, TheStorageBuildingCanBeFilledButNotOverfilled) {
    Load(Table::Storages, "[[1, 100, 0]]");
    BuildingManager::Instance().UserStorageLevel = 1;
    // With 90 of 100 places taken, 10 more fit exactly and 11 do not. Adding the largest int to 90
    // would overflow, yet that request must be refused too.
    Player().UpdateUserItem(1101, 90);
    EXPECT_TRUE(Player().CheckUserStorage(10));
    EXPECT_FALSE(Player().CheckUserStorage(std::numeric_limits<int>::max(), false));
    EXPECT_FALSE(Player().CheckUserStorage(11));
    Play().Until(Label{"To the Warehouse"});
}

} // namespace
} // namespace game
