/*
 * Lets the player type an amount on a number pad and answers with the product and that amount.
 * `Open` works out the largest amount allowed from the free storage and, for an exchange, from
 * what the listing has left. Each key changes `buyCnt` and ends in `Refresh`, which derives the
 * total, the colours and the storage line from it. `OnClickYes` checks the amount and the gold
 * before the result is sent.
 */
#include "market/PopupBuyCnt.h"

#include "core/ResourceManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/StorageTableData.h"
#include "market/ShopTexts.h"
#include "town/BuildingManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/ExchangeItemData.h"

namespace game {
namespace {

using namespace shop_texts;
using market_texts::RedIf;

constexpr int ChooseFirstText = 38;

} // namespace

REGISTER_COMPONENT(PopupBuyCnt);

void PopupBuyCnt::Open() {
    PopupBase::Open();
    const auto storage = TableDataManager::Instance().GetStorageTableData(BuildingManager::Instance().UserStorageLevel);
    // Without a row for the storage level the capacity counts as 0, which leaves no room to buy
    // anything.
    storageValue = storage ? storage->StorageValue : 0;
    buyCntKind = PopupData.GetHash<BuyCntKind>("BuyCntKind");
    useStorageCnt = UserDataManager::Instance().GetUserItemCnt();
    const std::int64_t room = std::int64_t{storageValue} - useStorageCnt;

    const bool isExchange = buyCntKind == BuyCntKind::Exchange;
    purchasableBox_->SetActive(isExchange);
    uiTabUserGoods->SetActive(isExchange);
    if (isExchange) {
        exchangeItemData = PopupData.GetHash<std::shared_ptr<ExchangeItemData>>("ExchangeItemData");
        itemTableData = TableDataManager::Instance().GetItemTableData(exchangeItemData->Idx);
        uiTabUserGoods->Init({GoodsType::Gold, GoodsType::Dia, GoodsType::LuckyCoin});
        // The smaller of room and stock: with 100 places, 90 of them used, and 25 pieces listed,
        // the limit is 10. An overfull storage gives a negative room, which becomes 0, so the
        // limit is never below the lower bound that `Refresh` clamps to.
        buyCntMax = static_cast<int>(std::clamp<std::int64_t>(std::min(room, exchangeItemData->Cnt), 0, INT32_MAX));
    } else {
        itemTableData = PopupData.GetHash<RowPtr<ItemTableData>>("ItemTableData");
        buyCntMax = static_cast<int>(std::clamp<std::int64_t>(room, 0, INT32_MAX));
    }
    TxtPrice->SetText(std::to_string(UnitPrice()));

    const int productIdx = isExchange ? exchangeItemData->Idx : itemTableData->Idx;
    TxtBuyItemTitle->SetText(itemTableData ? TextData::GetItemTypeText(itemTableData->ItemType, productIdx) : "");
    ImgBuyItem->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::MarketIcon, Format("item_{0}", productIdx)));
    TxtBuyItemMsg->SetText(Format(TextData::Formats[12], Market(29), Market(30)));
    TxtPerEachText->SetText(Market(31));
    TxtCntText->SetText(Market(33));
    TxtTotalPriceText->SetText(Market(34));
    TxtTotalPriceMsg->SetText(Format(TextData::Formats[13], Market(32), Market(33)));
    TxtMyStorageText->SetText(Market(37));
    TxtMyStorageMsg->SetText(Format(TextData::Formats[12], Market(35), Market(36)));

    // A button's place in the list is its key, so the buttons must be bound in the order 0 to 9,
    // `BackKey`, `ClearKey`.
    for (int key = 0; key < BtnNumpadList.Count(); ++key)
        BtnNumpadList[key]->AddOnPointClick([this, key] { OnClickNumpad(key); });
    SetUpAnswers(*BtnYes, *BtnNo);
    // Last, because it needs the limit, the unit price and the storage figures set above.
    Refresh();
}

std::int64_t PopupBuyCnt::UnitPrice() const {
    if (buyCntKind == BuyCntKind::Exchange)
        return exchangeItemData ? exchangeItemData->GetSellPrice() : 0;
    return itemTableData ? itemTableData->BuyItem.Cnt : 0;
}

void PopupBuyCnt::OnClickNumpad(int key) {
    if (key <= 9) {
        // A digit too many stops at the limit rather than wrapping round.
        const std::int64_t typed = std::int64_t{buyCnt} * 10 + key;
        // With 4 entered, key 7 makes 47; under a limit of 30 it becomes 30.
        buyCnt = static_cast<int>(std::min<std::int64_t>(typed, buyCntMax));
    } else if (key == BackKey) {
        buyCnt /= 10;
    } else if (key == ClearKey) {
        buyCnt = 0;
    }
    Refresh();
}

void PopupBuyCnt::Refresh() {
    buyCnt = std::clamp(buyCnt, 0, buyCntMax);
    TxtBuyCnt->SetText(Format(TextData::CommaFormat, buyCnt));
    // In 64 bits for both kinds: an exchange's price times a large amount overflows 32.
    totalPrice = std::int64_t{buyCnt} * UnitPrice();
    if (buyCntKind == BuyCntKind::Exchange && exchangeItemData)
        TxtPurchasebleCnt->SetText(Format(TextData::CommaFormat, exchangeItemData->Cnt - buyCnt));
    isEnough = UserDataManager::Instance().CheckUserGoods(GoodsType::Gold, totalPrice, false);
    TxtTotalPrice->SetText(RedIf(!isEnough, std::to_string(totalPrice)));
    // Red starts when the storage would be exactly full, though that amount may still be bought:
    // 90 used and 10 chosen shows 100 of 100 in red.
    const std::int64_t filled = std::int64_t{useStorageCnt} + buyCnt;
    TxtMyStorage->SetText(RedIf(filled >= storageValue, Format(TextData::Formats[2], filled, storageValue)));
}

std::vector<int> PopupBuyCnt::Result() const {
    // The length depends on the kind: 5 pieces of product 301 give {301, 5} from the store, but
    // {7, 301, 5} from listing 7.
    if (buyCntKind == BuyCntKind::Exchange)
        return {exchangeItemData->ExchangeIdx, exchangeItemData->Idx, buyCnt};
    return {itemTableData->Idx, buyCnt};
}

void PopupBuyCnt::OnClickYes() {
    if (buyCnt == 0)
        return PopupNormal::Tell(Market(ChooseFirstText));
    // Asked again at the click, since `isEnough` dates from the last `Refresh`. A refusal sends no
    // result.
    if (!UserDataManager::Instance().CheckUserGoods(GoodsType::Gold, totalPrice))
        return;
    SendPopupResult(PopupResult::Yes, Result());
}

} // namespace game
