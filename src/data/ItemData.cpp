/*
 * Fills an item from server data and derives its group, name and icons from ItemType and Idx. Idx
 * has no meaning alone: the type decides whether it is read as a currency, a product or something
 * else.
 */
#include "data/ItemData.h"

#include "core/Define.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/rows/DecoTableData.h"

namespace game {

// Integer division drops the item's own number: with a divisor of 1000, index 2005 gives 2, which
// is Food, and an index below 1000 gives None.
ProductType ProductTypeOf(int idx) {
    return static_cast<ProductType>(idx / Define::ItemTypeDigit);
}

void ItemData::UpdateRecvData(game::ItemType type, const Json& record) {
    // A build-tree node keeps its index and count under two keys of its own; the other types share
    // the second pair.
    const bool isNode = type == ItemType::Build_Trees;
    // Nobody holds less than nothing. Below zero, what is missing would have no bound, nor would its price.
    const auto count = JsonDecode::To<std::int64_t>(isNode ? JsonKey::BdTrVal : JsonKey::ItNum, record);
    UpdateRecvData(type, JsonDecode::To<int>(isNode ? JsonKey::PrdcTbIdx : JsonKey::ItIdx, record),
                   std::max<std::int64_t>(count, 0));
}

// Stores the count as given, without the floor at zero that the record overload applies.
// IsCrazeItem and SellPricePer keep their values.
void ItemData::UpdateRecvData(game::ItemType type, int idx, std::int64_t cnt) {
    ItemType = type;
    Idx = idx;
    Cnt = cnt;
}

bool ItemData::HasBit(int bit) const {
    // A Cnt of 5, binary 101, has bits 1 and 3. The range check also keeps the shift between 0 and
    // 31, so it is valid for the 64-bit count.
    return bit >= 1 && bit <= 32 && (Cnt >> (bit - 1) & 1) != 0;
}

ProductType ItemData::ProductType() const {
    return ItemType == ItemType::Products || ItemType == ItemType::Build_Trees ? ProductTypeOf(Idx) : ProductType::Max;
}

std::string ItemData::ItemName() const {
    return TextData::GetItemTypeText(ItemType, Idx);
}

SpritePtr ItemData::GetSprite() const {
    const auto& resources = ResourceManager::Instance();
    switch (ItemType) {
    case ItemType::UserGoods:
        // These three currencies share the icon naming of products, hence the fallthrough: Gold
        // has index 2 and asks for "item_2".
        if (Goods() != GoodsType::Dia && Goods() != GoodsType::Gold && Goods() != GoodsType::LuckyCoin)
            return nullptr;
        [[fallthrough]];
    case ItemType::Products:
        return resources.GetSprite(AtlasName::MarketIcon, Format("item_{0}", Idx));
    case ItemType::Decos:
        return DecoTableData::IconOf(Idx);
    case ItemType::Ships:
        return resources.GetSprite(AtlasName::Ship, std::to_string(Idx));
    default:
        return nullptr;
    }
}

SpritePtr ItemData::GetQuestRewardSprite() const {
    static const std::map<GoodsType, std::string_view> icons{{GoodsType::Dia, "icon_dia"},
                                                             {GoodsType::Gold, "icon_gold"},
                                                             {GoodsType::UserExp, "icon_exp"},
                                                             {GoodsType::LuckyCoin, "icon_luckycoin"},
                                                             {GoodsType::LuckySpinTicket, "lucky_icon"}};
    // ItemType is not looked at, so call this for UserGoods only: a product with index 2 would get
    // the gold icon.
    const auto* name = FindValue(icons, Goods());
    return name ? ResourceManager::Instance().GetSprite(AtlasName::UI_New, *name) : nullptr;
}

} // namespace game
