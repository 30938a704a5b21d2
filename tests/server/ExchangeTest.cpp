/*
 * Drives the server through a test client: stock and gold are written straight into a player's
 * record, then items are listed, withdrawn and bought with "Social/" commands, and the replies and
 * refusal codes are checked. Stock has to be set before anything is listed, since listing takes
 * the units out of the warehouse. A purchase names a listing fetched earlier by its number and
 * product. The daily purchase count and the neighbours' fresh stock are reached by advancing the
 * clock.
 */
#include "base/Clock.h"
#include "server/town/Layout.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using base::Clock;
using base::TimeSpan;

constexpr int Sardines = 1101, Planks = 1102, Logs = 1202;
constexpr int Mira = 2;

/// Players' exchanges: what they list from their warehouses, and what others buy there.
class Exchange : public ServerTest {
protected:
    // Overwrites the count instead of adding to it, so a later call with 0 empties that product
    // again and makes room.
    void Stock(TestClient& client, int product, std::int64_t count) {
        server_->WithPlayer(client.UserId, [&](Call& call) { call.Player.Products.Set(product, count); });
    }
    void SetGold(TestClient& client, std::int64_t gold) {
        server_->WithPlayer(client.UserId, [&](Call& call) { call.Player.Goods.Set(GoodsType::Gold, gold); });
    }
    // The percentage is a Json so that a test can send a fraction: 50.0 goes out below and the
    // listing is compared with 50.
    static Json List(TestClient& client, int product, int count, Json percent = 100) {
        return client.Send("Social/SetExchangeItem", {{"ItIdx", product}, {"ItNum", count}, {"SellPricePer", percent}});
    }
    // Host 0 asks for the caller's own listings, which the reply keeps under another key than
    // those of a visited player. Only the list is returned, so a refusal is not visible to the
    // caller.
    static Json Listings(TestClient& client, int host = 0) {
        const Json reply = client.Send("Social/GetExchangeInfos", {{"FindUserID", host}});
        return reply["user_exchanges"][host == 0 ? "exchange_items" : "other_exchange_items"];
    }
    // Takes only the number and product from the listing, never its count, so a listing fetched
    // before a sale can still be used after it.
    static Json Buy(TestClient& client, int host, const Json& listing, int count) {
        return client.Send(
            "Social/BuyExchangeItem",
            {{"FindUserID", host}, {"ExchItem", Json::List({listing["ExchNum"], listing["ItIdx"], count})}});
    }
    // A product without an entry in the state counts as 0.
    static std::int64_t Stocked(TestClient& client, int product) {
        const Json entry = client.State()["user_items"][std::to_string(product)];
        return entry.IsMap() ? Number(entry["ItNum"]) : 0;
    }
};

TEST_F(Exchange, ATownHasAnExchangeOnWhichStockIsListedWithinItsLimitsAndWithdrawn) {
    const Json town = marco_.State();
    EXPECT_EQ(town["user_etc_builds"]["2"]["BdLv"], Json(1));
    Stock(marco_, Sardines, 80);
    Stock(marco_, Planks, 10);

    const Json listed = List(marco_, Sardines, 30, 50.0);
    ASSERT_FALSE(RefusalOf(listed));
    // Of the 80 sardines 30 moved into the listing, so 50 remain in the warehouse.
    EXPECT_EQ(listed["user_items"][std::to_string(Sardines)]["ItNum"], Json(50));
    const Json listing = listed["user_exchanges"]["exchange_items"].Items().at(0);
    EXPECT_EQ(listing["ItNum"], Json(30));
    EXPECT_EQ(listing["SellPricePer"], Json(50));

    // The first level lists 50 units in all, and a product once.
    const std::pair<Json, Code> refused[] = {
        {List(marco_, Sardines, 5), Code::NotAllowed},       {List(marco_, Planks, 21), Code::LimitReached},
        {List(marco_, Planks, 11), Code::NotEnoughProducts}, {List(marco_, Planks, 5, 150), Code::BadRequest},
        {List(marco_, Planks, 0), Code::BadRequest},         {List(marco_, 999, 1), Code::NotFound},
    };
    // All six commands were already sent, in order, when the array was built; the loop only
    // compares. With 30 units listed, 21 planks would make 51 and break the limit of 50, and that
    // is reported although only 10 planks are in stock. Eleven planks fit the limit, at 41, and
    // fail on the stock instead.
    for (const auto& [reply, code] : refused)
        EXPECT_EQ(RefusalOf(reply), code);
    EXPECT_EQ(Stocked(marco_, Planks), 10);

    // Withdrawing returns the unsold units, 50 + 30 = 80. Repeating it with the same number finds
    // nothing, so the units cannot come back twice.
    const Json withdrawn =
        marco_.Send("Social/DelExchangeItem", {{"ExchItem", Json::List({listing["ExchNum"], listing["ItIdx"]})}});
    ASSERT_FALSE(RefusalOf(withdrawn));
    EXPECT_EQ(withdrawn["user_exchanges"]["exchange_items"], Json::List());
    EXPECT_EQ(Stocked(marco_, Sardines), 80);
    EXPECT_EQ(RefusalOf(marco_.Send("Social/DelExchangeItem",
                                    {{"ExchItem", Json::List({listing["ExchNum"], listing["ItIdx"]})}})),
              Code::NotFound);
}

