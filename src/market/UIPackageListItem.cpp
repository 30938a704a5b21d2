/*
 * Draws one package row and decides whether a tap on it may go on to a purchase. Init stores the
 * row first, because LimitReached and ShowTerm read it from the member, and then sets the texts,
 * marks and price from the reward table, the clock and the player's data. OnClickItem later relies
 * on the lock mark that Init left, and passes the row to the page's action or tells the player why
 * not.
 */
#include "market/UIPackageListItem.h"

#include "core/MyDebug.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShopTableData.h"
#include "market/ShopPurchase.h"
#include "market/ShopTexts.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

using namespace shop_texts;

// Indexed by the value of purchaseType: value 4 gives text 109. A value past the end makes at()
// throw, so a new kind of limit needs an entry here.
constexpr std::array LimitTexts{0, 106, 107, 108, 109};
constexpr int DailyDiamondsText = 112;
constexpr int DailyCoinsText = 113;
constexpr int UnknownDailyText = 0;
constexpr int TermTotalText = 128;
constexpr int BoughtText = 117;
constexpr int FreeText = 17;
constexpr int LockText = 72;
constexpr int DaysText = 1;
/// A store package with this many days left shows no remaining time.
constexpr int LongWindowDays = 100;

std::string TimeText(int idx) {
    return TextData::GetText(TextCategory::Time, idx);
}

} // namespace

REGISTER_COMPONENT(UIPackageListItem);

void UIPackageListItem::OnCreate() {
    BtnItem->AddOnPointClick([this] { OnClickItem(); });
    ProductItemInfoBtn->AddOnPointClick([this] {
        // The buttons are wired on creation, before Init has given the row any data.
        if (ShopTableData)
            OpenShipInfo(ShopTableData);
    });
}

// Reaching the limit is enough: with a LimitCnt of 3, two purchases leave the package open and the
// third closes it. The kind of limit is not looked at here, so OnClickItem checks for NONE first.
bool UIPackageListItem::LimitReached() const {
    return UserDataManager::Instance().GetUserShopLimitCnt(ShopTableData->Idx) >= ShopTableData->LimitCnt;
}

void UIPackageListItem::Init(RowPtr<game::ShopTableData> row, Action action) {
    ShopTableData = std::move(row);
    onClick = std::move(action);
    const auto& shop = *ShopTableData;
    UserDataManager& player = UserDataManager::Instance();
    TableDataManager& tables = TableDataManager::Instance();
    // The page hides a row whose window has ended, so a row that is filled again must be shown
    // again. The optional parts start hidden, or they would stay on from the package shown before.
    SetActive(true);
    ProductItemInfoBtn->GetNode().SetActive(false);
    ImgLock->SetActive(false);
    limitObj->SetActive(false);
    m_DailyTotalText->GetNode().SetActive(false);

    if (const auto reward = tables.GetShopRewardTableData(shop.Idx)) {
        const auto& items = reward->RewardItems;
        ImgIcon->SetSprite(
            ResourceManager::Instance().GetSprite(AtlasName::ItemShop, Format("ItemShop_{0}", reward->Idx)));
        // Labels without a reward are hidden: two rewards on four labels leave the last two off.
        // Rewards beyond the last label are not listed.
        for (int i = 0; i < ItemInfoTxt.Count(); ++i) {
            const bool shown = i < std::ssize(items);
            ItemInfoTxt[i]->GetNode().SetActive(shown);
            if (!shown)
                continue;
            ItemInfoTxt[i]->SetText(RewardLine(items[i]));
            if (items[i].ItemType == ItemType::Ships)
                ProductItemInfoBtn->GetNode().SetActive(true);
        }
        // Has to follow the loop, as it moves the line that the loop wrote into the first label.
        if (const auto daily = tables.get_TermItem(shop.Idx))
            ShowTerm(*daily, items);

        const DateTime now = TimeManager::Now();
        const TimeSpan left = shop.BuyEndTime - now;
        // Only store packages show the time, and only below the limit of days: 99 days left are
        // shown, 100 are not.
        remainTime_->SetActive(shop.InStore() && left.Days() < LongWindowDays);
        m_remainTimeTxt->SetText(TimeLeftLine(left));

        if (shop.purchaseType == PurLimitTp::NONE) {
            m_limitCntTxt->SetText("");
        } else {
            m_limitCntTxt->SetText(LimitLine(LimitTexts.at(static_cast<int>(shop.purchaseType)),
                                             player.GetUserShopLimitCnt(shop.Idx), shop.LimitCnt));
            limitObj->SetActive(LimitReached());
        }

        // A player exactly at UnlockLevel is not locked out.
        const bool locked = player.GetUserGoods(GoodsType::UserLevel)->Cnt < shop.UnlockLevel;
        ImgLock->SetActive(locked);
        TxtLock->SetText(Common(LockText, shop.UnlockLevel));

        ShowGrade(*m_gradeIcon, *m_gradeText, shop.ShipLukIdx);
        TxtTitle->SetText(PackageName(shop.Idx));
    }

    // Outside the store the price reads as free until the limit is reached. In the store, a
    // running term shows its days left in place of the price.
    if (!shop.InStore())
        TxtPrice->SetText(LimitReached() ? Market(BoughtText) : Common(FreeText));
    else if (player.isRemainTerm(shop.Idx))
        TxtPrice->SetText(Format(TimeText(LeftText),
                                 Format(TimeText(DaysText), player.GetUserTermShopData(shop.Idx)->get_TimeLeftDay())));
    else
        TxtPrice->SetText(shop.ProductPriceString());
}

