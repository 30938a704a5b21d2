#pragma once

#include "data/ItemData.h"

namespace game {

class JsonDecoder;

/// A product.
class ItemTableData {
public:
    explicit ItemTableData(JsonDecoder& row);

    std::string ItemName() const;
    SpritePtr GetIcon() const;
    /// The label of its product type.
    SpritePtr GetProdcutTypeSprite() const;
    std::string GetProductTypeText(bool isShort) const;
    /// Its price at a port that prefers it.
    float GetPreferredProductPrice() const;

    game::ItemType ItemType = game::ItemType::Products;
    int Idx;
    /// The base price, in gold.
    ItemData BuyItem;
    /// The node that unlocks buying it; 0 when the market does not sell it.
    int NeedBuildTreeIdx;
    int ProductStep;
    int CrazeValue;
    game::ProductType ProductType;
};

} // namespace game
