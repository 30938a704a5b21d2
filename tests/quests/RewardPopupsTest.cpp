/*
 * Opens the two reward popups in a running town and works them by touch, looking for the amounts
 * on screen. Each reward has its own amount, counting up from 701, so one label tells whether a
 * particular entry can be seen.
 */
#include "quests/PopupGetItem.h"
#include "quests/PopupPostReward.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

struct RewardPopups : GameTest {
    /// Heaps of 701, 702, ... gold.
    static std::vector<ItemData> Rewards(int count) {
        std::vector<ItemData> rewards;
        for (int i = 1; i <= count; ++i)
            rewards.emplace_back(GoodsType::Gold, 700 + i);
        return rewards;
    }
};

TEST_F(RewardPopups, EveryGainCanBeSeenHoweverManyThereAre) {
    EnterTown();
    // Four rewards fit without scrolling, while of twelve the last, 712, is out of view until the
    // list has been dragged. With none there is no list, and the label looked for is "700", which
    // must not appear.
    for (const int count : {0, 1, 4, 12}) {
        SCOPED_TRACE(count);
        PopupGetItem::Present(Rewards(count));
        Play().Wait(1);
        EXPECT_EQ(Driver::Sees("ScrollRewards"), count > 0);
        EXPECT_EQ(Driver::Reads("701"), count > 0);
        const std::string last = std::to_string(700 + count);
        EXPECT_EQ(Driver::Reads(last), count == 1 || count == 4);
        for (int drag = 0; count == 12 && drag < 3; ++drag)
            Play().Drag("ScrollRewards", Vec2(100, 360));
        Play().Wait(1);
        EXPECT_EQ(Driver::Reads(last), count > 0);
        Play().Tap("PopupGetItem/BtnClose");
    }
}

TEST_F(RewardPopups, ReceivingAClaimAnswersYes) {
    EnterTown();
    std::optional<PopupResult> answer;
    PopupData claim("", [&](PopupResult result, const std::any&) { answer = result; });
    // The rewards travel in PopupObject and must be set before Open. Waiting for "707", the last
    // of seven, makes sure they are all laid out before the tap.
    claim.PopupObject = Rewards(7);
    PopupManager::Instance().Open<PopupPostReward>(claim);
    Play().Until(Label{"707"});
    Play().Tap("BtnReceive");
    EXPECT_EQ(answer, PopupResult::Yes);
}

} // namespace
} // namespace game
