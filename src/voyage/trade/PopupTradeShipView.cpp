/*
 * Shows one voyage in progress and keeps its slider, time, ports and price current until the ship
 * arrives. Open settles which ship is shown and its place among the ships in progress; paging
 * changes both and runs RefreshInfo, which works out the figures that LateUpdate then reads.
 * LateUpdate rewrites ports and price only when the voyage crosses a threshold, and stops itself
 * through isUpdate on completion. Completing at once and showing the route both close the popup
 * and hand the ship to the trade map.
 */
#include "voyage/trade/PopupTradeShipView.h"

#include "core/TextData.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/UserDataManager.h"
#include "data/rows/ImmediateCompleteTableData.h"
#include "data/rows/ShipTableData.h"
#include "engine/scene/Routine.h"
#include "net/NetManager.h"
#include "ships/ShipManager.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/UITradeMap.h"

namespace game {
namespace {
constexpr Color HomeColour{1, 1, 172.f / 255, 1};
constexpr float ArrowLarge = 1.3f;
constexpr float ArrowSmall = 0.9f;
} // namespace

REGISTER_COMPONENT(PopupTradeShipView);

void PopupTradeShipView::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { SendPopupResult(PopupResult::No, {}); });
    BtnPrev->AddOnPointClick([this] { OnClickArrow(-1); });
    BtnNext->AddOnPointClick([this] { OnClickArrow(+1); });
    BtnImmediateComplete->AddOnPointClick([this] { OnClickImmediateComplete(); });
    BtnViewRoot->AddOnPointClick([this] { OnClickViewRoot(); });

    targetShipData = Attached<ShipDataPtr>(PopupData.PopupObject);
    shipDataList = ShipManager::Instance().GetShipDataList(TimeKind::InProgress);
    // The lookup goes by Idx, so the pointer handed in need not be the one in the list. A ship
    // that is not found leaves selectIndex at 0 but is still the one shown.
    const auto found =
        targetShipData ? std::ranges::find(shipDataList, targetShipData->Idx, &ShipData::Idx) : shipDataList.end();
    selectIndex = found == shipDataList.end() ? 0 : static_cast<int>(found - shipDataList.begin());
    if (!targetShipData && !shipDataList.empty())
        targetShipData = shipDataList.front();
    StartRoutine(StartArrowAni(ArrowSeconds));
    RefreshArrowActive();
    if (targetShipData)
        RefreshInfo();
}

void PopupTradeShipView::RefreshArrowActive() {
    const int count = static_cast<int>(shipDataList.size());
    BtnPrev->GetNode().SetActive(count > 1 && selectIndex > 0);
    BtnNext->GetNode().SetActive(count > 1 && selectIndex < count - 1);
}

void PopupTradeShipView::OnClickArrow(int direction) {
    const int count = static_cast<int>(shipDataList.size());
    if (count == 0)
        return;
    // Past either end the index wraps, which keeps it valid for at() in SetSelectShipIndex: with
    // three ships, 2 + 1 gives 0 and 0 - 1 gives 2.
    int index = selectIndex + direction;
    if (index < 0)
        index = count - 1;
    else if (index >= count)
        index = 0;
    SetSelectShipIndex(index);
}

void PopupTradeShipView::SetSelectShipIndex(int index) {
    selectIndex = index;
    RefreshArrowActive();
    targetShipData = shipDataList.at(index);
    RefreshInfo();
}

void PopupTradeShipView::RefreshInfo() {
    const ShipData& ship = *targetShipData;
    if (ship.ShipTableData) {
        ImgShip->SetSprite(ship.ShipTableData->GetShipSprite());
        ImgShip->SetNativeSize();
    }
    TxtShipName->SetText(ship.GetPrefixShipName(true, true));
    const auto cargo = ShipManager::Instance().GetShipItemList(ship.Idx, ship.TradePortIdx);
    TxtExpectedEarnings->SetText(Format(
        TextData::CommaFormat, TradeManager::Instance().GetTradeProceed(cargo, ship.TradePortIdx, ship.QuotedPer)));
    // LateUpdate, called at the end, returns at once without isUpdate and measures against
    // totalSec and returnSec, so all of these are set first.
    isUpdate = true;
    totalSec = (ship.KindEndTime - ship.KindStartTime).TotalSeconds();
    returnSec = totalSec * 0.5;
    tradeState = LegOf(ship, TimeManager::Now());
    RefreshDestination();
    RefreshImmediateCompletePrice();
    LateUpdate();
}

void PopupTradeShipView::RefreshDestination() {
    const std::string home = TextData::GetItemTypeText(ItemType::Ports, 1);
    const std::string port = TextData::GetItemTypeText(ItemType::Ports, targetShipData->TradePortIdx);
    const bool out = tradeState == TradeState::Sailing;
    TxtStartPort->SetText(out ? home : port);
    TxtTargetPort->SetText(out ? port : home);
    TxtStartPort->Color = out ? HomeColour : Color::White();
    TxtTargetPort->Color = out ? Color::White() : HomeColour;
}

