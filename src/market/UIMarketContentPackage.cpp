/*
 * Lists the packages whose buying window is open and takes a tapped one through its confirmation
 * to the purchase. OnClickShopItem keeps the row in nowBuyShopTable, and Buy reads it from there,
 * either at once or after the popup's OK. The reply updates the player's data and then redraws the
 * market, which builds this list anew.
 */
#include "market/UIMarketContentPackage.h"

#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShopTableData.h"
#include "market/PopupPackageConfirm.h"
#include "market/ShopPurchase.h"
#include "market/ShopTexts.h"
#include "market/UIMarket.h"
#include "ui/popups/PopupNormal.h"
#include "ui/popups/PopupTime.h"

namespace game {
namespace {

using namespace shop_texts;

constexpr int TermBoughtText = 114;
constexpr int NoMoreAdsText = 123;

/// An open result callback that buys on OK.
PopupResultDel BuyOnOk(std::function<void()> buy) {
    return [buy = std::move(buy)](PopupResult result, const std::any&) {
        if (result == PopupResult::Ok)
            buy();
    };
}

} // namespace

REGISTER_COMPONENT(UIMarketContentPackage);

void UIMarketContentPackage::Init(game::ItemType itemType) {
    UIMarketContentBase::Init(itemType);
    IsInit = true;
    RefreshPackageList();
}

void UIMarketContentPackage::RefreshPackageList() {
    const DateTime now = TimeManager::Now();
    m_pPackageDataList = TableDataManager::Instance().GetShopTableDatas(static_cast<int>(ShopType::Package));
    // Both ends of the window count as open: a row whose start or end equals now stays. One
    // reading of the clock serves the whole list.
    std::erase_if(m_pPackageDataList,
                  [now](const auto& row) { return row->BuyStartTime > now || row->BuyEndTime < now; });
    ScrollRectMarket->Show<UIPackageListItem>(
        static_cast<int>(m_pPackageDataList.size()), [this](UIPackageListItem& row, int i) {
            // A window can end while the page is open.
            if (m_pPackageDataList.at(i)->BuyEndTime < TimeManager::Now())
                return row.SetActive(false);
            row.Init(m_pPackageDataList.at(i), [this](const RowPtr<ShopTableData>& shop) { OnClickShopItem(shop); });
        });
}

void UIMarketContentPackage::OnClickShopItem(const RowPtr<ShopTableData>& row) {
    // Set before any popup opens, since Buy takes no row and may run only when the popup is
    // answered.
    nowBuyShopTable = row;
    const auto buy = WhileAlive([this] { Buy(); });
    // Ad-skip packages are picked out before the term check and get their own popup. The trailing
    // void() drops the result of Open, so that this void function can return the expression.
    if (IsAdSkipPackage(*row)) {
        PopupData data(PopupType::One, "", BuyOnOk(buy));
        data.PopupObject = row;
        return PopupManager::Instance().Open<PopupAdSkip>(std::move(data)), void();
    }
    if (TableDataManager::Instance().isTermShop(row->Idx)) {
        // A term package can't be bought again while its term is still running.
        if (UserDataManager::Instance().isRemainTerm(row->Idx))
            return PopupNormal::Tell(Common(NotAgainText));
        PopupData data(PopupType::One, "", BuyOnOk(buy));
        data.PopupObject = row;
        return PopupManager::Instance().Open<PopupDailyPackage>(std::move(data)), void();
    }
    Buy();
}

// The reply holds its own copy of the row, because another tap can change nowBuyShopTable before
// it arrives.
void UIMarketContentPackage::Buy() {
    // The reply touches no widget of the page, which may be gone.
    BuyShopPackage(*nowBuyShopTable, [row = nowBuyShopTable](const Json& reply) {
        if (TableDataManager::Instance().isTermShop(row->Idx)) {
            PopupData data(PopupType::One, Format(TextData::Formats[11], Market(TermBoughtText, PackageName(row->Idx)),
                                                  Market(ThanksText)));
            PopupManager::Instance().Open<PopupTime>(std::move(data));
        } else {
            PopupNormal::Tell(Market(IsAdSkipPackage(*row) ? NoMoreAdsText : ThanksText));
        }
        // Applied before the redraw, so that the rows read the new purchase counts and terms.
        UserDataManager::Instance().RecvServerData(reply);
        if (UIMarket* market = UIMarket::Instance())
            market->RefreshMarketContent();
    });
}

} // namespace game
