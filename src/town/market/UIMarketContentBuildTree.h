#pragma once

#include "engine/canvas/Toggle.h"
#include "market/UIMarketContentBase.h"
#include "town/market/UIBuildTreeListItem.h"
#include "ui/PopupResult.h"

namespace game {

/// The market's tab on which the nodes of the three build trees are raised for points, or all reset for diamonds.
class UIMarketContentBuildTree : public UIMarketContentBase {
public:
    void Init(game::ItemType itemType) override;
    /// Here the number is that of a sub-tab.
    void set_MoveScroll(int index) override { ToggleBuildTreeList[index]->SetIsOn(true); }

    void RefreshBuildTreePoint();
    void RefreshBuildTreeList();
    void RefreshBuildTreeDesc();

private:
    void InitToggleBuildTree();
    void InitButton();
    void OnValueChangedBuildTreeType(bool isOn, int index);
    void OnClickBuildTreeItem(UIBuildTreeListItem& cell);
    ProductType ShownType() const;

    void OnClickUpgarde();
    /// False, after telling the player why, when the selected node cannot be raised.
    bool CheckUpgrade();
    void RecvBdTreeUp();
    void OnClickReset();
    void PopupResetResultDel(PopupResult result);
    void RecvBdTreeReset();
    /// A reply callback that applies the reply and then, if the page still stands, takes that step.
    std::function<void(const Json&)> ApplyThen(void (UIMarketContentBuildTree::*step)());
    void RefreshAll();

    /// Makes the points of that tree blink; `None` stops it.
    void set_NotEnoughBasePointType(ProductType type);
    void reset_NotEnoughBasePointColor();
    void Update() override;

    int selectBuildTreeTab = -1;
    Handle<UIBuildTreeListItem> selectBuildTreeItem;
    /// Spent on all three trees; also the price of a reset.
    std::int64_t useTotalPoint = 0;
    ProductType m_NotEnoughBasePointType = ProductType::None;
    float m_fNotEnoughRunTime = 0;
    float m_nBlickDir = 1;

    BoundList<Toggle> ToggleBuildTreeList{this, "TabTree"};
    BoundList<Text> TxtOffBuildTreePointList{this, "TxtTreePoint"};
    /// The basic tree's, and the one that the other two share.
    BoundList<Node> BuildTreeGridObjList{this, "TreeGrid"};
    Bound<Node> otherTrees_{this, "OtherTrees"};
    BoundList<CustomButton> BtnOtherTreeList{this, "BtnOtherTree"};
    Bound<Text> TxtBuildTreeDesc{this, "TxtBuildTreeDesc"};
    Bound<Text> TxtOwnBuildTreePoint{this, "TxtOwnBuildTreePoint"};
    Bound<CustomButton> BtnUpgrade{this, "BtnUpgrade"};
    Bound<Text> TxtUpgrade{this, "TxtUpgrade"};
    Bound<Node> objUpgradeOn{this, "UpgradeOn"};
    Bound<Node> objUnableUpgrade{this, "UnableUpgrade"};
    Bound<CustomButton> BtnReset{this, "BtnReset"};
    Bound<Text> TxtRestPrice{this, "TxtRestPrice"};
};

} // namespace game
