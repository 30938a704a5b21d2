/*
 * Shows the peerage ranks as a row of cells along a slider, marks the player's own, and hands out
 * the reward for reaching each. Init builds one cell per table row, and RefreshMyInfo then sets
 * the slider, the labels and the cells from the player's rank and proceeds. A click on a reward
 * box opens the popup; its Yes comes back to the screen, which sends the claim and refreshes after
 * the reply. TopRankIdx and RewardRankIdx of RankingManager, the highest rank reached and the
 * highest one rewarded, decide what can be claimed.
 */
#include "social/UIPeerage.h"

#include "core/AtlasName.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "quests/PopupGetItem.h"
#include "shell/hud/PopupHelp.h"
#include "social/PopupRewardinformation.h"
#include "social/RankingManager.h"
#include "social/UIRanking.h"
#include "story/StoryManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/lists/UIItemListItem.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

// Used for both the slider's length and the scroll offset, so that the two agree on where a cell
// lies.
constexpr float CellWidth = 300;
constexpr int QuilletRecommendation = 20001;

RankingManager& Ranking() {
    return RankingManager::Instance();
}

} // namespace

REGISTER_COMPONENT(UIPeerageListItem);
REGISTER_COMPONENT(UIPeerage);
REGISTER_COMPONENT(PopupPeerageFirsAchievementReward);

void UIPeerageListItem::Init(const RowPtr<PeerageRankTableData>& row, int needScore, ClickDel click) {
    if (!IsInit) {
        BtnBox->AddOnPointClick([this] {
            // A copy is called, so the callback stays whole even if Init replaces onClick while it
            // runs.
            if (const ClickDel copy = onClick)
                copy(*this);
        });
        IsInit = true;
    }
    onClick = std::move(click);
    PeerageData = row;
    SetActive(true);
    ObjMyPeerage->SetActive(false);
    ImgPeerageIcon->SetSprite(row->GetPeereageIcon());
    TxtTitle->SetText(TextData::GetItemTypeText(ItemType::Peerage, row->Idx));
    // The message is an amount when there is one to reach, or when the row has no rank limits, as
    // for the first cell with its 0. With needScore 0 and UpRank 10, it is the rank text with 10.
    const bool byScore = needScore != 0 || (row->UpRank == 0 && row->DownRank == 0);
    ImgMsg->GetNode().SetActive(byScore);
    TxtMsg->SetText(byScore ? Format(TextData::CommaFormat, needScore)
                            : Format(TextData::GetText(TextCategory::Common, 112), row->UpRank));
}

void UIPeerageListItem::SetMealSize(float scale) {
    ImgPeerageIcon->GetNode().SetLocalScale(Vec3(scale));
}

void UIPeerageListItem::SetMyPeerage(bool shown) {
    ObjMyPeerage->SetActive(shown);
}

void UIPeerageListItem::RefreshRewardState() {
    const RankingManager& ranking = Ranking();
    const int idx = PeerageData->Idx;
    // With TopRankIdx 5 and RewardRankIdx 3, ranks 4 and 5 get the mark and rank 6 does not. The
    // box picture looks at the reward alone, so 4, 5 and 6 share one and ranks up to 3 have the
    // other. PeerageData must have been set by Init.
    m_newIcon->SetActive(ranking.TopRankIdx >= idx && ranking.RewardRankIdx < idx);
    ImgBox->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New,
                                                            ranking.RewardRankIdx < idx ? "Peerage_6" : "Peerage_7"));
}

