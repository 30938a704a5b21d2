/*
 * Shows three rankings through one list, with selectRankingKind deciding which. Choosing a tab
 * fetches data when needed, and a reply is applied to the player's data before RefreshRakingAll
 * redraws from RankingManager. In the league the list mixes the places with divider rows, whose
 * positions come from the rank that follows the player's own in the table. LateUpdate keeps the
 * countdown and asks RefreshRankingTime for a new end once the old one has passed.
 */
#include "social/UIRanking.h"

#include "core/AtlasName.h"
#include "core/ResourceManager.h"
#include "core/Sound_Script.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/PeerageRankTableData.h"
#include "net/NetManager.h"
#include "social/PopupRewardinformation.h"
#include "social/UIRankingListItem.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr int PlacesFetched = 100;
constexpr int LastPlaceKept = 100;

SpritePtr MedalOf(int peerageIdx) {
    return ResourceManager::Instance().GetSprite(AtlasName::Medal, Format("medal_{0}", peerageIdx));
}

/// The rank and the income of an own entry, or "none" for both.
void ShowOwn(const RankingDataPtr& own, Text& rank, Text& proceeds) {
    const std::string none = TextData::GetText(TextCategory::Common, 74);
    rank.SetText(own ? Format(TextData::GetText(TextCategory::Common, 107), own->Ranking) : none);
    proceeds.SetText(own ? Format(TextData::CommaFormat, own->Proceeds) : none);
}

} // namespace

REGISTER_COMPONENT(UIRanking);

void UIRanking::OpenWeekly() {
    NetManager::Instance().ShipTradeRank(1, PlacesFetched, 1, [](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        UIManager::Instance().OpenUI<UIRanking>(UIManager::Hash("path", Folder));
    });
}

void UIRanking::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnWeeklyReward->AddOnPointClick([] { PopupManager::Instance().Open<PopupRewardinformation>(PopupData()); });
    TxtMyRankingTitle->SetText(TextData::GetText(TextCategory::Common, 106));
    // None stands for no tab yet, so the SetIsOn at the end of Init is not mistaken for a tab
    // already shown.
    selectRankingKind = RankingKind::None;
    constexpr int TabTexts[] = {104, 105, 122};
    for (int k = 0; k < ToggleRankingKinds.Count(); ++k) {
        ToggleRankingKinds[k]->SetIsOnWithoutNotify(false);
        ToggleRankingKinds[k]->OnValueChanged.Add(
            this, [this, k](bool isOn) { OnValueChangedRankingKind(isOn, static_cast<RankingKind>(k)); });
        TxtRankingKinds[k]->SetText(TextData::GetText(TextCategory::Common, TabTexts[std::min(k, 2)]));
    }
    const int mine = UserDataManager::Instance().peerageIdx;
    const auto ranks = TableDataManager::Instance().GetPeerageRankTableDatas();
    // The next rank is simply the following row of the table. On the last row, or when no row has
    // the player's index, nextPeerageRankTableData is not set.
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (ranks[i]->Idx == mine) {
            myPeerageRankTableData = ranks[i];
            if (i + 1 < ranks.size())
                nextPeerageRankTableData = ranks[i + 1];
        }
    }
    // Only those on a rank that needs no income sail in the league.
    const bool inLeague = !myPeerageRankTableData || myPeerageRankTableData->NeedProceeds == 0;
    const auto league = static_cast<int>(RankingKind::Peerage);
    ToggleRankingKinds[league]->GetNode().SetActive(inLeague);
    // The requested tab is checked after the league's toggle has been shown or hidden: an index
    // out of range, or that of a hidden toggle, falls back to tab 0.
    int first = hashtable.Get<int>("idx", 0);
    if (first < 0 || first >= ToggleRankingKinds.Count() || !ToggleRankingKinds[first]->GetNode().ActiveSelf())
        first = 0;
    ToggleRankingKinds[first]->SetIsOn(true);
}

void UIRanking::Open() {
    UIBase::Open();
    RefreshRakingAll();
}

void UIRanking::OnValueChangedRankingKind(bool isOn, RankingKind kind) {
    Sound_Script::PlayBeside(*ToggleRankingKinds[static_cast<int>(kind)]);
    if (!isOn || kind == selectRankingKind)
        return;
    selectRankingKind = kind;
    m_crownIcon->SetSprite(MedalOf(UserDataManager::Instance().peerageIdx));
    m_crownIcon->SetNativeSize();
    const NetReceiveDel redraw = KeepAlive([this](const Json& reply) {
        // The reply updates the player's data even when the screen is gone; only the redraw needs
        // it. That redraw shows the tab selected by then, which may not be the one that asked.
        UserDataManager::Instance().RecvServerData(reply);
        if (IsAlive())
            RefreshRakingAll();
    });
    // The league is fetched at each choice of its tab. An income list of 40 places is fetched
    // again too, while one that already holds 100 is drawn from memory.
    if (kind == RankingKind::Peerage) {
        NetManager::Instance().GetRankUserList(redraw);
    } else if (std::ssize(RankingManager::Instance().GetRankingDatas(kind)) < PlacesFetched) {
        const int weekly = kind == RankingKind::WeeklyProceeds ? 1 : 0;
        NetManager::Instance().ShipTradeRank(1, PlacesFetched, weekly, redraw);
    } else {
        RefreshRakingAll();
    }
}

