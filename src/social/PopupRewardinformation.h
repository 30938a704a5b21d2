#pragma once

#include "data/rows/PeerageRankTableData.h"
#include "data/rows/RowFwd.h"
#include "engine/canvas/Toggle.h"
#include "ui/PopupBase.h"
#include "ui/lists/ListItem.h"

namespace game {

/// One band of league places and what it pays.
class UIRewardInfoListItem : public ListItem {
public:
    /// Hides the row when there is no band.
    void Init(const RowPtr<PeerageRankRewardTableData>& band);

private:
    Bound<Text> TxtRanking{this, "TxtRanking"};
    Bound<Text> TxtGold{this, "TxtGold"};
    Bound<Text> TxtLuckyCoin{this, "TxtLuckyCoin"};
    Bound<Text> TxtDia{this, "TxtDia"};
};

/// What the weekly league pays, on one tab for each rank that has league rewards.
class PopupRewardinformation : public PopupBase {
public:
    void Open() override;

private:
    void OnValueChangedPeerageTab(bool isOn, int index);
    void RefreshPeerageReward();

    OrderedMap<int, RowList<PeerageRankRewardTableData>> rewardDatasDic;
    std::vector<int> rewardDataKeys;
    int selectTabIdx = -1;
    std::vector<Handle<UIRewardInfoListItem>> rewardItems;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<Text> TxtPeerage{this, "TxtPeerage"};
    Bound<Text> TxtRanking{this, "TxtRanking"};
    Bound<Text> TxtGold{this, "TxtGold"};
    Bound<Text> TxtDia{this, "TxtDia"};
    Bound<Text> TxtLuckyCoin{this, "TxtLuckyCoin"};
    BoundList<Toggle> TogglePeereages{this, "TogglePeereages"};
    BoundList<Text> TxtPeereages{this, "TxtPeereages"};
    Bound<Node> listItemTr{this, "listItemTr"};
};

} // namespace game
