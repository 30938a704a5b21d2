/*
 * Works out from the player's land size and development level whether a land size is owned, locked
 * or next in order, and draws the card accordingly. The page uses the same three flags to answer a
 * tap.
 */
#include "town/market/UIMarketExpansionListItem.h"

#include "data/UserDataManager.h"
#include "data/rows/LandTableData.h"
#include "town/market/MarketTexts.h"

namespace game {
namespace {

using namespace market_texts;

constexpr int NeedsRankText = 0;
/// Up to this size a land can be bought without the size before.
constexpr int LargestFirstSize = 20;

} // namespace

REGISTER_COMPONENT(UIMarketExpansionListItem);

void UIMarketExpansionListItem::Draw() {
    const LandTableData& row = *BuildingBaseData.As<LandTableData>();
    UserDataManager& player = UserDataManager::Instance();
    const std::int64_t ownSize = player.GetUserLand(row.LandKind)->Cnt;
    // With a land of 20, the row of width 20 is complete. Width 24 can come next, since 24 - 4 =
    // 20, while 28 needs 24 first.
    IsComplete = ownSize >= row.Width;
    IsLock = player.GetUserGoods(GoodsType::DevLevel)->Cnt < row.OpenDevLevel;
    IsPrevComplete = row.Width <= LargestFirstSize || ownSize >= row.Width - LandSizeStep;

    // The lock covers both reasons, but IsLock keeps to the rank alone, so the page can tell the
    // player which one applies.
    const bool outOfReach = IsLock || !IsPrevComplete;
    ShowLock(outOfReach);
    ImgComplete->SetActive(IsComplete && !outOfReach);
    ImgBuilding->SetSprite(row.GetMarketIcon());
    ImgBuilding->SetNativeSize();
    TxtDevName->SetText(DevLevelName(row.OpenDevLevel));
    // Takes the rank name back from TxtDevName, so it must come after the line that sets it.
    TxtMsg->SetText(Market(NeedsRankText, RedIf(IsLock, TxtDevName->GetText())));

    const ItemData& price = row.BuyItemList.at(0);
    objPriceInfo->SetActive(!IsComplete);
    ImgPrice->SetSprite(price.GetSprite());
    TxtPrice->SetText(Format(TextData::CommaFormat, price.Cnt));
}

} // namespace game
