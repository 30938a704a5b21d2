#include "voyage/ExchangeItemData.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "data/TableDataManager.h"
#include "data/rows/ItemTableData.h"

namespace game {

ExchangeItemData::ExchangeItemData(const Json& record) : ExchangeIdx(JsonDecode::To<int>(JsonKey::ExchNum, record)) {
    UpdateRecvData(ItemType::Products, record);
    SellPricePer = JsonDecode::To<float>(JsonKey::SellPricePer, record);
}

std::vector<std::shared_ptr<ExchangeItemData>> ExchangeItemData::ReadList(const Json& list) {
    std::vector<std::shared_ptr<ExchangeItemData>> listings;
    for (const Json& record : list.Items())
        listings.push_back(std::make_shared<ExchangeItemData>(record));
    return listings;
}

int ExchangeItemData::GetSellPrice() const {
    const auto basePrice = static_cast<float>(TableDataManager::Instance().GetItemTableData(Idx)->BuyItem.Cnt);
    return FloorToInt(SellPricePer * basePrice / 100);
}

} // namespace game
