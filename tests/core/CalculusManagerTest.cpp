/*
 * Hands formula rows to the calculus manager in the shape of server data, then evaluates them for
 * given A and B. A case without a result must throw ConversionError.
 */
#include "core/CalculusManager.h"
#include "tests/core/CoreTest.h"

namespace game {
namespace {

using CalculusTest = CoreTest;

TEST_F(CalculusTest, SubstitutesEvaluatesAndRounds) {
    // Halves round to the even neighbour: 3*1.5 = 4.5 gives 4, and 5*1.5 = 7.5 gives 8. Division
    // keeps its fraction, so 1/4*10 is 2.5 and gives 2. 1e5*1e5 does not fit an int.
    const struct {
        const char* Formula;
        float A, B;
        std::optional<int> Result;
    } cases[] = {
        {"A*1.5", 3, 0, 4},
        {"A*1.5", 5, 0, 8},
        {"(A+B)*10/100", 100, 50, 15},
        {"A/B*10", 1, 4, 2},
        {"1+A%B*2", 7, 4, 7},
        {"A%B", 7, -4, 3},
        {"-A-B", -3, -4, 7},
        {"A", 12345678, 0, 12345680}, // Seven digits, and an exponent.
        {"A*C", 1, 2, {}},
        {"A/B", 1, 0, {}},
        {"A*B", 1e5f, 1e5f, {}},
        {"1,5", 0, 0, {}},
        {"", 0, 0, {}},
    };
    CalculusManager& calculus = CalculusManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        // When an id comes twice, the later row wins.
        calculus.RecvServerData({Json::List({301, "replaced"}), Json::List({301, c.Formula})});
        const auto evaluate = [&] { return calculus.GetCalculusValue(CalculusKind::TradeTimeSec, c.A, c.B); };
        if (c.Result)
            EXPECT_EQ(evaluate(), c.Result);
        else
            EXPECT_THROW(evaluate(), ConversionError);
    }

    calculus.RecvServerData({Json::List({306, "A/B+C*D"})});
    EXPECT_EQ(calculus.GetCalculusValue<float>(CalculusKind::TradeFinalProfit, 1, 4, 2, 3), 6.25f);
    // The last reply carried no row 301, so that formula is gone, and a kind without one gives 0.
    EXPECT_EQ(calculus.GetCalculusValue(CalculusKind::TradeTimeSec, 1), 0);
}

} // namespace
} // namespace game