// Keeps the row whose item pays for the completion, and the next row, whose CompleteTime tells
// LateUpdate when to ask for a new quote.
void PopupTradeShipView::RefreshImmediateCompletePrice() {
    const ImmediateCompleteQuote quote = targetShipData->GetImmediateCompleteQuote();
    targetImmediateCompleteTableData = quote.Row;
    nextImmediateCompleteTableData = quote.NextRow;
    immediateCompletePrice = quote.Price;
    TxtImmediateCompletePrice->SetText(Format(TextData::CommaFormat, immediateCompletePrice));
}

void PopupTradeShipView::LateUpdate() {
    if (!targetShipData || !isUpdate)
        return;
    const ShipData& ship = *targetShipData;
    const DateTime now = TimeManager::Now();
    const double elapsed = (now - ship.KindStartTime).TotalSeconds();
    TimeSpan remaining = ship.KindEndTime - now;
    if (ship.TimeKind == TimeKind::InProgress) {
        // A voyage without length has arrived.
        SliderTradeTime->SetValue(totalSec > 0 ? static_cast<float>(elapsed / totalSec) : 1.f);
        // While CheckBattle holds, the time left stops following the clock and stands at the share
        // of the voyage after BattleTimePer: 3600 seconds with 40 leave 2160.
        if (ship.CheckBattle())
            remaining = TimeSpan::FromSeconds(totalSec * (100 - ship.BattleTimePer) / 100);
        TxtTradeTime->SetText(
            Format(TextData::GetText(TextCategory::Time, 9), TimeManager::GetTimeText(remaining, false)));
    }
    // The state turns over once, so the ports are rewritten at the halfway point and not on each
    // update.
    if (tradeState == TradeState::Sailing && elapsed > returnSec) {
        tradeState = TradeState::ReturnVoyage;
        RefreshDestination();
    }
    // With a next row at 30, a new quote is fetched once less than 30 minutes remain; it replaces
    // the next row too, which sets the following threshold.
    if (nextImmediateCompleteTableData && nextImmediateCompleteTableData->CompleteTime > remaining.TotalMinutes())
        RefreshImmediateCompletePrice();
    if (ship.TimeKindComplete()) {
        isUpdate = false;
        TxtTradeTime->SetText(TextData::GetText(TextCategory::Common, 48));
    }
}

Routine PopupTradeShipView::StartArrowAni(float aniTime) {
    // One arrow after another swells and shrinks, round and round, for as long as the popup stands.
    if (ImgArrowList.Count() == 0)
        co_return;
    // The empty list has to be ruled out above: without an arrow this loop would never reach
    // co_await and would spin without yielding.
    for (;;) {
        for (const auto& arrow : ImgArrowList) {
            co_await WaitSeconds(aniTime);
            Node& node = arrow->GetNode();
            // Shrinking starts when swelling ends, just as the next arrow begins. At 0.35 seconds
            // the first arrow swells from 0.35 to 0.7 and shrinks until 1.05, while the second
            // swells.
            TransAni::Scale(node).set(true, Vec3(ArrowLarge), aniTime, WhileAlive([&node, aniTime](Trans&) {
                                          TransAni::Scale(node).set(true, Vec3(ArrowSmall), aniTime);
                                      }));
        }
    }
}

void PopupTradeShipView::OnClickImmediateComplete() {
    if (!targetImmediateCompleteTableData)
        return;
    const ItemData& price = targetImmediateCompleteTableData->BuyItem;
    if (!UserDataManager::Instance().CheckUserGoods(price.Goods(), price.Cnt, true))
        return;
    // The callback holds its own ship, since the popup may have paged on or closed before the
    // reply comes.
    const ShipDataPtr ship = targetShipData;
    NetManager::Instance().SetCmpItem(static_cast<int>(ItemType::Ships), ship->Idx,
                                      KeepAlive([this, ship](const Json& reply) {
                                          if (IsAlive())
                                              Close();
                                          // The reply is applied whether or not the popup still
                                          // stands, and before TradeCompleteDel, which redraws the
                                          // map's ships.
                                          UserDataManager::Instance().RecvServerData(reply);
                                          if (UITradeMap* map = UITradeMap::Instance())
                                              map->TradeCompleteDel(ship);
                                      }));
}

void PopupTradeShipView::OnClickViewRoot() {
    // Close may end this popup, so the ship is copied first and nothing after it touches a member.
    const ShipDataPtr ship = targetShipData;
    Close();
    UIBase* top = UIManager::Instance().GetUIBaseNow();
    if (!top || top->Name != "UITradeMap")
        UIManager::Instance().OpenUI<UITradeMap>(UIManager::Hash("path", UITradeMap::Folder));
    if (UITradeMap* map = UITradeMap::Instance(); map && ship)
        map->RefreshTradeRoot(ship);
}

} // namespace game
