/*
 * Shows the market of the port named by "selectPortIdx" and, while one runs, its craze trade. Init
 * fills the fixed parts once and then calls CrazeTradeInit, which decides isCraze and sets up the
 * craze panel. LateUpdate redraws the countdown from that flag and calls CrazeTradeInit again when
 * the time has run out, which closes the panel. The trade button hands the port and the ship the
 * screen was opened with on to the trade menu.
 */
#include "voyage/trade/UIViewPrice.h"

#include "core/JsonKey.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/PortTableData.h"
#include "engine/canvas/Layout.h"
#include "engine/prefs/Preferences.h"
#include "ships/ShipManager.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/CrazeTradeData.h"
#include "voyage/PortData.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/UITradeMap.h"
#include "voyage/trade/UITradeMenu.h"
#include "voyage/trade/UIViewPriceAll.h"

namespace game {
namespace {
constexpr float BalanceSeconds = 1.5f;
constexpr float DegreesPerPercent = 0.1f;
} // namespace

REGISTER_COMPONENT(UIViewPrice);

void UIViewPrice::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    // Captures nothing of this screen, which is closed before the next one opens.
    BtnAllPrice->AddOnPointClick([] {
        UIManager::Instance().CloseUI();
        UIManager::Instance().OpenUI<UIViewPriceAll>(UIManager::Hash("path", UITradeMap::Folder));
    });
    BtnTrade->AddOnPointClick([this] { OnClickTrade(); });
    BtnTip->AddOnPointClick([this] { ShowTip(true); });
    BtnTipClose->AddOnPointClick([this] { ShowTip(false); });
    BtnNpc->AddOnPointClick([this] { OnClickNpcTalk(); });

    portIdx = hashtable.Get<int>("selectPortIdx");
    portData = TradeManager::Instance().GetPortData(portIdx);
    const auto& row = portData->PortTableData;
    TxtTitle->SetText(TextData::GetItemTypeText(ItemType::Ports, portIdx));
    if (row)
        ImgTitlePoint->SetSprite(row->GetPortSprite());
    Layout::Rebuild(*ObjTitle);

    const float quote = portData->TradeQuotedPer;
    TxtFood->SetText(Format("{0}%", quote));
    // The two quotes always add up to 200: food at 120% means groceries at 80%.
    TxtGrocery->SetText(Format("{0}%", 200 - quote));
    // A dearer market for food tips the balance towards it.
    const float angle = (quote - 100) * DegreesPerPercent;
    // A quote of 120 turns the bar by 2 degrees and each pan by -2, so the pans turn against the
    // bar; at 100 all three stay at 0.
    TransAni::Rotate(*ImgBalanceBar).set(true, Vec3(0, 0, angle), BalanceSeconds, TransType::easeOutElastic);
    TransAni::Rotate(*ImgFoodPan).set(true, Vec3(0, 0, -angle), BalanceSeconds, TransType::easeOutElastic);
    TransAni::Rotate(*ImgGroceryPan).set(true, Vec3(0, 0, -angle), BalanceSeconds, TransType::easeOutElastic);

    const auto& tables = TableDataManager::Instance();
    if (row) {
        if (const auto specialty = tables.GetItemTableData(ProductType::Special, row->SpecialtiesIdx))
            ImgSpecialty->SetSprite(specialty->GetIcon());
        if (const auto preferred = tables.GetItemTableData(row->PreferredProductIdx)) {
            ImgPreferred->SetSprite(preferred->GetIcon());
            TxtPreferredPrice->SetText(Format(TextData::CommaFormat, preferred->GetPreferredProductPrice()));
        }
        ImgCity->SetSprite(row->GetPortSprite());
        ImgCity->SetNativeSize();
    }
    // With 30 points and a SpecialItemNum of 12 this reads 18/30.
    TxtSpecialtyCnt->SetText(Format("{0}/{1}", portData->Point - portData->SpecialItemNum, portData->Point));
    TxtCityPoint->SetText(Format("{0}%", portData->Point));
    ShowTip(false);
    CrazeTradeInit();
    targetShipData = hashtable.Get<ShipDataPtr>("targetShipData");
}