void UIPeerage::Init() {
    UIBase::Init();
    // Started only while no rank reward has been taken.
    if (Ranking().RewardRankIdx == 0)
        StoryManager::instance().StartStory(STORY_START_POINT::FIRST_MEMBER_JOIN, "FIRST_MEMBER_JOIN_15");
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnHelp->AddOnPointClick([] {
        PopupData help(TextData::GetHelpText(HelpText::Peerage));
        help.Title = TextData::GetText(TextCategory::Common, 110);
        PopupManager::Instance().Open<PopupHelp>(std::move(help));
    });
    BtnWeeklyReward->AddOnPointClick([] { PopupManager::Instance().Open<PopupRewardinformation>(PopupData()); });
    BtnRankingWarInfo->AddOnPointClick(
        [] { UIManager::Instance().OpenUI<UIRanking>(UIManager::Hash("path", UIRanking::Folder, "idx", 2)); });
    TxtWeeklyReward->SetText(TextData::GetText(TextCategory::Common, 121));
    TxtRankingWarInfo->SetText(TextData::GetText(TextCategory::Common, 122));
    peerageDatas = TableDataManager::Instance().GetPeerageRankTableDatas();
    for (std::size_t i = 0; i < peerageDatas.size(); ++i) {
        auto* cell = ResourceManager::Instance().LoadPrefabs<UIPeerageListItem>(PrefabsType::ListItem, Cells.Get());
        // NeedProceeds is the amount at which a rank ends, so a cell shows the one before it as
        // its entry. Rows with 100, 300 and 600 show 0, 100 and 300.
        const int needScore = i == 0 ? 0 : peerageDatas[i - 1]->NeedProceeds;
        cell->Init(peerageDatas[i], needScore, [this](UIPeerageListItem& clicked) { OnClickRewardBox(clicked); });
        // The cells keep the order of peerageDatas; RefreshMyInfo uses one index for both.
        peerageItems.emplace_back(cell);
    }
    // The slider spans the gaps between the cells, one fewer than the cells: 5 rows give 4 * 300 =
    // 1200. The floor of 2 keeps one gap for a shorter table and stops the unsigned size from
    // wrapping below zero.
    SliderRanking->GetNode().SetSize({CellWidth * static_cast<float>(std::max<std::size_t>(peerageDatas.size(), 2) - 1),
                                      SliderRanking->GetNode().Size().y});
}

void UIPeerage::Open() {
    UIBase::Open();
    RefreshMyInfo(true);
}

void UIPeerage::ShowLeagueRank() {
    const RankingDataPtr own = Ranking().GetMyRankingData(RankingKind::Peerage);
    // Without ranking data of the player's own, the label stays but its rank is blank.
    const std::string rank = own ? Format(TextData::GetText(TextCategory::Common, 107), own->Ranking) : "";
    TxtMyRanking->SetText(Format(TextData::Formats[1], TextData::GetText(TextCategory::Common, 54), rank));
}

void UIPeerage::RefreshMyInfo(bool focus) {
    const int n = static_cast<int>(peerageDatas.size());
    if (n == 0)
        return;
    UserDataManager& player = UserDataManager::Instance();
    int a = 0;
    bool found = false;
    for (int i = 0; i < n; ++i) {
        // If the player's rank is not in the table, a stays 0: the first row serves for the
        // figures, but found stays false and no cell is marked as the player's.
        if (peerageDatas[i]->Idx == player.peerageIdx) {
            a = i;
            found = true;
        }
    }
    const PeerageRankTableData& mine = *peerageDatas[a];
    // A row with no amount to earn is a league rank, where the place among players counts instead
    // of proceeds.
    const bool league = mine.NeedProceeds == 0;
    const float steps = static_cast<float>(std::max(n - 1, 1));
    float value = 0;
    if (league) {
        value = static_cast<float>(a) / steps;
        if (Ranking().GetMyRankingData(RankingKind::Peerage)) {
            ShowLeagueRank();
        } else {
            // The reply fills only the label. It does not run RefreshMyInfo, so a reply without
            // the player's rank cannot set off request after request.
            NetManager::Instance().GetRankUserList(KeepAlive([this](const Json& reply) {
                UserDataManager::Instance().RecvServerData(reply);
                if (IsAlive())
                    ShowLeagueRank();
            }));
        }
    } else {
        const std::int64_t total = player.GetUserGoods(GoodsType::CumulativeProceeds)->Cnt;
        TxtMyRanking->SetText(Format(TextData::CommaFormat, total));
        auto income = static_cast<float>(total);
        auto need = static_cast<float>(mine.NeedProceeds);
        const int c = std::clamp(need < income ? a - 1 : a, 0, n);
        if (a >= 1) {
            // Both amounts are counted from where the rank begins, so their ratio is the progress
            // within it. With limits 100, 300, 600 and 0, a = 1 and a total of 200, income is 100
            // and need 200: 0.5 + 1 = 1.5 cells, and over 3 steps the slider stands at 0.5.
            const auto below = static_cast<float>(peerageDatas[a - 1]->NeedProceeds);
            income -= below;
            need -= below;
        }
        // Two equal limits in a row would make need 0, and the test avoids the division.
        value = (need != 0 ? income / need : 0) + static_cast<float>(c);
        value /= steps;
    }
    BtnWeeklyReward->GetNode().SetActive(league);
    BtnRankingWarInfo->GetNode().SetActive(league);
    m_goldIcon->SetActive(!league);
    SliderRanking->SetValueWithoutNotify(std::clamp(value, 0.0f, 1.0f));
    for (int i = 0; i < n; ++i) {
        const bool own = found && i == a;
        peerageItems[i]->SetMealSize(own ? 1.0f : 0.8f);
        peerageItems[i]->SetMyPeerage(own);
        peerageItems[i]->RefreshRewardState();
    }
    // Moves the content left until the player's cell is at the start: index 3 gives -900. After a
    // claim focus is false, and the list stays where the player left it.
    if (focus)
        ScrollPeerage->Content().SetAnchoredPosition(
            {-std::clamp(static_cast<float>(a) * CellWidth, 0.0f, static_cast<float>(n) * CellWidth), 0});
}

