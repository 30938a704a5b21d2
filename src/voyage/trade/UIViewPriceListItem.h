/*
 * Declares a list row that shares ownership of its port's data and gives the port's table row to a
 * callback when tapped.
 */
#pragma once

#include "data/rows/RowPtr.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

// Declarations are enough here, as the header only holds pointers to both; the source file
// includes the full types.
class PortData;
class PortTableData;

/// A row of the list of all ports: quotes with their arrows, specialty, points, preferred product and craze mark.
class UIViewPriceListItem : public ListItem {
public:
    using Action = std::function<void(const RowPtr<PortTableData>&)>;

    // The field below has the same name as the class, so inside this class the type must be
    // written game::PortData.
    void Init(std::shared_ptr<game::PortData> port, Action onClick);
    // Separate from Init because the number is the row's place in the list, which only the owner
    // knows.
    void SetNum(int number);

    std::shared_ptr<game::PortData> PortData;

private:
    void OnCreate() override;

    Action onClick;

    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Text> TxtNum{this, "TxtNum"};
    Bound<Image> ImgPoint{this, "ImgPoint"};
    Bound<Text> TxtName{this, "TxtName"};
    Bound<Text> TxtFood{this, "TxtFood"};
    Bound<Image> ImgFoodArrow{this, "ImgFoodArrow"};
    Bound<Text> TxtGrocery{this, "TxtGrocery"};
    Bound<Image> ImgGroceryArrow{this, "ImgGroceryArrow"};
    Bound<Image> ImgSpecialty{this, "ImgSpecialty"};
    Bound<Text> TxtSpecialtyCnt{this, "TxtSpecialtyCnt"};
    Bound<Text> TxtSpecialtyCntMsg{this, "TxtSpecialtyCntMsg"};
    Bound<Text> TxtPoint{this, "TxtPoint"};
    Bound<Image> ImgPreferred{this, "ImgPreferred"};
    Bound<Text> TxtPreferredPrice{this, "TxtPreferredPrice"};
    Bound<Node> ObjCraze{this, "ObjCraze"};
    Bound<Image> ImgCrazeItem{this, "ImgCrazeItem"};
};

} // namespace game
