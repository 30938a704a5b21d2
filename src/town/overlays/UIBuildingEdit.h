#pragma once

#include "ui/CustomButton.h"

namespace game {

class Building;

/// The bar of commands over the lifted building.
class UIBuildingEdit : public Component {
public:
    /// `editMode` is false for a new building. The building may be null.
    void SetTargetTr(bool editMode, Building* building);

private:
    void OnCreate() override;
    void LateUpdate() override;

    Bound<CustomButton> BtnBuild{this, "BtnBuild"};
    Bound<CustomButton> BtnRotate{this, "BtnRotate"};
    Bound<CustomButton> BtnCancel{this, "BtnCancel"};
    Bound<CustomButton> BtnPutBuild{this, "BtnPutBuild"};
    Bound<CustomButton> BtnSell{this, "BtnSell"};
    Handle<Building> targetBuilding;
};

} // namespace game
