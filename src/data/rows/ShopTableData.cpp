/*
 * Reads a shop product and lets a later table add its purchase limit. The prices come from
 * InAppManager on demand and are kept in mutable members, so that const rows can be asked for
 * them.
 */
#include "data/rows/ShopTableData.h"

#include "base/Strings.h"
#include "data/rows/Columns.h"
#include "market/InAppManager.h"
#include "platform/Network.h"

namespace game {

namespace {

constexpr std::string_view NoPrice = "Buy";

} // namespace

ShopTableData::ShopTableData(JsonDecoder& row) {
    Idx = row.To<int>();
    NeedItem = ReadItem(row, ItemType::UserGoods);
    ProductID = ToLower(row.To<std::string>());
    ShipLukIdx = row.To<int>();
    SalePer = row.To<int>();
    // An index of 60012 gives 60012 / 10000 = 6, which is Package.
    shopType = static_cast<ShopType>(KindOf(Idx));
}

void ShopTableData::SetPurLimitData(const Json& row) {
    // Read into a copy, so that a faulty row changes nothing.
    ShopTableData limited = *this;
    // Starts behind the first column, the shop index, which the loader has already used to find
    // this product.
    JsonDecoder columns(row, 1);
    limited.purchaseType = columns.To<PurLimitTp>();
    limited.LimitCnt = columns.To<int>();
    limited.BuyStartTime = ReadTime(columns);
    limited.BuyEndTime = ReadTime(columns);
    limited.UnlockLevel = columns.To<int>();
    *this = std::move(limited);
}

bool ShopTableData::isBonusShop() const {
    return shopType == ShopType::Dia || shopType == ShopType::Gold || shopType == ShopType::Luck;
}

std::string ShopTableData::ProductPriceString() const {
    if (!platform::Network::IsReachable)
        productPriceString = NoPrice;
    if (productPriceString.empty())
        productPriceString = InAppManager::Instance().GetProductPrice(ProductID);
    if (productPriceString.empty())
        productPriceString = NoPrice;
    return productPriceString;
}

double ShopTableData::ProductPrice() const {
    // 0 means that no price is known yet, so the store is asked again at each call until it gives
    // one.
    if (!platform::Network::IsReachable || productPrice == 0)
        productPrice = InAppManager::Instance().GetProductPriceNotCurrency(ProductID);
    return productPrice;
}

ShopShipLukPerTableData::ShopShipLukPerTableData(JsonDecoder& row) {
    Idx = row.To<int>();
    // Scales the column to a fraction: 25 becomes 0.25.
    for (float& chance : ShipLukPerList)
        chance = row.To<float>() * 0.01f;
}

} // namespace game
