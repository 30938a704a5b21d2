/*
 * Fills the market page with the production buildings and decides what a tap on a card leads to. A
 * locked card or one at its limit ends in a message that may lead to the build tree tab; any other
 * opens PopupBuildCommand. That popup answers through CreateBuildResultDel, which checks room and
 * price with the helpers of UIMarketListPage and then starts placing. The price chosen in the
 * popup travels on through BuildingManager's BuyItIdx.
 */
#include "town/market/UIMarketContentBuilding.h"

#include "core/Define.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildTreeTableData.h"
#include "market/UIMarket.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "town/edit/PopupBuildCommand.h"
#include "town/market/MarketTexts.h"
#include "town/market/UIMarketBuildingListItem.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

using namespace market_texts;

constexpr int NotResearchedText = 67;
constexpr int GoToTreeText = 69;
constexpr int TreeRaisesLimitText = 94;
constexpr int GoToTreeForMoreText = 95;

} // namespace

REGISTER_COMPONENT(UIMarketContentBuilding);

void UIMarketContentBuilding::RefreshBuildingList() {
    marketDataList = TableDataManager::Instance().GetBuildingBaseDataList(ItemType::Builds);
    // The key is a pair whose first half is false for buildings that can be built, and false sorts
    // before true. So rows 1 (locked), 3 and 5 (both open) are shown as 3, 5, 1.
    std::ranges::stable_sort(marketDataList, {},
                             [](const auto& row) { return std::pair(!row->Constructionable(), row->Idx); });
    ShowCards<UIMarketBuildingListItem>(OnClickMarketItem);
}

void UIMarketContentBuilding::OnCardFilled(UIMarketListItem& card) {
    // Stories point at a card by its place in the pool.
    const auto pool = ScrollRectMarket->Rows<UIMarketListItem>();
    // The name is the class name followed by the card's position in the pool, not the row's index,
    // so it stays the same when the card is given another row.
    card.GetNode().Name =
        Format("{0}{1}", TypeName<UIMarketBuildingListItem>(), std::ranges::find(pool, &card) - pool.begin());
}

// The lock is tested before the limit, so a locked building is never explained as a full one.
// While a story plays, a tap on a locked card does nothing, which keeps the question from opening
// over the story.
void UIMarketContentBuilding::OnClickMarketItem(const UIMarketBuildingListItem& card) {
    const RowPtr<BuildingBaseData> row = card.BuildingBaseData;
    if (card.IsLock()) {
        if (!StoryManager::instance().isPlay())
            PopupNormal::Ask(
                Format("{0}\n{1}", Market(NotResearchedText, row->GetItemTypeName()), Market(GoToTreeText)),
                UIMarket::GoToOnYes(MarketTab::BuildTree));
    } else if (card.IsMax) {
        ExplainLimit(*row);
    } else {
        PopupData popup("", CreateBuildResultDel);
        popup.AddHash("BuildCommandKind", BuildCommandKind::Price);
        popup.PopupObject = row;
        PopupManager::Instance().Open<PopupBuildCommand>(std::move(popup));
    }
}

// Separates a limit that is final from one the build tree can still raise. If the top tree level
// allows 5 and the player owns 5, the plain message appears; with 3 owned and the tree below its
// top level, the player is offered the way to the tree.
void UIMarketContentBuilding::ExplainLimit(const BuildingBaseData& row) {
    const auto top = TableDataManager::Instance().GetBuildTreeLevelTableData(Define::BuildTreeLevelMax);
    const auto level = UserDataManager::Instance().GetUserBuildTree(ProductTypeOf(row.Idx), row.Idx)->Cnt;
    if (top && BuildingManager::Instance().GetBuildCntAll(row.ItemType, row.Idx) >= top->BuildCnt)
        PopupNormal::Tell(Market(LimitReachedText));
    else if (level < Define::BuildTreeLevelMax)
        PopupNormal::Ask(
            Format("{0}\n{1} {2}", Market(LimitReachedText), Market(TreeRaisesLimitText), Market(GoToTreeForMoreText)),
            UIMarket::GoToOnYes(MarketTab::BuildTree));
}

void UIMarketContentBuilding::CreateBuildResultDel(PopupResult result, const std::any& param) {
    if (result != PopupResult::Yes)
        return;
    // The cast throws unless the popup passed a BuildPurchase, so it must stay behind the test for
    // Yes; other results may carry anything.
    const auto [buyItIdx, row] = std::any_cast<BuildPurchase>(param);
    if (!CheckRoom(*row))
        return;
    // Stored before StartPlacing, because placing receives the row alone and not which of its
    // prices was picked.
    BuildingManager::Instance().BuyItIdx = buyItIdx;
    if (CheckPrice(*row, buyItIdx))
        StartPlacing(row);
}

} // namespace game