void UIViewPrice::CrazeTradeInit() {
    const TradeManager& trade = TradeManager::Instance();
    const auto craze = trade.GetCrazeTradeData(portIdx);
    // Craze data alone is not enough: the shared end time must still lie ahead. The rest of the
    // panel is filled only then.
    isCraze = craze && trade.CrazeTradeEndTime > TimeManager::Now();
    ObjCraze->SetActive(isCraze);
    BtnNpc->GetNode().SetActive(false);
    if (!isCraze)
        return;
    Preferences& preferences = Preferences::Get();
    const std::string key = Util::GetSaveKey(JsonKey::CrazeTradeTimeKey);
    // The end time last seen is kept in the preferences, so the trader appears once for each new
    // end time; with nothing saved the comparison differs and he appears. ToString and Parse must
    // give the same time back, or he would return at every opening.
    const auto seen = preferences.HasKey(key) ? DateTime::Parse(preferences.GetString(key)) : std::nullopt;
    if (seen != trade.CrazeTradeEndTime) {
        preferences.SetString(key, trade.CrazeTradeEndTime.ToString());
        BtnNpc->GetNode().SetActive(true);
    }
    CrazeItem->Init(craze->CrazeItemData);
    TxtCrazeCnt->SetText(Format("{0} : {1}", TextData::GetText(TextCategory::Trade, 47),
                                Format(TextData::CommaFormat, craze->CrazeItemData.Cnt)));
    talkPosition = 0;
    TxtNpcTalk->SetText(Format(TextData::GetText(TextCategory::Trade, TalkFirst),
                               Text::Escape(UserDataManager::Instance().Nickname), craze->CrazeItemData.ItemName()));
    TxtCrazeEnd->SetActive(craze->CrazeItemData.Cnt <= 0);
    // Fills the countdown now, so that it does not show an old text until the next frame.
    LateUpdate();
}

void UIViewPrice::LateUpdate() {
    if (!isCraze)
        return;
    const DateTime end = TradeManager::Instance().CrazeTradeEndTime;
    const DateTime now = TimeManager::Now();
    // This cannot loop: with the end behind now, CrazeTradeInit clears isCraze and returns before
    // it reaches its own call of LateUpdate.
    if (end < now)
        return CrazeTradeInit();
    TxtCrazeTime->SetText(
        Format("{0} : {1}", TextData::GetText(TextCategory::Trade, 48), TimeManager::GetTimeText(end - now, false)));
}

void UIViewPrice::OnClickNpcTalk() {
    // CrazeTradeInit shows text 71 at position 0; the first tap moves on to 72, and the second
    // reaches TalkCount and hides the trader.
    if (++talkPosition >= TalkCount)
        return BtnNpc->GetNode().SetActive(false);
    TxtNpcTalk->SetText(TextData::GetText(TextCategory::Trade, TalkFirst + talkPosition));
}

void UIViewPrice::ShowTip(bool shown) {
    ObjTip->SetActive(shown);
}

void UIViewPrice::OnClickTrade() {
    // Without a waiting ship there is nothing to send, so the player is told and this screen stays
    // open.
    if (ShipManager::Instance().GetShipDataList(TimeKind::Wait).empty())
        return PopupNormal::Tell(TextData::GetText(TextCategory::Ship, 90));
    // Both are copied out before CloseUI, so that nothing of this screen is read after it has
    // closed.
    const int port = portIdx;
    const ShipDataPtr ship = targetShipData;
    UIManager::Instance().CloseUI();
    UIManager::Instance().OpenUI<UITradeMenu>(
        UIManager::Hash("path", UITradeMap::Folder, "selectPortIdx", port, "targetShipData", ship));
}

} // namespace game
