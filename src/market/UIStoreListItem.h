#pragma once

#include "data/rows/RowFwd.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class ItemTableData;

/// A product of the store page, with its price in gold, or the lock of its research.
class UIStoreListItem : public ListItem {
public:
    using Action = std::function<void(const UIStoreListItem&)>;

    void Init(RowPtr<game::ItemTableData> row, Action action);

    RowPtr<game::ItemTableData> ItemTableData;
    /// Its node of the build tree has no points yet.
    bool IsLock = false;

private:
    void OnCreate() override;

    Action onClick;
    std::string templateName_;
    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
    Bound<Image> ImgProductType{this, "ImgProductType"};
    Bound<Text> txtProductType_{this, "TxtProductType"};
    Bound<Node> ImgLock{this, "ImgLock"};
};

} // namespace game
