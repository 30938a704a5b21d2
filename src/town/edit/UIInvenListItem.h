#pragma once

#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class BuildingData;

/// One kind of stored building, and how many of it there are.
class UIInvenListItem : public ListItem {
public:
    void Init(std::shared_ptr<game::BuildingData> entry, std::function<void(UIInvenListItem&)> onClick);

    std::shared_ptr<game::BuildingData> BuildingData;

private:
    Bound<Text> TxtItemName{this, "TxtItemName"};
    Bound<Image> ImgItem{this, "ImgItem"};
    Bound<Text> TxtItemCnt{this, "TxtItemCnt"};
    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Node> ObjNewIcon{this, "ObjNewIcon"};
};

} // namespace game
