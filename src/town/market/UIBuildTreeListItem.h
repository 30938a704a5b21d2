/*
 * Declares a reusable cell that is filled through Init and reports clicks through the action it
 * was given, leaving it to the page to decide which cell is selected.
 */
#pragma once

#include "data/rows/RowFwd.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// The cell of a build-tree node, with the arrow from its prerequisites.
class UIBuildTreeListItem : public ListItem {
public:
    using Action = std::function<void(UIBuildTreeListItem&)>;

    // Call before anything reads the node; it also shows the cell and clears its selection.
    void Init(RowPtr<game::BuildTreeTableData> node, Action action);
    void SetSelect(bool selected) { ImgSelectObj->SetActive(selected); }
    void OnClickItem();

    // Null until the first Init.
    RowPtr<game::BuildTreeTableData> BuildTreeTableData;

private:
    void OnCreate() override;
    void DrawFace();
    void DrawArrow();

    // Replaced by each Init.
    Action onClick;
    Bound<Image> ImgBasicBg{this, "ImgBasicBg"};
    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<Node> padlock_{this, "Padlock"};
    Bound<Text> TxtPointCnt{this, "TxtPointCnt"};
    Bound<Node> ImgSelectObj{this, "ImgSelectObj"};
    Bound<Node> TreeArrowRectTr{this, "TreeArrow"};
    Bound<Image> ImgTreeArrow{this, "ImgTreeArrow"};
};

} // namespace game
