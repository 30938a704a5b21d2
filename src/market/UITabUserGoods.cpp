/*
 * Shows the player's amounts of chosen goods in a fixed set of boxes. Init stores the list, and
 * RefreshUserGoods reads the amounts anew, so it can be called by itself when they change.
 */
#include "market/UITabUserGoods.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"

namespace game {
namespace {

/// Empty for goods without an icon of their own.
std::string_view IconOf(GoodsType goods) {
    switch (goods) {
    case GoodsType::Dia:
        return "icon_dia";
    case GoodsType::Gold:
        return "icon_gold";
    case GoodsType::LuckyCoin:
        return "icon_luckycoin";
    default:
        return {};
    }
}

} // namespace

REGISTER_COMPONENT(UITabUserGoods);

void UITabUserGoods::Init(std::vector<GoodsType> goodsTypes) {
    goodsTypeList = std::move(goodsTypes);
    RefreshUserGoods();
}

void UITabUserGoods::RefreshUserGoods() {
    // Box, image and text share one index. With two goods and three boxes, box 2 is hidden; goods
    // beyond the last box are not shown.
    for (int i = 0; i < ObjGoodsBoxList.Count(); ++i) {
        const bool shown = i < std::ssize(goodsTypeList);
        ObjGoodsBoxList[i]->SetActive(shown);
        if (!shown)
            continue;
        const GoodsType goods = goodsTypeList[i];
        // Without an icon, the image keeps the sprite it already has.
        if (const std::string_view icon = IconOf(goods); !icon.empty())
            ImgGoodsList[i]->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New, icon));
        TxtGoodsList[i]->SetText(Format(TextData::CommaFormat, UserDataManager::Instance().GetUserGoods(goods)->Cnt));
    }
}

} // namespace game
