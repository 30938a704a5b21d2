#pragma once

#include "data/ItemData.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class UIPortListItem;

/// A slot of the trade map's cargo panel: a product aboard, and the port that pays best for it.
class UIPreferredItemInfoListItem : public ListItem {
public:
    using Action = std::function<void(UIPortListItem&)>;

    /// Hidden without a product, and for a specialty.
    void Init(ItemDataPtr item, UIPortListItem* port, Action onClick);

private:
    void OnCreate() override;

    ItemDataPtr item;
    Handle<UIPortListItem> port;
    Action onClick;

    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Image> ImgItem{this, "ImgItem"};
    Bound<Text> TxtCount{this, "TxtCount"};
    Bound<Text> TxtPort{this, "TxtPort"};
};

} // namespace game
