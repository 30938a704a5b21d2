// What the exchange screen works out from the counts that replies bring.
#include "tests/support/ScriptedTown.h"
#include "ui/UIManager.h"
#include "voyage/exchange/UIExchange.h"

namespace game {
namespace {

struct ExchangeScreen : ScriptedTown {
    ExchangeScreen() { Enter({}); }
};

TEST_F(ExchangeScreen, ThePurchasesLeftLieBetweenNoneAndTheLimitWhateverTheCountBought) {
    const int most = TableDataManager::Instance().GetConstValue(ConstValueKind::ExchangeBuyCntMax);
    // With a limit of 3 or less, the row for 3 bought would no longer stand for a count below the
    // limit.
    ASSERT_GT(most, 3);
    // Limit minus count is not enough by itself: -1 would give one purchase too many, and
    // subtracting the smallest int would overflow.
    const struct {
        int Bought, Left;
    } cases[] = {{0, most},
                 {3, most - 3},
                 {most, 0},
                 {most + 1, 0},
                 {std::numeric_limits<int>::max(), 0},
                 // Only a damaged reply counts less than nothing.
                 {-1, most},
                 {std::numeric_limits<int>::min(), most}};
    UIManager::Instance().OpenUI<UIExchange>(UIManager::Hash("path", "Exchange"));
    UIExchange* screen = UIExchange::Instance();
    ASSERT_TRUE(screen);
    for (const auto& [bought, left] : cases) {
        User().RecvServerData(Json::Map({{"user_exchanges", Json::Map({{"BuyCnt", bought}})}}));
        // The screen stays the same one throughout. Opening it again after the reply is stored
        // makes the text follow the new count, so the order of these two calls matters.
        screen->Open();
        EXPECT_EQ(screen->GetNode().Find("TxtAvailablePurchaseCnt")->Get<Text>()->PlainText(),
                  Format("{0} : {1}", TextData::GetText(TextCategory::Storage, 29), left))
            << bought << " bought";
    }
}

} // namespace
} // namespace game
