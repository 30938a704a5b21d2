/*
 * Tests whether the player can afford, hold or store something, and on request answers a shortfall
 * with a popup. Each check returns its verdict at once and does not wait for the popup; the
 * buttons are handled later by callbacks. A shortage of goods from MarketGoods leads to the
 * market, full storage leads to the storage screen, and any other shortage is merely reported.
 * With alert off, the checks only compare and can serve as plain conditions.
 */
#include "data/UserDataManager.h"

#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/StorageTableData.h"
#include "market/UIMarket.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/market/MarketTexts.h"
#include "town/storage/UIStorage.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

namespace {

constexpr int NotEnoughText = 13;
constexpr int OkText = 24;
constexpr int GoToStorageText = 184;
constexpr int StorageFullText = 8;

/// In the order of the goods tab's toggles.
constexpr std::array MarketGoods{GoodsType::Dia, GoodsType::Gold, GoodsType::LuckyCoin};

std::string NotEnough(const ItemData& item) {
    return Format(TextData::GetText(TextCategory::Common, NotEnoughText), item.ItemName());
}

// A handler from the caller replaces CheckUserGoodsResult entirely, so the trip to the market then
// happens only if that handler makes it.
PopupData OfferMarket(const ItemData& goods, PopupResultDel onResult) {
    const auto question = Format(TextData::Formats[14], NotEnough(goods),
                                 TextData::GetText(TextCategory::Common, market_texts::GoToMarketText));
    PopupData popup(PopupType::Two, question, onResult ? std::move(onResult) : UserDataManager::CheckUserGoodsResult);
    // The result callback learns from this object which goods were short.
    popup.PopupObject = goods.Goods();
    return popup;
}

void OpenStorageOnYes(PopupResult result, const std::any&) {
    if (result != PopupResult::Yes)
        return;
    // The land is switched before the storage opens, and left alone when Tessara is already
    // selected.
    if (auto& grid = GridManager::Instance(); grid.SelectLandKind != LandKind::Tessara)
        grid.RefreshLandKind(LandKind::Tessara);
    UIStorage::OpenOnBuilding();
}

} // namespace

bool UserDataManager::CheckUserGoods(GoodsType goods, std::int64_t need, bool alert, PopupResultDel onResult) {
    const ItemData held(goods, GetUserGoods(goods)->Cnt);
    if (held.Cnt >= need)
        return true;
    if (alert) {
        // Goods outside MarketGoods get a popup without an offer, and onResult goes unused for
        // them.
        const bool isSold = std::ranges::count(MarketGoods, goods) > 0;
        PopupManager::Instance().Open<PopupNormal>(isSold ? OfferMarket(held, std::move(onResult))
                                                          : PopupData(NotEnough(held)));
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::error_pop);
    }
    return false;
}

void UserDataManager::CheckUserGoodsResult(PopupResult result, const std::any& goods) {
    if (result != PopupResult::Yes)
        return;
    // Read first: the value belongs to a popup that is about to close.
    const auto lacking = std::ranges::find(MarketGoods, Attached(goods, GoodsType::Dia));
    // The position in MarketGoods is the toggle's number: LuckyCoin gives 2. Goods that are not in
    // the list fall back to 0, the first toggle.
    const auto toggle = lacking == MarketGoods.end() ? 0 : lacking - MarketGoods.begin();

    PopupManager::Instance().CloseAll();
    UIMarket::GoToGoods(static_cast<int>(toggle));
}

bool UserDataManager::CheckUserItem(int idx, std::int64_t need, bool alert) {
    if (GetUserItem(idx)->Cnt >= need)
        return true;
    if (alert)
        PopupNormal::Tell(NotEnough({ItemType::Products, idx, need}));
    return false;
}

bool UserDataManager::CheckUserStorage(int addCnt, bool alert) {
    // Without a row for its level, the storage building holds nothing.
    const auto storage = TableDataManager::Instance().GetStorageTableData(BuildingManager::Instance().UserStorageLevel);
    // Computed in 64 bits, so the subtraction cannot overflow. With room for 100 and 5 to add, a
    // total of 95 still passes and 96 fails. With no row, an empty storage passes only if nothing
    // is added.
    if (UserItemsDic.Total() <= std::int64_t{storage ? storage->StorageValue : 0} - addCnt)
        return true;
    if (alert) {
        PopupData popup(PopupType::Two, TextData::GetText(TextCategory::Storage, StorageFullText), OpenStorageOnYes);
        popup.SetBtnYesText(TextData::GetText(TextCategory::Common, GoToStorageText));
        popup.SetBtnNoText(TextData::GetText(TextCategory::Common, OkText));
        PopupManager::Instance().Open<PopupNormal>(std::move(popup));
    }
    return false;
}

} // namespace game
