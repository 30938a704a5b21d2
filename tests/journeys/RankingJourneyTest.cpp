#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "engine/canvas/ScrollView.h"
#include "server/LocalServer.h"
#include "server/social/Rankings.h"
#include "social/RankingManager.h"
#include "social/UIPeerage.h"
#include "social/UIRanking.h"
#include "tests/support/GameTest.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using RankingJourney = GameTest;

TEST_F(RankingJourney, TheWeekTheLeagueAndAFirstAchievementReward) {
    EnterTown();
    Play().Tap("BtnMenu");
    Play().Tap("BtnRanking");
    Play().Until("ScrollRanking");
    // Twelve neighbours and the player; the player has earned nothing yet.
    EXPECT_EQ(RankingManager::Instance().GetRankingDatas(RankingKind::WeeklyProceeds).size(), 13u);
    EXPECT_EQ(RankingManager::Instance().GetMyRankingData(RankingKind::WeeklyProceeds)->Proceeds, 0);
    EXPECT_FALSE(Driver::Sees("ToggleRankingKinds2"));
    Play().Tap("UIRanking/BtnClose");
    Play().Settle();

    // Enough trade to rise to the first league rank.
    Server().WithPlayer(UserDataManager::Instance().UserID,
                        [](server::Call& call) { server::AddProceeds(call, 1'600'000); });
    Quit();
    EnterTown();
    EXPECT_EQ(RankingManager::Instance().TopRankIdx, 5);
    EXPECT_EQ(UserDataManager::Instance().peerageIdx, 5);

    if (!Driver::Sees("BtnPeerage"))
        Play().Tap("BtnMenu");
    Play().Tap("BtnPeerage");
    // The ladder opens at the player's rank; its story slides it through the titles and leaves it at the first.
    Node& ladder = UIPeerage::Instance()->GetNode().Find("ScrollPeerage")->Get<ScrollView>()->Content();
    const Vec2 own = ladder.AnchoredPosition();
    ReadStory();
    ladder.SetAnchoredPosition(own);
    Play().Until("BtnBox");
    // The reward of the player's rank must wait for the lower ones.
    Play().Tap("BtnBox");
    Play().Tap("BtnReceive");
    Play().Until(Label{TextData::GetText(TextCategory::Common, 124)});
    Play().Tap("BtnOk");
    ladder.SetAnchoredPosition({0, 0});
    Play().Settle();
    const std::int64_t gold = UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt;
    Play().Tap("BtnBox");
    Play().Tap("BtnReceive");
    Play().Until("PopupGetItem/BtnClose");
    Play().Tap("PopupGetItem/BtnClose");
    EXPECT_EQ(RankingManager::Instance().RewardRankIdx, 1);
    EXPECT_EQ(UserDataManager::Instance().GetUserGoods(GoodsType::Gold)->Cnt, gold + 500);

    Play().Tap("BtnRankingWarInfo");
    Play().Until("ScrollRanking");
    Play().Settle();
    const auto league = RankingManager::Instance().GetRankingDatas(RankingKind::Peerage);
    EXPECT_GE(league.size(), 2u);
    EXPECT_NE(RankingManager::Instance().GetMyRankingData(RankingKind::Peerage)->Ranking, 0);
}

} // namespace
} // namespace game
