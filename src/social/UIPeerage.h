#pragma once

#include "data/rows/PeerageRankTableData.h"
#include "data/rows/RowFwd.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "ui/PopupBase.h"
#include "ui/UIBase.h"
#include "ui/lists/ListItem.h"

namespace game {

/// One rank of the peerage ladder, with its first-achievement reward box.
class UIPeerageListItem : public ListItem {
public:
    using ClickDel = std::function<void(UIPeerageListItem&)>;

    /// `needScore` is the income that reaches this rank.
    void Init(const RowPtr<PeerageRankTableData>& row, int needScore, ClickDel onClick);
    void SetMealSize(float scale);
    void SetMyPeerage(bool shown);
    void RefreshRewardState();

    RowPtr<PeerageRankTableData> PeerageData;

private:
    ClickDel onClick;
    Bound<Image> ImgPeerageIcon{this, "ImgPeerageIcon"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Image> ImgMsg{this, "ImgMsg"};
    Bound<Image> ImgBox{this, "ImgBox"};
    Bound<CustomButton> BtnBox{this, "BtnBox"};
    Bound<Node> ObjMyPeerage{this, "ObjMyPeerage"};
    Bound<Node> m_newIcon{this, "m_newIcon"};
};

/// The peerage ladder: every rank, where the player stands, and the rewards for first reaching each.
class UIPeerage : public UISingleton<UIPeerage> {
public:
    /// A story's steps move its parts.
    friend class StoryManager;

    static constexpr std::string_view Folder = "Peerage";

    void Init() override;
    void Open() override;
    /// With focus, the ladder scrolls to the player's rank.
    void RefreshMyInfo(bool focus);

private:
    void OnClickRewardBox(UIPeerageListItem& cell);
    void ShowLeagueRank();

    RowList<PeerageRankTableData> peerageDatas;
    std::vector<Handle<UIPeerageListItem>> peerageItems;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnHelp{this, "BtnHelp"};
    Bound<ScrollView> ScrollPeerage{this, "ScrollPeerage"};
    Bound<Node> Cells{this, "Cells"};
    Bound<Slider> SliderRanking{this, "SliderRanking"};
    Bound<Text> TxtMyRanking{this, "TxtMyRanking"};
    Bound<Node> m_goldIcon{this, "m_goldIcon"};
    Bound<CustomButton> BtnWeeklyReward{this, "BtnWeeklyReward"};
    Bound<Text> TxtWeeklyReward{this, "TxtWeeklyReward"};
    Bound<CustomButton> BtnRankingWarInfo{this, "BtnRankingWarInfo"};
    Bound<Text> TxtRankingWarInfo{this, "TxtRankingWarInfo"};
};

/// One rank's first-achievement reward, and the button that takes it.
class PopupPeerageFirsAchievementReward : public PopupBase {
public:
    void Open() override;
    void OnClickYes() override;

    int peerageIdx = 0;

private:
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnReceive{this, "BtnReceive"};
    Bound<Text> TxtReceive{this, "TxtReceive"};
    Bound<CustomButton> BtnQuillet{this, "BtnQuillet"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Node> GridItems{this, "GridItems"};
};

} // namespace game
