#pragma once

#include "data/ItemType.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/lists/ListItem.h"

namespace game {

/// A strip of up to three counters of the player's goods. Its template is "ListItem/UITabUserGoods".
class UITabUserGoods : public ListItem {
public:
    void Init(std::vector<GoodsType> goodsTypes);
    void RefreshUserGoods();

    std::vector<GoodsType> goodsTypeList;

private:
    BoundList<Node> ObjGoodsBoxList{this, "GoodsBox"};
    BoundList<Image> ImgGoodsList{this, "ImgGoods"};
    BoundList<Text> TxtGoodsList{this, "TxtGoods"};
};

} // namespace game
