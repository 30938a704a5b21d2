#include "town/market/UIMarketListPage.h"

#include "core/Main.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildingBaseData.h"
#include "market/UIMarket.h"
#include "story/StoryManager.h"
#include "town/GridManager.h"
#include "ui/UIManager.h"

namespace game {

void UIMarketListPage::Init(game::ItemType itemType) {
    UIMarketContentBase::Init(itemType);
    IsInit = true;
    const bool isStory = StoryManager::instance().isPlay();
    if (isStory) {
        // A story names the cards by their places from the start of the list, and points at them there: a list that
        // the player had scrolled while the market stood open would hide them.
        ScrollRectMarket->StopMovement();
        ScrollRectMarket->SetHorizontalNormalizedPosition(0);
    }
    RefreshBuildingList();
    const Vec2 saved = UIManager::Instance().GetScrollPos(GetNode().Name);
    if (saved != Vec2(0) && !isStory)
        ScrollRectMarket->Content().SetAnchoredPosition(saved);
}

void UIMarketListPage::LateUpdate() {
    // A list that is springing back to its start counts as not scrolled.
    const Vec2 position = ScrollRectMarket->Content().AnchoredPosition();
    ScrollPos = position.x < -1 ? position : Vec2(0);
}

void UIMarketListPage::set_MoveScroll(int tableID) {
    const auto found = std::ranges::find_if(marketDataList, [&](const auto& row) { return row->Idx == tableID; });
    if (found != marketDataList.end())
        ScrollRectMarket->set_SelectListScrollValue(static_cast<int>(found - marketDataList.begin()));
}

bool UIMarketListPage::CheckRoom(const BuildingBaseData& row) {
    if (GridManager::Instance().FindCreateBuildCell(0, 0, row.Width, row.Height))
        return true;
    GridManager::Instance().OpenLackLand(UIMarket::GoToOnYes(MarketTab::Lands));
    return false;
}

bool UIMarketListPage::CheckPrice(const BuildingBaseData& row, int buyItIdx) {
    return std::ranges::all_of(row.BuyItemList, [&](const ItemData& price) {
        return price.Idx != buyItIdx || UserDataManager::Instance().CheckUserGoods(price.Goods(), price.Cnt);
    });
}

void UIMarketListPage::StartPlacing(const RowPtr<BuildingBaseData>& row) {
    // The market may stand on another screen, such as the warehouse, which would hide the placement and then drop it.
    UIManager::Instance().CloseAll(false);
    Main::Instance().SetBuildMode(row);
    UIManager::Instance().RefreshInfo();
}

} // namespace game
