#pragma once

#include "data/rows/RowPtr.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class PortTableData;

/// A port on the trade map: its picture, which grows with the player's points there, its name and the craze mark.
class UIPortListItem : public ListItem {
public:
    using Action = std::function<void(UIPortListItem&)>;

    void Init(RowPtr<game::PortTableData> row, Action onClick);
    /// The rectangle that the picture covers, in the units of the layer the item lies in.
    Rect PictureArea() const;
    /// The plate with the name, which the chart lays out in a layer of its own.
    Node& NamePlate() const { return *NamePlateNode; }

    RowPtr<game::PortTableData> PortTableData;
    /// Below the development level that opens it.
    bool IsLock = false;

private:
    void OnCreate() override;
    /// Pulses between full size and three quarters, one step leading to the next.
    void PulseCrazeMark();

    Action onClick;

    Bound<CustomButton> BtnIcon{this, "BtnIcon"};
    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<CustomButton> BtnName{this, "BtnName"};
    Bound<Image> ImgNamePlate{this, "BtnName"};
    Bound<Node> NamePlateNode{this, "NamePlate"};
    Bound<Text> TxtName{this, "TxtName"};
    Bound<Node> ObjCraze{this, "ObjCraze"};
};

} // namespace game
