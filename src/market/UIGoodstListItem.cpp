/*
 * Draws one shop row as a cell: icon, amount, bonus, price and first-purchase badge. `Init` binds
 * the row and picks one of three price forms, namely store price, video or goods. For a video row
 * it leaves the price text to `LateUpdate`, which keeps the waiting time current.
 */
#include "market/UIGoodstListItem.h"

#include "base/Numbers.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/AdInfoData.h"
#include "data/rows/ShopTableData.h"
#include "market/ADManager.h"
#include "market/ShopTexts.h"

namespace game {
namespace {

using namespace shop_texts;

constexpr int FreeDiamondsText = 111;
constexpr int TodayText = 107;
constexpr int BonusText = 126;
constexpr int FirstPurchaseText = 127;
/// Rows of diamonds below this are paid for with a video.
constexpr int LastVideoRow = 19999;

} // namespace

REGISTER_COMPONENT(UIGoodstListItem);

void UIGoodstListItem::OnCreate() {
    // Added once, and reads the members at the time of the click, so a later `Init` changes the
    // row and action without adding another handler.
    BtnItem->AddOnPointClick([this] {
        if (onClick && ShopTableData)
            onClick(ShopTableData);
    });
}

// Both conditions count: a store row is never a video row, however low its index.
bool UIGoodstListItem::IsVideo() const {
    return ShopTableData && !ShopTableData->InStore() && ShopTableData->Idx <= LastVideoRow;
}

// The row must not be null, as it is read at once; the action may be empty, and a click then does
// nothing.
void UIGoodstListItem::Init(RowPtr<game::ShopTableData> row, Action action) {
    ShopTableData = std::move(row);
    onClick = std::move(action);
    SetActive(true);
    const auto& shop = *ShopTableData;
    const auto reward = TableDataManager::Instance().GetShopRewardTableData(shop.Idx);
    const std::vector<ItemData> items = reward ? reward->RewardItems : std::vector<ItemData>{};
    ImgIcon->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::ItemShop,
                                                             Format("ItemShop_{0}", reward ? reward->Idx : shop.Idx)));

    std::int64_t total = 0;
    for (const ItemData& item : items)
        total += item.Cnt;
    std::int64_t bonus = 0;
    if (shop.isBonusShop()) {
        // Starts at 1 because the first reward is the product itself. In a bonus shop, rewards of
        // 100 and 20 show x100 with a bonus of 20, and the title names the full 120; in another
        // shop the same rewards show x120 and no bonus.
        for (std::size_t i = 1; i < items.size(); ++i) {
            if (items[i].ItemType != ItemType::None && items[i].Cnt > 0)
                bonus += items[i].Cnt;
        }
    }
    TxtTotalCnt->SetText("x" + Format(TextData::CommaFormat, total - bonus));
    bonus_->SetActive(bonus > 0);
    TxtBonus->SetText(Format(TextData::Formats[37], Market(BonusText), Format(TextData::CommaFormat, bonus)));
    TxtTitle->SetText(items.empty() ? "" : Format(TextData::Formats[1], items[0].ItemName(), total));
    remainAdCnt->GetNode().SetActive(false);

    if (shop.InStore()) {
        ImgPrice->GetNode().SetActive(false);
        TxtPrice->SetText(shop.ProductPriceString());
    } else {
        ImgPrice->GetNode().SetActive(true);
        if (IsVideo()) {
            TxtTitle->SetText(Market(FreeDiamondsText));
            const auto ad = TableDataManager::Instance().GetAdInfoData(ADKind::ShopDia);
            // With 5 views a day, 2 seen leave 3, 7 seen leave 0, and a damaged count of -4 gives
            // 5 rather than 9. The upper bound is kept at 0 or more because `std::clamp` needs its
            // bounds in order.
            const int daily = ad ? ad->DailyCnt : 0;
            const auto views = UserDataManager::Instance().GetUserAdData(ADKind::ShopDia);
            // Written so: a player without a record of the kind sees no views left. A count that a reply damaged
            // leaves between none and the day's views.
            const int remaining = views ? static_cast<int>(std::clamp<std::int64_t>(
                                              SaturatingSub(daily, views->ShowCnt), 0, std::max(daily, 0)))
                                        : 0;
            remainAdCnt->GetNode().SetActive(true);
            remainAdCnt->SetText(LimitLine(TodayText, remaining, daily));
            ImgPrice->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New, "icon_adwatch"));
        } else {
            ImgPrice->SetSprite(shop.NeedItem.GetSprite());
            TxtPrice->SetText(Format(TextData::CommaFormat, shop.NeedItem.Cnt));
        }
    }

    // Shown only for diamonds sold through the store, and only while the player's count for this
    // row is 0.
    const bool firstPurchase = shop.shopType == ShopType::Dia && shop.InStore() &&
                               UserDataManager::Instance().GetUserShopLimitCnt(shop.Idx) == 0;
    m_FirstAddObj->SetActive(firstPurchase);
    m_FirstAddText->SetText(Format(TextData::Formats[38], Market(FirstPurchaseText), total));
}

void UIGoodstListItem::LateUpdate() {
    // The text is rewritten only for a visible cell with a video row; other rows keep the price
    // that `Init` set.
    if (IsView() && ImgPrice->GetNode().ActiveSelf() && IsVideo())
        TxtPrice->SetText(ADManager::Instance().GetADRemainTime(ADKind::ShopDia));
}

} // namespace game
