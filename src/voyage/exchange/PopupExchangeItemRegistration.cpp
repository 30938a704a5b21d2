/*
 * Lets the player choose a count and a price step for one product and hands the choice back to the
 * opener. Open works out how many units may be listed and wires the buttons; the count buttons and
 * price toggles then change curCnt and selectPricePerIndex and redraw the texts that depend on
 * them. OnClickYes checks both values and sends them, without talking to the server itself.
 */
#include "voyage/exchange/PopupExchangeItemRegistration.h"

#include "core/Sound_Script.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ExchangeTableData.h"
#include "data/rows/ItemTableData.h"
#include "town/BuildingManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/ExchangeItemData.h"

namespace game {
namespace {

std::string Storage(int idx) {
    return TextData::GetText(TextCategory::Storage, idx);
}

constexpr int FullText = 38, NoCountText = 19, NoPriceText = 20;

} // namespace

REGISTER_COMPONENT(PopupExchangeItemRegistration);

void PopupExchangeItemRegistration::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    BtnYes->AddOnPointClick([this] { OnClickYes(); });

    // The opener must attach exactly an ItemData, since std::any_cast throws on any other type.
    selectItemData = std::any_cast<ItemData>(PopupData.PopupObject);
    itemTableData = TableDataManager::Instance().GetItemTableData(selectItemData.ProductType(), selectItemData.Idx);

    std::int64_t listed = 0;
    for (const auto& listing : UserDataManager::Instance().GetExchangeItems())
        listed += listing->Cnt;
    const auto exchange =
        TableDataManager::Instance().GetExchangeTableData(BuildingManager::Instance().UserExchangeLevel);
    // With a level that holds 100, 30 units listed and 50 in stock, the room is 70 and the stock
    // of 50 sets the limit. With 120 listed the room is -20.
    const std::int64_t room = (exchange ? exchange->ExchangeValue : 0) - listed;
    // More listed than the level holds leaves no room at all, rather than a negative one.
    maxCnt = static_cast<int>(std::clamp<std::int64_t>(std::min(room, selectItemData.Cnt), 0, INT32_MAX));
    curCnt = maxCnt > 0 ? 1 : 0;

    TxtSubTitle->SetText(TextData::GetItemTypeText(ItemType::Etc_Builds, static_cast<int>(EtcBuildingType::Storage)));
    TxtRegister->SetText(Storage(16));
    ImgItem->SetSprite(selectItemData.GetSprite());
    TxtItem->SetText(selectItemData.ItemName());
    TxtSalesCntMsg->SetText(
        Format(TextData::Formats[17], Storage(13), Format(TextData::Formats[6], Storage(14), maxCnt)));

    BtnSalesCnt1->AddOnPointClick([this] { AddSalesCnt(1); });
    BtnSalesCnt10->AddOnPointClick([this] { AddSalesCnt(10); });
    BtnSalesCnt20->AddOnPointClick([this] { AddSalesCnt(20); });

    for (int i = 0; i < ToggleSalesPricePers.Count(); ++i) {
        Toggle& toggle = *ToggleSalesPricePers[i];
        toggle.SetGroup(&*ToggleGroupSalesPricePer);
        // The toggles are cleared silently so that the handler, added next, hears of no change
        // before the default is chosen.
        toggle.SetIsOnWithoutNotify(false);
        toggle.OnValueChanged.Add(this, [this, i](bool isOn) { OnValueChangedPricePer(isOn, i); });
        TxtSalesPricePers[i]->SetText(Format("x{0}", pricePers.at(i) / 100));
    }
    // The default, 100 percent, is set through the notifying call because the handler is what
    // moves selectPricePerIndex off -1.
    ToggleSalesPricePers[1]->SetIsOn(true);
    RefreshSalesCnt();
}

void PopupExchangeItemRegistration::AddSalesCnt(int add) {
    // The sum is taken in 64 bits and cut to the limit: 95 plus 10 with a limit of 100 gives 100.
    // With a limit of 0 the count stays 0.
    curCnt = static_cast<int>(std::min<std::int64_t>(maxCnt, std::int64_t{curCnt} + add));
    RefreshSalesCnt();
}

void PopupExchangeItemRegistration::RefreshSalesCnt() {
    TxtSalesCnt->SetText(Format(TextData::CommaFormat, curCnt));
    // This is what remains of the listable amount, which can be less than what remains of the
    // stock.
    TxtCnt->SetText(Format(TextData::CommaFormat, maxCnt - curCnt));
    RefreshPrice();
}

void PopupExchangeItemRegistration::RefreshPrice() {
    if (selectPricePerIndex < 0 || !itemTableData)
        return TxtPrice->SetText("");
    const auto goldPrice = static_cast<float>(itemTableData->BuyItem.Cnt);
    // The price is for the table's buying price alone and does not grow with the count: 200
    // percent of 1500 shows 3000.
    TxtPrice->SetText(Format("{0}", pricePers.at(selectPricePerIndex) / 100 * goldPrice));
}

void PopupExchangeItemRegistration::OnValueChangedPricePer(bool isOn, int index) {
    Sound_Script::PlayBeside(*ToggleSalesPricePers[index]);
    // The toggle being switched off reports too; taking its index would undo the new choice.
    if (!isOn || index == selectPricePerIndex)
        return;
    selectPricePerIndex = index;
    RefreshPrice();
}

void PopupExchangeItemRegistration::OnClickYes() {
    // A limit of 0 also makes the count 0, so this test has to come first for the player to read
    // that the exchange is full.
    if (maxCnt == 0)
        return PopupNormal::Tell(Storage(FullText));
    if (curCnt == 0)
        return PopupNormal::Tell(Storage(NoCountText));
    if (selectPricePerIndex < 0)
        return PopupNormal::Tell(Storage(NoPriceText));
    SendPopupResult(PopupResult::Yes, Choice{selectItemData.Idx, curCnt, pricePers.at(selectPricePerIndex)});
}

} // namespace game
