#pragma once

#include "market/UIMarketContentBase.h"
#include "town/market/UIMarketListItem.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// A market page that is a sideways list of cards, and that the market reopens where it was left.
class UIMarketListPage : public UIMarketContentBase {
public:
    void Init(game::ItemType itemType) override;
    void set_MoveScroll(int tableID) override;
    /// Chooses the rows anew and shows them.
    virtual void RefreshBuildingList() = 0;

    Bound<RecycleScrollRect> ScrollRectMarket{this, "ScrollRectMarket"};
    /// In the order shown.
    RowList<BuildingBaseData> marketDataList;

protected:
    /// Shows `marketDataList` on cards of that class; a tap on one goes to `tapped`.
    template <class Card>
    void ShowCards(std::function<void(const Card&)> tapped) {
        ScrollRectMarket->Show<Card>(static_cast<int>(marketDataList.size()), [this, tapped](Card& card, int index) {
            card.Init(marketDataList.at(index), [tapped, &card](UIMarketListItem&) { tapped(card); });
            OnCardFilled(card);
        });
    }
    virtual void OnCardFilled(UIMarketListItem& /*card*/) {}

    // The steps from a purchase to its placement. A check that fails tells the player why.
    static bool CheckRoom(const BuildingBaseData& row);
    static bool CheckPrice(const BuildingBaseData& row, int buyItIdx);
    static void StartPlacing(const RowPtr<BuildingBaseData>& row);

private:
    void LateUpdate() override;
};

} // namespace game