// Puts the daily gift in the first label and moves the reward that stood there to the second,
// replacing that label's text. With fewer than two labels nothing changes.
void UIPackageListItem::ShowTerm(const ItemData& daily, const std::vector<ItemData>& items) {
    if (ItemInfoTxt.Count() < 2)
        return;
    ItemInfoTxt[0]->GetNode().SetActive(true);
    ItemInfoTxt[1]->GetNode().SetActive(true);
    // Copied before the first label is overwritten below.
    ItemInfoTxt[1]->SetText(ItemInfoTxt[0]->GetText());
    const bool isGoods = daily.ItemType == ItemType::UserGoods;
    if (isGoods && daily.Idx == static_cast<int>(GoodsType::Dia)) {
        ItemInfoTxt[0]->SetText(Market(DailyDiamondsText, daily.Cnt));
    } else if (isGoods && daily.Idx == static_cast<int>(GoodsType::LuckyCoin)) {
        ItemInfoTxt[0]->SetText(Market(DailyCoinsText, daily.Cnt));
    } else {
        MyDebug::LogError("Unknown DailyPackage:" + daily.ItemName());
        ItemInfoTxt[0]->SetText(Market(UnknownDailyText));
    }
    // Computed in 32 bits, as the label always was.
    int total = static_cast<int>(daily.Cnt) * TableDataManager::Instance().get_TermDays(ShopTableData->Idx);
    // Adds what is given at once in the same goods: 100 a day for 30 days and 500 at purchase make
    // 3,500. Rewards of another kind, or with index 0, are left out.
    for (const ItemData& item : items) {
        if (item.Idx > 0 && item.ItemType == daily.ItemType && item.Idx == daily.Idx)
            total += static_cast<int>(item.Cnt);
    }
    m_DailyTotalText->GetNode().SetActive(true);
    m_DailyTotalText->SetText(Market(TermTotalText, Format(TextData::CommaFormat, total)));
}

void UIPackageListItem::OnClickItem() {
    if (!ShopTableData)
        return;
    const bool locked = ImgLock->ActiveSelf();
    // A package without a limit skips the count check altogether. When a row is both locked and
    // used up, the player is told about the level.
    if (!locked && (ShopTableData->purchaseType == PurLimitTp::NONE || !LimitReached())) {
        if (onClick)
            onClick(ShopTableData);
        return;
    }
    PopupNormal::Tell(locked ? Market(market_texts::LevelTooLowText) : Common(NotAgainText));
}

} // namespace game