TEST_F(Exchange, AtMostFiveKindsAreListed) {
    for (const int product : {1101, 1102, 1103, 1201, 1202, 1203})
        Stock(marco_, product, 5);
    // Five kinds of 5 units are 25 in all, far below the 50 units allowed, so the sixth kind is
    // refused for the number of kinds alone.
    for (const int product : {1101, 1102, 1103, 1201, 1202})
        ASSERT_FALSE(RefusalOf(List(marco_, product, 5)));
    EXPECT_EQ(RefusalOf(List(marco_, 1203, 5)), Code::LimitReached);
}

TEST_F(Exchange, APurchaseMovesGoodsAndGoldBetweenTheTwoPlayersOrNothing) {
    TestClient lucia = NewPlayer("Lucia");
    Stock(lucia, Planks, 40);
    ASSERT_FALSE(RefusalOf(List(lucia, Planks, 40, 50)));
    // Read after the listing is made, so that the later difference is the proceeds of the sale
    // alone.
    const std::int64_t luciasGold = lucia.Goods(GoodsType::Gold);
    SetGold(marco_, 1000);

    const Json offered = Listings(marco_, lucia.UserId);
    ASSERT_EQ(offered.Items().size(), 1u);
    const Json bought = Buy(marco_, lucia.UserId, offered.Items().at(0), 15);
    ASSERT_FALSE(RefusalOf(bought));
    // 50 % of 14 gold is 7 a unit.
    EXPECT_EQ(bought["user_goods"]["2"]["ItNum"], Json(1000 - 15 * 7));
    EXPECT_EQ(bought["user_items"][std::to_string(Planks)]["ItNum"], Json(15));
    // Counts purchases, not units: the 15 planks are one.
    EXPECT_EQ(bought["user_exchanges"]["BuyCnt"], Json(1));
    EXPECT_EQ(bought["user_exchanges"]["other_exchange_items"].Items().at(0)["ItNum"], Json(25));
    EXPECT_EQ(lucia.Goods(GoodsType::Gold), luciasGold + 15 * 7);

    // Short of gold, short of room, or more than is offered: nothing changes hands.
    SetGold(marco_, 10);
    // Two units cost 14 gold and only 10 are left.
    EXPECT_EQ(RefusalOf(Buy(marco_, lucia.UserId, offered.Items().at(0), 2)), Code::NotEnoughGold);
    SetGold(marco_, 1000);
    Stock(marco_, Sardines, 90);
    // The 70 gold is there, but 90 sardines and the 15 planks already bought leave no room for ten
    // more units.
    EXPECT_EQ(RefusalOf(Buy(marco_, lucia.UserId, offered.Items().at(0), 10)), Code::WarehouseFull);
    // The warehouse is still as full as before, yet the answer is about the 25 units on offer, so
    // the offer is checked ahead of the room.
    EXPECT_EQ(RefusalOf(Buy(marco_, lucia.UserId, offered.Items().at(0), 26)), Code::NotEnoughProducts);
    EXPECT_EQ(RefusalOf(Buy(marco_, marco_.UserId, offered.Items().at(0), 1)), Code::NotAllowed);
    EXPECT_EQ(lucia.Goods(GoodsType::Gold), luciasGold + 15 * 7);
    EXPECT_EQ(Listings(lucia).Items().at(0)["ItNum"], Json(25));

    // The last units end the listing.
    Stock(marco_, Sardines, 0);
    ASSERT_FALSE(RefusalOf(Buy(marco_, lucia.UserId, offered.Items().at(0), 5)));
    // 5 + 20 are exactly the 25 units left. The listing then disappears instead of staying at 0,
    // and nothing returns to the seller's warehouse.
    EXPECT_FALSE(RefusalOf(Buy(marco_, lucia.UserId, offered.Items().at(0), 20)));
    EXPECT_EQ(Listings(lucia), Json::List());
    EXPECT_EQ(Stocked(lucia, Planks), 0);
}

