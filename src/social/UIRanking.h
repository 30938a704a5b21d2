#pragma once

#include "data/rows/RowPtr.h"
#include "engine/canvas/Toggle.h"
#include "social/RankingManager.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class PeerageRankTableData;
class PeerageTimeTableData;
class Sound_Script;

/// The weekly and the all-time ranking of trade income, and the player's league with its countdown and the lines
/// of promotion and demotion.
class UIRanking : public UISingleton<UIRanking> {
public:
    static constexpr std::string_view Folder = "Ranking";
    /// Fetches the weekly list and then opens the screen.
    static void OpenWeekly();

    void Init() override;
    void Open() override;

    void OnValueChangedRankingKind(bool isOn, RankingKind kind);
    void RefreshRakingAll();

protected:
    void LateUpdate() override;

private:
    void RefreshMyRanking();
    void RefreshRanking();
    void RefreshRankingTime();
    /// The places after which the promotion and the demotion lines stand.
    std::pair<int, int> DividerPlaces() const;

    RankingKind selectRankingKind = RankingKind::None;
    std::vector<RankingDataPtr> rankingDatas;
    int m_nAddListCnt = 0;
    RowPtr<PeerageRankTableData> myPeerageRankTableData;
    RowPtr<PeerageRankTableData> nextPeerageRankTableData;
    DateTime endTime;
    RowPtr<PeerageTimeTableData> peerageTimeTableData;

    BoundList<Toggle> ToggleRankingKinds{this, "ToggleRankingKinds"};
    BoundList<Text> TxtRankingKinds{this, "TxtRankingKinds"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnWeeklyReward{this, "BtnWeeklyReward"};
    Bound<Node> ObjRemainTime{this, "ObjRemainTime"};
    Bound<Text> TxtRemainTime{this, "TxtRemainTime"};
    Bound<Text> m_WeekRankTimeText{this, "m_WeekRankTimeText"};
    Bound<Node> m_myProceedsRankObj{this, "m_myProceedsRankObj"};
    Bound<Image> ImgMyIcon{this, "ImgMyIcon"};
    Bound<Text> TxtMyRanking{this, "TxtMyRanking"};
    Bound<Text> TxtMyProceeds{this, "TxtMyProceeds"};
    Bound<Node> m_myPeerageRankObj{this, "m_myPeerageRankObj"};
    Bound<Image> ImgUserIcon{this, "ImgUserIcon"};
    Bound<Text> TxtMyPeerageRanking{this, "TxtMyPeerageRanking"};
    Bound<Text> TxtMyPeerageProceeds{this, "TxtMyPeerageProceeds"};
    Bound<Image> ImgMyPeerageIcon{this, "ImgMyPeerageIcon"};
    Bound<Text> TxtMyPeerage{this, "TxtMyPeerage"};
    Bound<Text> TxtMyRankingTitle{this, "TxtMyRankingTitle"};
    Bound<Image> m_crownIcon{this, "m_crownIcon"};
    Bound<RecycleScrollRect> ScrollRanking{this, "ScrollRanking"};
};

} // namespace game
