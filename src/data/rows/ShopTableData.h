#pragma once

#include "data/ItemData.h"

namespace game {

class JsonDecoder;

NAMED_ENUM(ShopType, None, Dia, Gold, Luck, Package = 6, RndPopPackage);
/// The period of a purchase limit.
NAMED_ENUM(PurLimitTp, NONE, ONCE, DAYLY, WEEKLY, MONTHLY);

/// A product of the shop, paid with goods or through the platform's store.
class ShopTableData {
public:
    explicit ShopTableData(JsonDecoder& row);

    /// The ten-thousands of an index give its `ShopType`.
    static int KindOf(int shopIdx) { return shopIdx / 10000; }

    // Three further tables complete the row.
    void SetProductId(std::string productId) { ProductID = std::move(productId); }
    void SetPurLimitData(const Json& row);
    void SetLimitCnt(int cnt) { LimitCnt = cnt; }

    bool isBonusShop() const;
    /// The store's price as it words it; "Buy" when it gives none.
    std::string ProductPriceString() const;
    /// The store's price without its currency; 0 when it gives none.
    double ProductPrice() const;
    /// Whether the platform's store sells it, rather than the game for goods.
    bool InStore() const { return ProductID != NotInStore; }

    int Idx;
    ItemData NeedItem;
    /// "0" when the store does not sell it.
    std::string ProductID;
    int ShipLukIdx;
    int SalePer;
    ShopType shopType;
    PurLimitTp purchaseType = PurLimitTp::NONE;
    int LimitCnt = 0;
    int UnlockLevel = 0;
    DateTime BuyStartTime;
    DateTime BuyEndTime;

private:
    /// The product id of a row that the store does not sell.
    static constexpr std::string_view NotInStore = "0";

    mutable std::string productPriceString;
    mutable double productPrice = 0;
};

/// What a product of the shop gives.
class ShopRewardTableData {
public:
    explicit ShopRewardTableData(int idx) : Idx(idx) {}

    void AddRewardItem(const ItemData& item) { RewardItems.push_back(item); }

    int Idx;
    std::vector<ItemData> RewardItems;
};

/// The chances of the four luck grades that a ship package shows.
class ShopShipLukPerTableData {
public:
    explicit ShopShipLukPerTableData(JsonDecoder& row);

    int Idx;
    std::array<float, 4> ShipLukPerList;
};

} // namespace game
