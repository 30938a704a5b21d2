#include "town/storage/PopupStorageUpgrade.h"

#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/ExchangeTableData.h"
#include "data/rows/StorageTableData.h"
#include "town/BuildingManager.h"

namespace game {

REGISTER_COMPONENT(PopupStorageUpgrade);

void PopupStorageUpgrade::Open() {
    PopupBase::Open();
    SetUpAnswers(*BtnYes, *BtnNo);
    uiTabUserGoods->Init({GoodsType::Dia, GoodsType::Gold});

    const TableDataManager& tables = TableDataManager::Instance();
    const bool isStorage = Attached<EtcBuildingType>(PopupData.PopupObject) == EtcBuildingType::Storage;
    TxtTitle->SetText(TextData::GetText(TextCategory::Storage, isStorage ? 2 : 25));
    if (isStorage) {
        const int level = BuildingManager::Instance().UserStorageLevel;
        const auto now = tables.GetStorageTableData(level), next = tables.GetStorageTableData(level + 1);
        ShowLevels(*now, now->StorageValue, *next, next->StorageValue);
    } else {
        const int level = BuildingManager::Instance().UserExchangeLevel;
        const auto now = tables.GetExchangeTableData(level), next = tables.GetExchangeTableData(level + 1);
        ShowLevels(*now, now->ExchangeValue, *next, next->ExchangeValue);
    }
}

void PopupStorageUpgrade::ShowLevels(const BuildingBaseData& now, int nowCapacity, const BuildingBaseData& next,
                                     int nextCapacity) {
    ImgNowStorage->SetSprite(now.GetMarketIcon());
    TxtNowStorageValue->SetText(std::to_string(nowCapacity));
    TxtNowStorageLv->SetText(std::to_string(now.Level));
    ImgNextStorage->SetSprite(next.GetMarketIcon());
    TxtNextStorageValue->SetText(std::to_string(nextCapacity));
    TxtNextStorageLv->SetText(std::to_string(next.Level));

    const ItemData& price = next.BuyItemList.at(0);
    ImgCost->SetSprite(price.GetSprite());
    TxtCost->SetText(Format(TextData::CommaFormat, price.Cnt));
}

} // namespace game
