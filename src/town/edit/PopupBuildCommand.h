#pragma once

#include "data/rows/RowFwd.h"
#include "ui/PopupBase.h"

namespace game {

/// The value of the free key "BuildCommandKind". With `Price` the attached object is a `RowPtr<BuildingBaseData>`, and
/// a Yes carries a `BuildPurchase`. With `Storage` it is the stored entry, and Yes takes it out while No sells it.
enum class BuildCommandKind { None, Price, Storage };

struct BuildPurchase {
    int GoodsIdx = 0;
    RowPtr<BuildingBaseData> Row;
};

/// The card of a building or decoration: what it makes and needs, and either its prices or what to do with a stored
/// one.
class PopupBuildCommand : public PopupBase {
public:
    void Open() override;
    void OnClickBuy(int itemIdx);

    /// The player already has as many as are allowed.
    bool IsMax = false;

private:
    void ShowPrices();
    void ShowDecoration(const DecoTableData& row);
    void ShowProduction(const BuildingTableData& row);

    BuildCommandKind buildCommandKind = BuildCommandKind::None;
    RowPtr<BuildingBaseData> buildingBaseData;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<Text> TxtBuildingName{this, "TxtBuildingName"};
    Bound<Image> ImgBuilding{this, "ImgBuilding"};
    Bound<Text> TxtSize{this, "TxtSize"};
    Bound<Text> TxtBuildingCnt{this, "TxtBuildingCnt"};
    Bound<Node> ObjProductionTime{this, "ObjProductionTime"};
    Bound<Text> TxtProductionTime{this, "TxtProductionTime"};

    Bound<Node> objProductionInfo{this, "objProductionInfo"};
    Bound<Text> TxtNeedDevPoint{this, "TxtNeedDevPoint"};
    Bound<Text> TxtExp{this, "TxtExp"};
    Bound<Image> ImgProduction{this, "ImgProduction"};
    Bound<Text> TxtProduction{this, "TxtProduction"};
    BoundList<Node> objNeedItems{this, "objNeedItem"};
    BoundList<Image> ImgNeedItems{this, "ImgNeedItem"};
    BoundList<Text> TxtNeedItems{this, "TxtNeedItem"};

    Bound<Node> objDecoInfo{this, "objDecoInfo"};
    Bound<Text> TxtDecoMsg{this, "TxtDecoMsg"};
    Bound<Text> TxtProductionCnt{this, "TxtProductionCnt"};

    Bound<Node> objPriceButtonInfo{this, "objPriceButtonInfo"};
    BoundList<CustomButton> BtnPriceList{this, "BtnPrice"};
    BoundList<Image> ImgPriceList{this, "ImgPrice"};
    BoundList<Text> TxtPriceList{this, "TxtPrice"};
    Bound<Node> objStorageButtonInfo{this, "objStorageButtonInfo"};
    Bound<CustomButton> BtnYes{this, "BtnYes"};
    Bound<CustomButton> BtnNo{this, "BtnNo"};
};

} // namespace game