TEST_F(Exchange, PurchasesAreCountedUpToTheLimitOfTheDay) {
    TestClient lucia = NewPlayer("Lucia");
    Stock(lucia, Planks, 40);
    ASSERT_FALSE(RefusalOf(List(lucia, Planks, 40)));
    const Json listing = Listings(marco_, lucia.UserId).Items().at(0);
    for (int n = 0; n < 10; ++n)
        ASSERT_FALSE(RefusalOf(Buy(marco_, lucia.UserId, listing, 1)));
    // Thirty planks are still on offer, so it is the count of ten that refuses the eleventh
    // purchase.
    EXPECT_EQ(RefusalOf(Buy(marco_, lucia.UserId, listing, 1)), Code::LimitReached);

    Clock::Advance(TimeSpan::FromDays(1));
    const Json tomorrow = marco_.Send("Social/GetExchangeInfos", {{"FindUserID", lucia.UserId}});
    EXPECT_EQ(tomorrow["user_exchanges"]["BuyCnt"], Json(0));
    // The listing outlives the day; only the buyer's count starts again.
    EXPECT_FALSE(RefusalOf(Buy(marco_, lucia.UserId, listing, 1)));
}

TEST_F(Exchange, ANeighbourOffersWhatItsWorkshopsMakeAFreshStockEachDay) {
    // The friend list shows what is on offer.
    const Json lists = marco_.Send("Social/GetFriendList", {{"GetFlgBit", 7}})["user_friends"];
    // Without this an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(lists["recom_friend_infos"].Members().empty());
    for (const auto& [idx, entry] : lists["recom_friend_infos"].Members())
        EXPECT_FALSE(entry["ExchItems"].Items().empty()) << entry["NkNm"].Dump();

    const Json offered = Listings(marco_, Mira);
    ASSERT_FALSE(offered.Items().empty());
    for (const Json& listing : offered.Items())
        EXPECT_GT(Number(listing["ItNum"]), 0);
    const Json found = marco_.Send("Social/SearchFriend", {{"NkNm", "Mira"}})["user_friends"]["SearchUser"];
    EXPECT_EQ(found[std::to_string(Mira)]["ExchItems"].Items().size(), offered.Items().size());

    const std::int64_t units = Number(offered.Items().at(0)["ItNum"]);
    ASSERT_FALSE(RefusalOf(Buy(marco_, Mira, offered.Items().at(0), 1)));
    // One unit fewer for the rest of the day, and the full number again on the next.
    EXPECT_EQ(Listings(marco_, Mira).Items().at(0)["ItNum"], Json(units - 1));
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Listings(marco_, Mira).Items().at(0)["ItNum"], Json(units));
}

TEST_F(Exchange, ATownFoundedWithoutAnExchangeGetsOneWhereThereIsRoom) {
    server_->WithPlayer(marco_.UserId, [](Call& call) { call.Player.EtcBuilds.Remove(EtcBuildingType::Exchange); });
    // No logs were stocked, yet the refusal is NotFound: the missing building is noticed before
    // the stock.
    EXPECT_EQ(RefusalOf(List(marco_, Logs, 1)), Code::NotFound);
    const Json exchange = marco_.State()["user_etc_builds"]["2"];
    ASSERT_TRUE(exchange.IsMap());
    EXPECT_EQ(exchange["BdLv"], Json(1));

    // A land whose buildings overlap still lets the player in, without an exchange for now.
    server_->WithPlayer(marco_.UserId, [](Call& call) {
        // The exchange came back above, so it has to be removed again before the land is spoilt.
        call.Player.EtcBuilds.Remove(EtcBuildingType::Exchange);
        MoveTo(call.Player.Decos.Edit(call.Player.Decos.All().front().Idx), {1, 10});
    });
    EXPECT_FALSE(marco_.State()["user_etc_builds"]["2"].IsMap());
}

} // namespace
} // namespace server
