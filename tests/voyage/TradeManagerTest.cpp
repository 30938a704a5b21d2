// The trade model against the local server's tables: the values here are the ones its voyages pay.
#include "voyage/TradeManager.h"
#include "core/Define.h"
#include "core/TextData.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/PortTableData.h"
#include "engine/resources/Resources.h"
#include "tests/data/DataFixtures.h"
#include "voyage/CrazeTradeData.h"
#include "voyage/PortData.h"

namespace game {
namespace {

constexpr int NearPort = 2, QuotedPort = 40, FarPort = 41;
constexpr int Sardines = 1101, Bread = 2101;

// The trade model is a single instance that outlives each test, so it is released on the way in
// and on the way out. Otherwise ports and events from one test would show up in the next.
class TradeManagerTest : public testing::Test {
protected:
    TradeManagerTest() {
        TextData::Init(LanguageCode::en);
        LoadShippedTables();
        Trade().Release();
    }
    ~TradeManagerTest() override { Trade().Release(); }

    static TradeManager& Trade() { return TradeManager::Instance(); }

    // Members are built before the constructor's body and destroyed after the destructor's, so
    // both of these exist while the tables load and while the model is released.
    Resources resources_;
    Scene scene_;
    static ItemData Product(int idx, std::int64_t count = 1, bool craze = false) {
        return {ItemType::Products, idx, count, craze};
    }
    /// The first product of that kind and step.
    static int ProductOf(ProductType type, int step) {
        // A product's kind is the thousands of its index, so kind 2 is searched from 2000 to 2999.
        // The result is 0 when no row has that step, and callers have to check for it.
        const int first = static_cast<int>(type) * 1000;
        for (int idx = first; idx < first + 1000; ++idx) {
            const auto row = Tables().GetItemTableData(idx);
            if (row && row->ProductStep == step)
                return idx;
        }
        return 0;
    }
};

TEST_F(TradeManagerTest, APortIsValuedByItsRatesItsDistanceAndItsQuote) {
    // Sardines sell at the near port's favourite price: 6 x (1.05 x 1.048 + 2/100) x 1.2; bread at par.
    EXPECT_EQ(Trade().GetTradeGold(Product(Sardines), NearPort, 150), 8) << "a port below the quoted level ignores it";
    // The quote of 100 leaves the price as it is, and the craze below turns the same 45 into 90.
    EXPECT_EQ(Trade().GetTradeGold(Product(Bread), NearPort, 100), 45);
    EXPECT_EQ(Trade().GetTradeGold(Product(Bread, 1, true), NearPort, 100), 90) << "a craze pays double";

    const auto& port = *Tables().GetPortTableData(QuotedPort);
    // Below this level a port ignores its quote, as the near port does above, and the ratios for
    // food and groceries could not hold.
    ASSERT_GE(port.OpenDevLevel, Tables().GetConstValue(ConstValueKind::TradeQuotedPortDevLevel));
    struct Case {
        ProductType Type;
        float Up; ///< The value at the quote 120 against the quote 100.
    };
    // A quote 20 points over par lifts food by a fifth and lowers groceries by as much, while the
    // other two kinds don't react: a par of 50 becomes 60, 40, 50 and 50.
    for (const Case& c : {Case{ProductType::Food, 1.2f}, Case{ProductType::Grocery, 0.8f}, Case{ProductType::Basic, 1},
                          Case{ProductType::Special, 1}}) {
        const int idx = ProductOf(c.Type, 1);
        // A kind without a first-step product, or whose first one is the port's preferred product,
        // is passed over, so fewer than four kinds may be compared.
        if (idx == 0 || idx == port.PreferredProductIdx)
            continue;
        SCOPED_TRACE(base::EnumName(c.Type));
        const float par = static_cast<float>(Trade().GetTradeGold(Product(idx), QuotedPort, 100));
        EXPECT_GT(par, 0);
        // Both values are whole gold, so rounding can move the ratio slightly: a par of 7 would
        // call for 8.4. Hence the tolerance of 1.
        EXPECT_NEAR(static_cast<float>(Trade().GetTradeGold(Product(idx), QuotedPort, 120)), par * c.Up, 1);
    }
}

TEST_F(TradeManagerTest, ProceedsAddUpInSixtyFourBits) {
    EXPECT_EQ(Trade().GetTradeProceed({}, NearPort, 100), 0);
    // This count alone is beyond 32 bits. The price is made whole before it is multiplied: 8 for
    // each sardine, not the 8.07 that the rates come to.
    const std::int64_t many = std::int64_t{1} << 32;
    const std::vector cargo = {std::make_shared<ItemData>(Product(Sardines, many)),
                               std::make_shared<ItemData>(Product(Bread, 3))};
    EXPECT_EQ(Trade().GetTradeProceed(cargo, NearPort, 100), 8 * many + 3 * 45);
}

TEST_F(TradeManagerTest, AShipIsFoundAlongItsRouteOutAndBack) {
    const auto& home = *Tables().GetPortTableData(1);
    // The table's y runs opposite to the map's, so it is negated before it is compared with route
    // points.
    const Vec2 homePoint(home.PosX, -home.PosY);
    const auto& route = Define::TradeMapRootDataDic.at(FarPort);
    const float length = Trade().GetTradeMoveValue(FarPort);
    // The move value covers the way out and back. It exceeds twice the straight line because the
    // route is not straight, and half of it ends at the route's first point.
    EXPECT_GT(length, 2 * glm::distance(homePoint, route.front()));
    EXPECT_EQ(Trade().GetTradeShipPosition(FarPort, 0, false), homePoint);
    const Vec2 there = Trade().GetTradeShipPosition(FarPort, length / 2, false);
    EXPECT_NEAR(there.x, route.front().x, 0.01);
    EXPECT_NEAR(there.y, route.front().y, 0.01);
    EXPECT_EQ(Trade().GetTradeShipPosition(FarPort, length, false), Vec2(0)) << "past the port on the way out";
    // On the way back the distance still counts from the departure, so the full length is home
    // again. Anything beyond it gives the zero point.
    const Vec2 back = Trade().GetTradeShipPosition(FarPort, length, true);
    EXPECT_NEAR(back.x, homePoint.x, 0.01);
    EXPECT_EQ(Trade().GetTradeShipPosition(FarPort, length + 10, true), Vec2(0));
    // The voyage time is the server's A*(A+200)*3/B: distance 72 at speed 500.
    EXPECT_EQ(Trade().GetTradeTimeSpan(NearPort, 500).TotalSeconds(), 118);
}

TEST_F(TradeManagerTest, RepliesFillPortsEventsAndOffersAndARestartClearsThem) {
    // Asking for a port that no reply has named yields a record with defaults. It is held here to
    // show that the reply below writes into this same object.
    const auto fresh = Trade().GetPortData(7);
    EXPECT_EQ(fresh->Point, 0);
    EXPECT_EQ(fresh->TradeQuotedPer, 100);
    EXPECT_EQ(fresh->PortTableData->Idx, 7);

    Trade().RecvServerData(Parse(R"({
        "user_ports": {"7": {"PtIdx": 7, "PtPnt": 3, "SpItNum": 1, "SpItTm": "20261228", "QtdPer": 112},
                       "9": {"PtIdx": 9, "PtPnt": 2, "SpItTm": "2026-12-28"}},
        "craze_trade": {"state": 0, "etime": "2099-01-01 00:00:00", "items": [[7, 2101, 10, 80], [40, 1101, 0, 300]]},
        "user_craze_trades": {"1": {"SpIdx": 1, "PtIdx": 7, "ItIdx": 2101, "ItNum": 4}}})"));
    EXPECT_EQ(fresh->Point, 3) << "the record is filled in place";
    EXPECT_EQ(fresh->TradeQuotedPer, 112);
    EXPECT_EQ(fresh->SpecialItemResetTime.Year(), 2026);
    EXPECT_EQ(Trade().GetPortData(9)->SpecialItemResetTime, DateTime::MinValue()) << "not a day stamp";
    ASSERT_TRUE(Trade().GetCrazeTradeData(7));
    // What is left of a craze is the fourth number of its item less the third: 80 - 10 = 70.
    EXPECT_EQ(Trade().GetCrazeTradeData(7)->CrazeItemData.Cnt, 70);
    EXPECT_TRUE(Trade().GetCrazeTradeData(7)->CrazeItemData.IsCrazeItem);
    EXPECT_EQ(Trade().CrazeTradeState, CrazeTradeState::InProgress);
    // Counts the crazes in ports open at the given level: port 7's own level admits just that
    // port, and 100 admits port 40 too.
    EXPECT_EQ(Trade().GetPossibleCrazeTradeCount(Tables().GetPortTableData(7)->OpenDevLevel), 1);
    EXPECT_EQ(Trade().GetPossibleCrazeTradeCount(100), 2);
    EXPECT_EQ(Trade().GetUserCrazeTradeData(1)->CrazeItemData.Cnt, 4);
    EXPECT_FALSE(Trade().GetUserCrazeTradeData(2));

    // An items list that is present but empty clears the crazes, unlike a section that is absent,
    // which changes nothing.
    Trade().RecvServerData(Parse(R"({"craze_trade": {"state": 1, "etime": "2099-01-01 00:00:00", "items": []}})"));
    EXPECT_TRUE(Trade().CrazeTradeDataDic.empty());
    EXPECT_EQ(Trade().GetPortData(7)->Point, 3) << "a reply without ports leaves them";

    Trade().Release();
    // The old record held 3 points, so a 0 here means that the lookup made a new one.
    EXPECT_EQ(Trade().GetPortData(7)->Point, 0);
    EXPECT_EQ(Trade().CrazeTradeEndTime, DateTime::MinValue()) << "no event runs until a reply tells of one";
    EXPECT_EQ(Trade().CrazeTradeState, CrazeTradeState::End);
    EXPECT_FALSE(Trade().GetUserCrazeTradeData(1));
}

} // namespace
} // namespace game
