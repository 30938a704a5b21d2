/*
 * Shows the current and the next level of the storage building or the exchange side by side, with
 * the price of the step. Open looks up both rows and lets IsOnOffer decide whether there is
 * anything to ask; only then does ShowLevels fill the popup. The upgrade itself is left to whoever
 * receives the answer.
 */
#include "town/storage/PopupStorageUpgrade.h"

#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/ExchangeTableData.h"
#include "data/rows/StorageTableData.h"
#include "town/BuildingManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

REGISTER_COMPONENT(PopupStorageUpgrade);

void PopupStorageUpgrade::Open() {
    PopupBase::Open();
    SetUpAnswers(*BtnYes, *BtnNo);
    uiTabUserGoods->Init({GoodsType::Dia, GoodsType::Gold});

    const TableDataManager& tables = TableDataManager::Instance();
    // Any attached type other than Storage is treated as the exchange.
    const bool isStorage = Attached<EtcBuildingType>(PopupData.PopupObject) == EtcBuildingType::Storage;
    TxtTitle->SetText(TextData::GetText(TextCategory::Storage, isStorage ? 2 : 25));
    if (isStorage) {
        const int level = BuildingManager::Instance().UserStorageLevel;
        const auto now = tables.GetStorageTableData(level), next = tables.GetStorageTableData(level + 1);
        if (IsOnOffer(now.get(), next.get()))
            ShowLevels(*now, now->StorageValue, *next, next->StorageValue);
    } else {
        const int level = BuildingManager::Instance().UserExchangeLevel;
        const auto now = tables.GetExchangeTableData(level), next = tables.GetExchangeTableData(level + 1);
        if (IsOnOffer(now.get(), next.get()))
            ShowLevels(*now, now->ExchangeValue, *next, next->ExchangeValue);
    }
}

bool PopupStorageUpgrade::IsOnOffer(const BuildingBaseData* now, const BuildingBaseData* next) {
    // The pointers are tested before the list is read, and a list that isn't empty is what lets
    // ShowLevels take its first entry.
    if (now && next && !next->BuyItemList.empty())
        return true;
    // Without a next level to buy there is nothing to ask.
    Close();
    PopupNormal::Tell(TextData::GetText(TextCategory::Storage, 7));
    return false;
}

// The capacities are passed separately because each kind of row keeps its own under a different
// field, StorageValue or ExchangeValue.
void PopupStorageUpgrade::ShowLevels(const BuildingBaseData& now, int nowCapacity, const BuildingBaseData& next,
                                     int nextCapacity) {
    ImgNowStorage->SetSprite(now.GetMarketIcon());
    TxtNowStorageValue->SetText(std::to_string(nowCapacity));
    TxtNowStorageLv->SetText(std::to_string(now.Level));
    ImgNextStorage->SetSprite(next.GetMarketIcon());
    TxtNextStorageValue->SetText(std::to_string(nextCapacity));
    TxtNextStorageLv->SetText(std::to_string(next.Level));

    // The price of a step stands on the row it leads to: going from level 4 to 5 costs what row 5
    // says. Only the first entry is shown.
    const ItemData& price = next.BuyItemList.at(0);
    ImgCost->SetSprite(price.GetSprite());
    TxtCost->SetText(Format(TextData::CommaFormat, price.Cnt));
}

} // namespace game
