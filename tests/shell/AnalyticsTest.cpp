/*
 * Checks that analytics events reach a file and that a failed write does not throw.
 */
#include "shell/ThirdPartyManager.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

using AnalyticsTest = GameTest;

TEST_F(AnalyticsTest, EventsReachTheFileAndAFailureStaysAwayFromTheGame) {
    Start();
    ThirdPartyManager& analytics = ThirdPartyManager::Instance();
    const auto file = Folder.Path / "analytics.jsonl";
    // A directory under the file's name makes writing fail.
    std::filesystem::create_directory(file);
    EXPECT_NO_THROW(analytics.send_FirebaseLevelUpEventLog(11));
    std::filesystem::remove(file);

    analytics.send_FirebaseLevelUpEventLog(12);
    for (int i = 0; i < 2; ++i)
        analytics.paymentResult("dia.small", 1, "EUR", "T1");
    const std::string lines = ReadFile(file).value();
    EXPECT_THAT(lines, HasSubstr(R"("Level__12","parameters":{"UserLv":1})"));
    EXPECT_THAT(lines, HasSubstr("dia_small"));
    // Both payments carry T1, so only one may be recorded: first and last match then coincide.
    EXPECT_EQ(lines.find("dia_small"), lines.rfind("dia_small"));
}

} // namespace
} // namespace game
