#include "social/RankingManager.h"
#include "social/UIRanking.h"
#include "social/UIRankingListItem.h"
#include "tests/support/ScriptedTown.h"
#include "ui/UIManager.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {
namespace {

class RankingScreen : public ScriptedTown {
protected:
    /// The league tab of a player on that peerage rank, in a league of so many.
    void OpenLeague(int rank, int members) {
        if (UIRanking* shown = UIRanking::Instance()) {
            shown->OnClickCloseUI();
            Frames(2);
        }
        User().peerageIdx = rank;
        UIManager::Instance().OpenUI<UIRanking>(UIManager::Hash("path", UIRanking::Folder, "idx", 2));
        Json league = Json::Map();
        for (int i = 0; i < members; ++i) {
            const int userId = 100 + i;
            league.Set(std::to_string(userId), Json::Map({{"UserID", userId},
                                                          {"NkNm", "Trader" + std::to_string(i)},
                                                          {"RkIdx", rank},
                                                          {"income", 10'000 - i}}));
        }
        Answer("GetRankUserList", Json::Map({{"rank_lists", league}}));
        Frames(2);
    }
    /// The places of the lines in view, the promotion lines as positive and the demotion lines as negative numbers.
    static std::set<int> LinesInView() {
        std::set<int> lines;
        for (UIRankingListItem* row : UIRanking::Instance()->GetNode().GetAllInChildren<UIRankingListItem>()) {
            if (!row->GetNode().ActiveInHierarchy() || row->RankingData->RankingKind != RankingKind::None)
                continue;
            if (row->GetNode().Find("m_rankUpOj")->ActiveSelf())
                lines.insert(row->RankingData->Ranking);
            if (row->GetNode().Find("m_rankDownOj")->ActiveSelf())
                lines.insert(-row->RankingData->Ranking);
        }
        return lines;
    }
    static void ScrollToEnd() {
        RecycleScrollRect& list = *UIRanking::Instance()->GetNode().Find("ScrollRanking")->Get<RecycleScrollRect>();
        list.SetValue(0);
        list.Refresh();
    }
};

TEST_F(RankingScreen, TheHighestLeagueHasNoPromotionLine) {
    Enter({});
    // The rank below the highest promotes its winner, and sends those below place 50 down.
    OpenLeague(9, 100);
    EXPECT_EQ(LinesInView(), std::set{1});
    EXPECT_TRUE(Driver::Reads(TextData::GetText(TextCategory::Common, 209)));
    ScrollToEnd();
    EXPECT_FALSE(LinesInView().contains(1));

    // From the highest nobody rises; a full league still sends those below place 100 down.
    OpenLeague(10, 100);
    EXPECT_EQ(LinesInView(), std::set<int>{});
    EXPECT_FALSE(Driver::Reads(TextData::GetText(TextCategory::Common, 209)));
    ScrollToEnd();
    EXPECT_EQ(LinesInView(), std::set{-100});
}

} // namespace
} // namespace game