void UIPeerage::OnClickRewardBox(UIPeerageListItem& cell) {
    const int r = cell.PeerageData->Idx;
    // A reward already taken gets a message and no popup. A rank not yet reached still opens it,
    // so that its reward can be looked at.
    if (Ranking().RewardRankIdx >= r)
        return PopupNormal::Tell(TextData::GetText(TextCategory::Common, 123));
    // The rank is captured by value, since the answer comes after this call has ended.
    PopupData offer("", WhileAlive([this, r](PopupResult result, const std::any&) {
                        if (result != PopupResult::Yes)
                            return;
                        const RankingManager& ranking = Ranking();
                        // Rewards are taken from the lowest rank up. With RewardRankIdx 3 and
                        // TopRankIdx 6, choosing 5 counts ranks 4 and 5 and is turned down, while
                        // choosing 4 counts one and goes on.
                        const auto waiting = std::ranges::count_if(peerageDatas, [&](const auto& row) {
                            return row->Idx > ranking.RewardRankIdx && row->Idx <= ranking.TopRankIdx && row->Idx <= r;
                        });
                        if (waiting >= 2)
                            return PopupNormal::Tell(TextData::GetText(TextCategory::Common, 124));
                        NetManager::Instance().GetRankAcvRwd(r, KeepAlive([this](const Json& reply) {
                                                                 // Handled even if the screen has closed meanwhile,
                                                                 // since the items are the player's; only the refresh
                                                                 // needs the screen.
                                                                 PopupGetItem::Receive(reply);
                                                                 if (IsAlive())
                                                                     RefreshMyInfo(false);
                                                             }));
                    }));
    // Carries the rank to the popup, whose Open reads it back as an int.
    offer.PopupObject = r;
    PopupManager::Instance().Open<PopupPeerageFirsAchievementReward>(std::move(offer));
}

void PopupPeerageFirsAchievementReward::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    BtnReceive->AddOnPointClick([this] { OnClickYes(); });
    BtnQuillet->AddOnPointClick([this] {
        // The button goes only when the reply has come, and only if the popup is still there.
        NetManager::Instance().QltRcmt(QuilletRecommendation, KeepAlive([this](const Json& reply) {
                                           UserDataManager::Instance().RecvServerData(reply);
                                           if (IsAlive())
                                               BtnQuillet->GetNode().SetActive(false);
                                       }));
    });
    TxtReceive->SetText(TextData::GetText(TextCategory::Common, 95));
    TxtTitle->SetText(TextData::GetText(TextCategory::Common, 120));
    // Read before the reward lookup and the button test below, which both depend on it. A rank
    // without a reward row leaves the grid empty.
    peerageIdx = Attached<int>(PopupData.PopupObject);
    if (const auto reward = TableDataManager::Instance().GetPeerageRankAchieveRewardTableData(peerageIdx)) {
        for (const ItemData& item : reward->RewardItems)
            ResourceManager::Instance().LoadPrefabs<UIItemListItem>(PrefabsType::ListItem, GridItems.Get())->Init(item);
    }
    const RankingManager& ranking = Ranking();
    // The same condition as the mark on the cell: for a rank not reached or already rewarded, the
    // popup only shows the items.
    BtnReceive->GetNode().SetActive(ranking.TopRankIdx >= peerageIdx && ranking.RewardRankIdx < peerageIdx);
}

void PopupPeerageFirsAchievementReward::OnClickYes() {
    // UIPeerage acts on the Yes alone and uses the rank that it captured itself, not the one sent
    // here.
    SendPopupResult(PopupResult::Yes, peerageIdx);
}

} // namespace game