void UIRanking::RefreshRakingAll() {
    const bool league = selectRankingKind == RankingKind::Peerage;
    m_myPeerageRankObj->SetActive(league);
    ObjRemainTime->SetActive(league);
    m_myProceedsRankObj->SetActive(!league);
    m_WeekRankTimeText->GetNode().SetActive(selectRankingKind == RankingKind::WeeklyProceeds);
    RefreshMyRanking();
    RefreshRanking();
}

void UIRanking::RefreshMyRanking() {
    const UserDataManager& player = UserDataManager::Instance();
    const RankingDataPtr own = RankingManager::Instance().GetMyRankingData(selectRankingKind);
    // The income rankings have their own labels and stop here; RefreshRakingAll hides the league's
    // for them.
    if (selectRankingKind != RankingKind::Peerage) {
        player.GetThumbnail(ImgMyIcon.Get());
        ShowOwn(own, *TxtMyRanking, *TxtMyProceeds);
        return;
    }
    player.GetThumbnail(ImgUserIcon.Get());
    ShowOwn(own, *TxtMyPeerageRanking, *TxtMyPeerageProceeds);
    if (myPeerageRankTableData) {
        ImgMyPeerageIcon->SetSprite(MedalOf(myPeerageRankTableData->Idx));
        ImgMyPeerageIcon->SetNativeSize();
        TxtMyPeerage->SetText(TextData::GetItemTypeText(ItemType::Peerage, myPeerageRankTableData->Idx));
    }
}

std::pair<int, int> UIRanking::DividerPlaces() const {
    if (selectRankingKind != RankingKind::Peerage || !nextPeerageRankTableData)
        return {1, LastPlaceKept};
    // A DownRank of 0 puts the demotion line at the last place kept: UpRank 5 and DownRank 0 give
    // {5, 100}.
    const int down = nextPeerageRankTableData->DownRank;
    return {nextPeerageRankTableData->UpRank, down == 0 ? LastPlaceKept : down};
}

void UIRanking::RefreshRanking() {
    rankingDatas = RankingManager::Instance().GetRankingDatas(selectRankingKind);
    const int count = static_cast<int>(rankingDatas.size());
    const auto [upRank, downRank] = DividerPlaces();
    const bool league = selectRankingKind == RankingKind::Peerage;
    // From the highest rank nobody moves up, so its league has the demotion line alone.
    const bool highest = myPeerageRankTableData && !nextPeerageRankTableData;
    // A line's value is its row index, and -1 matches no row. A line appears only if the list
    // reaches its place. With 30 entries, upRank 5 and downRank 20, upLine is 5 and downLine is
    // 21, since the promotion line already takes one row above it; 32 rows are shown.
    const int upLine = league && !highest && count >= upRank ? upRank : -1;
    const int downLine = league && count >= downRank ? downRank + (upLine >= 0 ? 1 : 0) : -1;
    m_nAddListCnt = (upLine >= 0 ? 1 : 0) + (downLine >= 0 ? 1 : 0);
    ScrollRanking->Show<UIRankingListItem>(count + m_nAddListCnt, [this, upLine, downLine, upRank,
                                                                   downRank](UIRankingListItem& row, int d) {
        // Each line above a row shifts its entry back by one: in the example of 30 entries, row 6
        // shows entry 5 and row 22 shows entry 20, counted from 0.
        RankingDataPtr entry;
        if (d == upLine)
            entry = std::make_shared<RankingData>(RankingKind::None, upRank);
        else if (d == downLine)
            entry = std::make_shared<RankingData>(RankingKind::None, downRank);
        else
            entry = rankingDatas.at(d - (upLine >= 0 && d > upLine ? 1 : 0) - (downLine >= 0 && d > downLine ? 1 : 0));
        row.Init(entry);
        row.SetRankInfoTxt(upRank, downRank);
    });
}

void UIRanking::LateUpdate() {
    const DateTime now = TimeManager::Now();
    // The end is worked out again only once it has passed; that frame keeps the old text and the
    // next shows the new countdown. Without a time row, or before the start time, endTime stays as
    // it is and the attempt is repeated.
    if (endTime >= now)
        TxtRemainTime->SetText(Format(TextData::Formats[6], TextData::GetText(TextCategory::Common, 103),
                                      TimeManager::GetTimeText(endTime - now, false)));
    else
        RefreshRankingTime();
    if (selectRankingKind == RankingKind::WeeklyProceeds)
        m_WeekRankTimeText->SetText(TxtRemainTime->GetText());
}

void UIRanking::RefreshRankingTime() {
    peerageTimeTableData = TableDataManager::Instance().GetPeerageTimeTableData();
    if (!peerageTimeTableData)
        return;
    const DateTime now = TimeManager::Now();
    const DateTime start = peerageTimeTableData->RankStartTime;
    if (now < start)
        return;
    // The cycle in seconds. At least one minute is taken, so the remainder below never divides by
    // zero.
    const std::int64_t cycle = std::int64_t{std::max(peerageTimeTableData->RankCycleMin, 1)} * 60;
    const auto elapsed = static_cast<std::int64_t>((now - start).TotalSeconds());
    // Goes back to the start of the running cycle and adds one whole cycle. With a cycle of 60
    // minutes and 9000 seconds elapsed, 9000 % 3600 is 1800, so the end is 60 minutes less 1800
    // seconds ahead, 30 minutes from now.
    endTime = now.AddSeconds(static_cast<double>(-(elapsed % cycle))).AddMinutes(cycle / 60.0);
}

} // namespace game
