/*
 * Befriends a neighbour so that there is mail, takes one letter by itself and the others with one
 * button, and then restarts to see that the box stays empty. Balances are read just before a tap
 * and compared afterwards as differences, so the starting amounts do not matter.
 */
#include "base/Clock.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "social/UIFriend2.h"
#include "social/UIPost.h"
#include "tests/support/GameTest.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using MailboxJourney = GameTest;

TEST_F(MailboxJourney, MailIsTakenOneAtATimeAndAllAtOnce) {
    EnterTown();
    // A neighbour who becomes a friend writes, as the game did at the start.
    if (!Driver::Sees("BtnFriend"))
        Play().Tap("BtnMenu");
    Play().Tap("BtnFriend");
    Play().Tap("ToggleFriendTab1");
    Play().Tap("BtnAdd");
    Play().Settle();
    Play().Tap("UIFriend2/BtnClose");
    // The letter needs time to arrive: the clock moves three minutes on and the friends' window is
    // opened with fresh data before the mailbox is looked at.
    Clock::Advance(TimeSpan::FromMinutes(3));
    UIFriend2::OpenAfterReload();
    Play().Until("ScrollFriends");
    Play().Tap("UIFriend2/BtnClose");

    UIPost::OpenWithMail();
    Play().Until("ScrollPost");
    const std::int64_t coins = UserDataManager::Instance().GetUserGoods(GoodsType::LuckyCoin)->Cnt;
    Play().Tap("BtnReceive");
    Play().Settle();
    EXPECT_EQ(UserDataManager::Instance().GetUserGoods(GoodsType::LuckyCoin)->Cnt, coins + 5);
    EXPECT_TRUE(Driver::Reads(TextData::GetText(TextCategory::Common, 86)));

    Play().Tap("TogglePostKinds1");
    const std::int64_t gold = UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt;
    Play().Tap("BtnReceiveAll");
    Play().Tap("BtnYes");
    Play().Settle();
    EXPECT_EQ(UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt, gold + 200);
    EXPECT_TRUE(Driver::Reads(TextData::GetText(TextCategory::Common, 86)));

    // Nothing comes back after a restart.
    Quit();
    // Entering anew loads the mailbox again, so letters merely hidden on screen would show up
    // here.
    EnterTown();
    UIPost::OpenWithMail();
    Play().Until("ScrollPost");
    EXPECT_TRUE(Driver::Reads(TextData::GetText(TextCategory::Common, 86)));
}

} // namespace
} // namespace game
