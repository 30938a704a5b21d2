/*
 * Describes a product and derives what the screens show of it: name, icon, type label and the
 * raised price for preferred products. The product type comes from the index, and both the label's
 * picture and its text are chosen by that type's number.
 */
#include "data/rows/ItemTableData.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/Columns.h"

namespace game {

ItemTableData::ItemTableData(JsonDecoder& row) {
    Idx = row.To<int>();
    BuyItem = ReadGoods(row, GoodsType::Gold);
    NeedBuildTreeIdx = row.To<int>();
    ProductStep = row.To<int>();
    CrazeValue = row.To<int>();
    ProductType = ProductTypeOf(Idx);
}

std::string ItemTableData::ItemName() const {
    return TextData::GetItemTypeText(ItemType, Idx);
}

SpritePtr ItemTableData::GetIcon() const {
    // The count of 0 is a filler; the item exists only to look up its picture.
    return ItemData(ItemType, Idx, 0).GetSprite();
}

SpritePtr ItemTableData::GetProdcutTypeSprite() const {
    return ResourceManager::Instance().GetSprite(AtlasName::UI_New,
                                                 Format("itemrabel_{0}", static_cast<int>(ProductType)));
}

std::string ItemTableData::GetProductTypeText(bool isShort) const {
    constexpr int ShortBasicText = 38;
    constexpr int LongBasicText = 42;
    // Types outside this range have no text and give an empty string.
    if (ProductType < ProductType::Basic || ProductType > ProductType::Special)
        return {};
    const int offset = static_cast<int>(ProductType) - static_cast<int>(ProductType::Basic);
    // The texts must lie in the order of the enum: an offset of 1 picks 39 for short and 43 for
    // long.
    return TextData::GetText(TextCategory::Common, (isShort ? ShortBasicText : LongBasicText) + offset);
}

float ItemTableData::GetPreferredProductPrice() const {
    const int addPer = TableDataManager::Instance().GetConstValue(ConstValueKind::TradePreferredProductAddPer);
    // The percentage comes on top and fractions are kept: 15 gold with 10 percent gives 16.5.
    return static_cast<float>(BuyItem.Cnt * addPer) / 100 + static_cast<float>(BuyItem.Cnt);
}

} // namespace game
