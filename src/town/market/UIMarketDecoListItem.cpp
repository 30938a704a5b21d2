/*
 * Draws a decoration's card: lock, icon, effect, price, count and remaining sale time. Cards are
 * reused for other rows, so each draw sets the visibility, texts and colours again rather than
 * relying on what was there. The page reads the outcome back through IsLock, IsMax and IsFree when
 * the card is tapped.
 */
#include "town/market/UIMarketDecoListItem.h"

#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/DecoTableData.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "town/market/MarketTexts.h"

namespace game {
namespace {

using namespace market_texts;

// Numbers such as 72, 73 and 76 recur with different meanings because Common and Market look them
// up in separate sets of texts. A constant must be passed to the function it belongs to.
constexpr int OpensAtLevelText = 72;
constexpr int StarsText = 73;
constexpr int NoLimitText = 76;
constexpr int StartsAllText = 51;
constexpr int BoostsStarsText = 72;
constexpr int HarvestsAllText = 73;
constexpr int FreeText = 101;
/// Small decorations would blur beyond this.
constexpr float LargestIconScale = 2;

} // namespace

REGISTER_COMPONENT(UIMarketDecoListItem);

// Only the two automatic kinds can be free. An end time of MinValue stands for a skill never
// started, so once one has an end time, decorations of that kind cost their price.
bool UIMarketDecoListItem::IsFree(const DecoTableData& row) {
    return (row.DecoKind == DecoKind::AutomaticProduction || row.DecoKind == DecoKind::AutomaticHarvesting) &&
           BuildingManager::Instance().GetSpecialDecoKindEndTime(row.DecoKind) == DateTime::MinValue();
}

void UIMarketDecoListItem::Draw() {
    const DecoTableData& row = *BuildingBaseData.As<DecoTableData>();
    // IsLock reads the state of the lock image, so this call also decides how a tap is answered.
    ShowLock(!row.Constructionable());
    TxtLock->SetText(Common(OpensAtLevelText, row.UnlockLevel));
    ShowFittedIcon(*ImgDeco);
    // Must follow the fitting, which sets the scale. An icon 50 wide would need a scale of 4 to
    // fill 200 and is held at 2, so it is shown 100 wide.
    if (ImgDeco->GetNode().LocalScale().x > LargestIconScale)
        ImgDeco->GetNode().SetLocalScale(LargestIconScale);
    DrawEffect(row);
    DrawPrice(row);
    DrawCount(row);
    DrawSaleWindow(row);
    if (StoryManager::instance().isPlay())
        GetNode().Name = Format("deco_item_{0}", row.Idx);
}

void UIMarketDecoListItem::DrawEffect(const DecoTableData& row) {
    const bool yieldsStars = row.DecoKind == DecoKind::DevPointProduction;
    // A path's yield brings its own caption.
    TxtGoods->SetActive(row.DecoKind != DecoKind::DevPointProductionUp);
    starIcon_->SetActive(yieldsStars);
    ObjProductionTime->SetActive(yieldsStars);
    // Both texts start as the "none" text, so a kind that sets just one of them, or neither,
    // leaves nothing from the card's previous row.
    std::string yield = Common(NoneText);
    std::string effect = Common(NoneText);
    switch (row.DecoKind) {
    case DecoKind::DevPointProduction:
        yield = Format("x{0}", ToInt(row.DecoValue));
        TxtProductionTime->SetText(TimeManager::GetTimeText(row.ProductTime));
        break;
    case DecoKind::DevPointProductionUp:
        yield = Format("{0} : {1}", Common(StarsText), Common(NoneText));
        // The value is written with one decimal, so 2 appears as 2.0.
        effect = Market(BoostsStarsText, Format("{0:0.0}", row.DecoValue));
        break;
    case DecoKind::AutomaticProduction:
        effect = Market(StartsAllText);
        break;
    case DecoKind::AutomaticHarvesting:
        effect = Market(HarvestsAllText);
        break;
    case DecoKind::None:
        break;
    }
    TxtProductionCnt->SetText(yield);
    TxtMsg->SetText(effect);
}

void UIMarketDecoListItem::DrawPrice(const DecoTableData& row) {
    const ItemData& price = row.BuyItemList.at(0);
    const bool isFree = IsFree(row);
    ImgPrice->GetNode().SetActive(!isFree);
    ImgPrice->SetSprite(price.GetSprite());
    TxtPrice->SetText(isFree ? Market(FreeText) : Format(TextData::CommaFormat, price.Cnt));
}

void UIMarketDecoListItem::DrawCount(const DecoTableData& row) {
    // A BuildCnt of zero or less means that there is no limit, and IsMax must then be cleared for
    // a reused card.
    if (row.BuildCnt > 0) {
        IsMax = ShowCount(*TxtBuildingCnt, row.BuildCnt);
    } else {
        IsMax = false;
        TxtBuildingCnt->SetText(Common(NoLimitText));
        // ShowCount may have left this text red for an earlier row.
        TxtBuildingCnt->Color = Color::Black();
    }
}

void UIMarketDecoListItem::DrawSaleWindow(const DecoTableData& row) {
    // A row without a sale window gives null here; the text's parent is then hidden, so that no
    // caption stays behind without a time.
    const auto window = TableDataManager::Instance().get_BuildBuyTime(row.ItemType, row.Idx);
    BuyTimeLeftTxt->GetNode().Parent()->SetActive(window != nullptr);
    if (window)
        BuyTimeLeftTxt->SetText(TimeManager::GetTimeText(window->BuyETm - TimeManager::Now(), true));
}

} // namespace game
