/*
 * Reads exchange listings from server records and prices each one against its product's row in the
 * item table.
 */
#include "voyage/ExchangeItemData.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "data/TableDataManager.h"
#include "data/rows/ItemTableData.h"

namespace game {

ExchangeItemData::ExchangeItemData(const Json& record) : ExchangeIdx(JsonDecode::To<int>(JsonKey::ExchNum, record)) {
    UpdateRecvData(ItemType::Products, record);
    // SellPricePer is inherited from ItemData, so it is assigned in the body and cannot move to
    // the initialiser list.
    SellPricePer = JsonDecode::To<float>(JsonKey::SellPricePer, record);
}

std::vector<std::shared_ptr<ExchangeItemData>> ExchangeItemData::ReadList(const Json& list) {
    std::vector<std::shared_ptr<ExchangeItemData>> listings;
    for (const Json& record : list.Items())
        listings.push_back(std::make_shared<ExchangeItemData>(record));
    return listings;
}

int ExchangeItemData::GetSellPrice() const {
    // A listing of a product the tables do not know has no price to ask.
    const auto product = TableDataManager::Instance().GetItemTableData(Idx);
    if (!product)
        return 0;
    // A percentage of 150 on a base price of 33 gives 49.5, which is floored to 49.
    return FloorToInt(SellPricePer * static_cast<float>(product->BuyItem.Cnt) / 100);
}

} // namespace game
