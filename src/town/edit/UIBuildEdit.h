#pragma once

#include "data/rows/RowFwd.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class BuildingData;

/// The screen of edit mode: the stored buildings, the footprint view, and the offers to store or sell every copy.
class UIBuildEdit : public UISingleton<UIBuildEdit> {
public:
    static constexpr std::string_view Folder = "Building";

    void Open() override;
    void Init() override;
    void Refresh() override;
    void Close() override;
    bool CheckDeviceBack() override;
    /// Leaves edit mode.
    void OnClickCloseUI() override;

    /// Given the row of a building that was just stored, or sold, and still counts, these offer to do the same to its
    /// other copies. No row withdraws the offer.
    void set_PrePutinBuild(RowPtr<BuildingBaseData> row);
    void set_AllSellBuild(RowPtr<BuildingBaseData> row);

private:
    using Entry = std::shared_ptr<BuildingData>;

    static void OnClickBuildStorageItem(const Entry& entry);
    static void TakeOut(const Entry& entry);
    static void AskHowManyToSell(const Entry& entry);
    void OnClickAllPutin();
    void OnClickAllSellBuild();
    void OnClickGround();
    void ShowGroundSwitch();

    RowPtr<BuildingBaseData> m_PrePutinBuildingData;
    RowPtr<BuildingBaseData> m_SellBuildingData;
    bool m_bShowGround = false;

    Bound<Text> TxtEmptyInven{this, "TxtEmptyInven"};
    Bound<RecycleScrollRect> ScrollInven{this, "ScrollInven"};
    Bound<CustomButton> BtnComplete{this, "BtnComplete"};
    Bound<CustomButton> BtnGround{this, "BtnGround"};
    Bound<Text> GroundBtnText{this, "GroundBtnText"};
    Bound<Node> GroundCheckBtnImg{this, "GroundCheckBtnImg"};
    Bound<CustomButton> m_AllStorageBtn{this, "AllStorageBtn"};
    Bound<Image> m_BuildingImg{this, "BuildingImg"};
    Bound<CustomButton> m_AllSellBtn{this, "AllSellBtn"};
    Bound<Image> m_SellBuildingImg{this, "SellBuildingImg"};
};

} // namespace game
