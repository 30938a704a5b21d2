/*
 * Fills a row with one port's quotes, goods, points and craze mark, and passes a tap on to the
 * list's owner. OnCreate connects the button, while Init stores the port and the callback that the
 * button will use and redraws everything but the number, which SetNum writes.
 */
#include "voyage/trade/UIViewPriceListItem.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/PortTableData.h"
#include "voyage/CrazeTradeData.h"
#include "voyage/PortData.h"
#include "voyage/TradeManager.h"

namespace game {
namespace {
constexpr Color Dear = Color::FromBytes(146, 60, 41);
constexpr Color Cheap = Color::FromBytes(47, 107, 169);

// Above neutral the text takes the Dear colour and above or below it an arrow shows; a quote of
// 120 gives food at 120 with price_21 and groceries at 80 with price_20. The neutral case resets
// the colour and hides the arrow, because the row may have shown another port before.
void ShowQuote(Text& text, Image& arrow, float quote, float neutral) {
    text.SetText(Format("{0}%", quote));
    arrow.GetNode().SetActive(quote != neutral);
    if (quote == neutral) {
        text.Color = Color::Black();
        return;
    }
    const bool rising = quote > neutral;
    text.Color = rising ? Dear : Cheap;
    arrow.SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New, rising ? "price_21" : "price_20"));
    arrow.SetNativeSize();
}

} // namespace

REGISTER_COMPONENT(UIViewPriceListItem);

void UIViewPriceListItem::OnCreate() {
    // The handler reads onClick and PortData at the moment of the tap, so after another Init it
    // acts for the new port. The table row it passes may be empty, which the receiver has to
    // check.
    BtnItem->AddOnPointClick([this] {
        if (onClick && PortData)
            onClick(PortData->PortTableData);
    });
}

void UIViewPriceListItem::Init(std::shared_ptr<game::PortData> port, Action tap) {
    SetActive(true);
    PortData = std::move(port);
    onClick = std::move(tap);
    const auto& row = PortData->PortTableData;
    const auto& tables = TableDataManager::Instance();
    TxtName->SetText(TextData::GetItemTypeText(ItemType::Ports, PortData->Idx));
    if (row) {
        ImgPoint->SetSprite(row->GetPortSprite());
        if (const auto specialty = tables.GetItemTableData(ProductType::Special, row->SpecialtiesIdx))
            ImgSpecialty->SetSprite(specialty->GetIcon());
        if (const auto preferred = tables.GetItemTableData(row->PreferredProductIdx)) {
            ImgPreferred->SetSprite(preferred->GetIcon());
            TxtPreferredPrice->SetText(Format(TextData::CommaFormat, preferred->GetPreferredProductPrice()));
        }
    }
    // Dear food makes crafts cheap, and the other way round.
    const float quote = PortData->TradeQuotedPer;
    ShowQuote(*TxtFood, *ImgFoodArrow, quote, 100);
    ShowQuote(*TxtGrocery, *ImgGroceryArrow, 200 - quote, 100);
    TxtSpecialtyCnt->SetText(Format("{0}/{1}", PortData->Point - PortData->SpecialItemNum, PortData->Point));
    TxtSpecialtyCntMsg->SetText(
        Format("{0}/{1}", TextData::GetText(TextCategory::Market, 35), TextData::GetText(TextCategory::Market, 36)));
    TxtPoint->SetText(Format("{0}%", PortData->Point));
    const auto craze = TradeManager::Instance().GetCrazeTradeData(PortData->Idx);
    // The mark depends only on the port having craze data; the end time is not compared here.
    ObjCraze->SetActive(craze != nullptr);
    if (craze)
        ImgCrazeItem->SetSprite(craze->CrazeItemData.GetSprite());
}

void UIViewPriceListItem::SetNum(int number) {
    TxtNum->SetText(Format("{0}", number));
}

} // namespace game
