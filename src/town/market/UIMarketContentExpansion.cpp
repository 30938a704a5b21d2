/*
 * Sells land sizes: a tap either explains why the size cannot be bought or leads through a price
 * check and PopupExpansion to a server request. The card has already worked out the three states
 * that the tap tests. Nothing is changed here before the reply arrives; the reply updates the user
 * data, closes the open screens and announces the new size.
 */
#include "town/market/UIMarketContentExpansion.h"

#include "core/SoundManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "market/UIMarket.h"
#include "net/NetManager.h"
#include "town/market/MarketTexts.h"
#include "town/market/PopupExpansion.h"
#include "town/market/UIMarketExpansionListItem.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

using namespace market_texts;

constexpr int AlreadyOwnedText = 45;
constexpr int RankTooLowText = 46;
constexpr int DecosRaiseRankText = 47;
constexpr int ExpandedText = 48;
constexpr int OutOfOrderText = 58;

} // namespace

REGISTER_COMPONENT(UIMarketContentExpansion);

void UIMarketContentExpansion::RefreshBuildingList() {
    marketDataList = TableDataManager::Instance().GetBuildingBaseDataList(ItemType::Lands);
    ShowCards<UIMarketExpansionListItem>(OnClickMarketItem);
}

// The rank comes first, so a size that is both above the player's rank and out of order is
// answered with the hint to buy decorations.
void UIMarketContentExpansion::OnClickMarketItem(const UIMarketExpansionListItem& card) {
    if (card.IsLock)
        PopupNormal::Ask(
            Format("{0}\n{1}\n{2}", Market(RankTooLowText), Market(DecosRaiseRankText), Common(GoToMarketText)),
            UIMarket::GoToOnYes(MarketTab::Decos));
    else if (card.IsComplete)
        PopupNormal::Tell(Market(AlreadyOwnedText));
    else if (!card.IsPrevComplete)
        PopupNormal::Tell(Market(OutOfOrderText));
    else
        Offer(card.BuildingBaseData);
}

void UIMarketContentExpansion::Offer(const RowPtr<BuildingBaseData>& row) {
    // Checked before the popup opens, so the confirmation is shown only to a player who can pay.
    if (!CheckPrice(*row, row->BuyItemList.at(0).Idx))
        return;
    // The row is captured by value and Buy is static, so the answer depends neither on the card,
    // which may show another row by then, nor on this page.
    PopupData popup("", [row](PopupResult result, const std::any&) {
        if (result == PopupResult::Yes)
            Buy(row);
    });
    popup.PopupObject = row;
    PopupManager::Instance().Open<PopupExpansion>(std::move(popup));
}

void UIMarketContentExpansion::Buy(const RowPtr<BuildingBaseData>& row) {
    const auto bought = [row](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        // The message is opened after CloseAll, as otherwise it would be among the things to
        // close. The user data is updated before both.
        UIManager::Instance().CloseAll(true);
        // Width fills both numbers of the text, so a row of width 24 is announced with 24 and 24.
        PopupNormal::Tell(Market(ExpandedText, row->GetItemTypeName(), row->Width, row->Width));
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::upgrade);
    };
    NetManager::Instance().BuyLand(static_cast<int>(row->LandKind), row->Width, row->BuyItemList.at(0).Idx, bought);
}

} // namespace game
