#pragma once

#include "data/ItemData.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"
#include "ui/motion/ObjShakeRotate.h"

namespace game {

class CustomDragHandler;
class ExchangeItemData;

/// The cell of every list of products: the stock, a ship's cargo, the trade menu, the exchange.
class UIStorageListItem : public ListItem {
public:
    using ListingPtr = std::shared_ptr<ExchangeItemData>;
    using DragAction = std::function<void(UIStorageListItem&)>;

    void Init(const ItemData& item, std::function<void(const ItemData&)> onClick);
    void Init(ListingPtr listing, std::function<void(const ListingPtr&)> onClick2);
    void SetPrice(std::int64_t price);

    /// Reports drags of the cell, which still scroll the list.
    void InitDragDel(ScrollView* scrollView, DragAction onBeginDrag, DragAction onDrag, DragAction onEndDrag);
    void DragEnabled(bool enabled);
    /// The touch of the drag being reported; null before the first.
    const PointerEvent* DragPointer() const;
    void ShakeItem(bool shake);
    /// A cell that is up for sale shakes, and cannot be dragged.
    void SetDumpSell(bool dumpSell);

    ItemData TargetItemData;
    ListingPtr TargetExchangeItemData;
    bool isDumpSell = false;

private:
    /// `storyPrefix` and the product's index name the button while a story plays.
    void ShowProduct(const ItemData& item, std::string_view storyPrefix);

    Handle<CustomDragHandler> dragHandler;
    Bound<ObjShakeRotate> ShakeRotate{this, "BtnItem"};
    Bound<CustomButton> BtnItem{this, "BtnItem"};
    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Image> ImgItemIcon{this, "ImgItemIcon"};
    Bound<Image> ImgProductType{this, "ImgProductType"};
    Bound<Text> TxtProductType{this, "TxtProductType"};
    Bound<Text> TxtItemCnt{this, "TxtItemCnt"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
};

} // namespace game
