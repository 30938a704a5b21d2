/*
 * Runs the screen that sends a waiting ship to one port: the player pages through the ships, reads
 * what the voyage would bring, and sails with or without a repair. Init takes the port and an
 * optional ship from the opening arguments, and Open fills the panel. RefreshSailingInfo then
 * works out ship, cargo and load count from the selected position, and the sailing buttons act on
 * what it last stored. Sailing goes through OnClickSailing, which either sends the trade at once
 * or lets Repair ask first. Server replies are written to the user data before the screen is
 * touched, because it may have closed meanwhile.
 */
#include "voyage/trade/UITradeMenu.h"

#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/PortTableData.h"
#include "data/rows/ShipTableData.h"
#include "net/NetManager.h"
#include "ships/ShipManager.h"
#include "ships/screens/UIShip.h"
#include "town/storage/UIStorageListItem.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/PortData.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/UIWarehouse.h"

namespace game {
namespace {
constexpr float ShipPictureSize = 200;
/// What warns in the ship's facts: a light coral, since they stand on navy, where red reads dimly.
constexpr std::string_view Warning = "FF8C78";
} // namespace

REGISTER_COMPONENT(UITradeMenu);

void UITradeMenu::Init() {
    UIBase::Init();
    selectPosition = 0;
    // Paging covers just this list of ships in the Wait state; selectPosition is an index into it.
    shipDataList = ShipManager::Instance().GetShipDataList(TimeKind::Wait);
    portIdx = hashtable.Get<int>("selectPortIdx");
    portData = TradeManager::Instance().GetPortData(portIdx);
    portTableData = TableDataManager::Instance().GetPortTableData(portIdx);
    if (const auto target = hashtable.Get<ShipDataPtr>("targetShipData")) {
        shipData = target;
        // Matched by Idx rather than by pointer, so the given ship is found even if the list holds
        // another object for it.
        const auto found = std::ranges::find(shipDataList, target->Idx, &ShipData::Idx);
        if (found != shipDataList.end())
            selectPosition = static_cast<int>(found - shipDataList.begin());
    } else if (!shipDataList.empty()) {
        shipData = shipDataList.front();
    }
    RefreshArrows();

    TxtPortName->SetText(TextData::GetItemTypeText(ItemType::Ports, portIdx));
    TxtPortPoint->SetText(Format("{0}:{1}%", TextData::GetText(TextCategory::Ship, 59), portData->Point));
    if (portTableData)
        ImgPort->SetSprite(portTableData->GetPortSprite());
    static constexpr int Titles[] = {50, 9, 10, 13, 51, 52};
    for (int i = 0; i < std::ssize(Titles) && i < TxtInfoTitleList.Count(); ++i)
        TxtInfoTitleList[i]->SetText(TextData::GetText(TextCategory::Ship, Titles[i]));

    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnSail->AddOnPointClick([this] { OnClickSailing(0); });
    BtnSafeSail->AddOnPointClick([this] { OnClickSailing(1); });
    // shipData is read at the click, so the warehouse opens for the ship then on show, not the one
    // chosen in Init.
    BtnChangeItem->AddOnPointClick([this] {
        UIManager::Instance().OpenUI<UIWarehouse>(UIManager::Hash("path", UIShip::Folder, "targetShipData", shipData));
    });
    BtnPrev->AddOnPointClick([this] { OnClickArrow(-1); });
    BtnNext->AddOnPointClick([this] { OnClickArrow(+1); });
    // Safe sailing is offered just where the port's row has a battle chance above zero.
    const bool pirates = portTableData && portTableData->BattlePer > 0;
    BtnSafeSail->GetNode().SetActive(pirates);
    TxtSafeSailPrice->SetText(Format("{0}", portTableData ? portTableData->OpenDevLevel : 0));
}

void UITradeMenu::Open() {
    UIBase::Open();
    RefreshSailingInfo();
}

// Hides the arrow that would lead past either end; with one ship or none, both are hidden.
void UITradeMenu::RefreshArrows() {
    const int count = static_cast<int>(shipDataList.size());
    BtnPrev->GetNode().SetActive(count > 1 && selectPosition > 0);
    BtnNext->GetNode().SetActive(count > 1 && selectPosition != count - 1);
}

void UITradeMenu::OnClickArrow(int direction) {
    const int count = static_cast<int>(shipDataList.size());
    if (count == 0)
        return;
    // Stepping past an end wraps round: with three ships, position 2 plus one gives 3 and becomes
    // 0.
    selectPosition += direction;
    if (selectPosition < 0)
        selectPosition = count - 1;
    else if (selectPosition >= count)
        selectPosition = 0;
    RefreshArrows();
    RefreshSailingInfo();
}

// Refetches the ship and rebuilds the whole panel, so it must run after each change of selection
// or of ship data. It also sets itemCnt, which OnClickSailing tests.
void UITradeMenu::RefreshSailingInfo() {
    if (shipDataList.empty() || !portTableData)
        return;
    auto& fleet = ShipManager::Instance();
    const TradeManager& trade = TradeManager::Instance();
    // The clamp keeps the position valid when the list has become shorter. It needs the empty
    // check above, since size() - 1 would wrap round on an empty list.
    shipData =
        fleet.GetShipData(shipDataList.at(std::clamp<std::size_t>(selectPosition, 0, shipDataList.size() - 1))->Idx);
    if (!shipData)
        return;
    const ShipData& ship = *shipData;
    itemList = fleet.GetShipItemList(ship.Idx, portIdx);
    itemCnt = 0;
    for (const ItemDataPtr& item : itemList)
        itemCnt += static_cast<int>(item->Cnt);

    const int fullDurability = ship.ShipTableData ? ship.ShipTableData->Durability : 0;
    if (ship.ShipTableData) {
        ImgShip->SetSprite(ship.ShipTableData->GetShipSprite());
        ImgShip->SetNativeSize();
        Util::ResizeImage(*ImgShip, ShipPictureSize, ShipPictureSize, false);
    }
    TxtInfoList[0]->SetText(ship.GetPrefixShipName(true, true));
    TxtInfoList[1]->SetText(Format("{0}/{1}", itemCnt, ship.MaxLoad));
    std::string speed = Format("{0}", ship.SpeedFloat());
    // A missing ship row leaves the full durability at 0, and the test avoids dividing by it.
    const float share =
        fullDurability > 0 ? static_cast<float>(ship.Durability) / static_cast<float>(fullDurability) : 0;
    // A tenth of a percent is as fine as a player reads it.
    std::string durability = Format("{0} / {1} ({2:0.#}%)", ship.Durability, fullDurability, share * 100);
    SliderDurability->SetValue(share);
    // Warns at half durability or less: of 100, 50 is coloured and 51 is not. Speed is coloured by
    // the same test.
    if (fullDurability >= 2 * ship.Durability) {
        speed = TextData::GetColorText(Warning, speed);
        durability = TextData::GetColorText(Warning, durability);
    }
    TxtInfoList[2]->SetText(speed);
    TxtInfoList[3]->SetText(durability);

    const float quote = portData->TradeQuotedPer;
    // Below this development level the port shows a fixed text in place of its quote. Above it the
    // two percentages mirror each other around 100: a quote of 120 gives 120% and 80%.
    if (portTableData->OpenDevLevel <
        TableDataManager::Instance().GetConstValue(ConstValueKind::TradeQuotedPortDevLevel))
        TxtInfoList[4]->SetText(Format("{0}", TextData::GetText(TextCategory::Trade, 4)));
    else
        TxtInfoList[4]->SetText(Format("{0}({1}%)", TextData::GetText(TextCategory::Common, 43), quote) + ", " +
                                Format("{0}({1}%)", TextData::GetText(TextCategory::Common, 44), 200 - quote));

    // The quote counts towards the proceeds even when the panel does not show it.
    const std::int64_t proceeds = trade.GetTradeProceed(itemList, portIdx, quote);
    std::int64_t cost = 0;
    for (const ItemDataPtr& item : itemList) {
        if (const auto row = TableDataManager::Instance().GetItemTableData(item->ProductType(), item->Idx))
            cost += row->BuyItem.Cnt * item->Cnt;
    }
    // Breaking even is not a gain: proceeds of 1000 against a cost of 1000 take the warning
    // colour.
    const bool gains = cost < proceeds;
    if (!gains && proceeds == 0) {
        TxtInfoList[5]->SetText("0");
    } else {
        const std::string margin = Format(TextData::GetText(TextCategory::Ship, gains ? 53 : 54),
                                          Format(TextData::CommaFormat, proceeds - cost));
        // The margin is signed, so a plus is added for gains alone. Proceeds of 1000 on a cost of
        // 800 start as 1,000(+ and wrap a margin of 200.
        const std::string takings = Format(gains ? "{0:#,##0}(+{1})" : "{0:#,##0}({1})", proceeds, margin);
        TxtInfoList[5]->SetText(gains ? takings : TextData::GetColorText(Warning, takings));
    }
    TxtInfoList[6]->SetText(TimeManager::GetTimeText(trade.GetTradeTimeSpan(portIdx, ship.GetSpeed()), false));

    TxtEmpty->SetActive(itemList.empty());
    // Cells look their item up by index in the member itemList, so that list and the scroll's
    // count must change together.
    ScrollItem->Show<UIStorageListItem>(std::ssize(itemList), [this](UIStorageListItem& cell, int index) {
        const ItemDataPtr& part = itemList.at(index);
        cell.Init(*part, {});
        cell.SetPrice(TradeManager::Instance().GetTradeGold(*part, portIdx, portData->TradeQuotedPer));
    });
}

// The checks run in order: no ship does nothing, an empty hold gives a notice, a needed repair
// asks first, and the rest sails. safeSail is 0 or 1 and is passed on unchanged to the server
// call.
void UITradeMenu::OnClickSailing(int safeSail) {
    if (!shipData)
        return;
    if (itemCnt == 0)
        return PopupNormal::Tell(TextData::GetText(TextCategory::Trade, 5));
    if (shipData->CheckNeedRepair())
        return Repair(safeSail);
    SendTrade(*shipData, safeSail, true);
}

void UITradeMenu::Repair(int safeSail) {
    // Keeps hold of the ship the question is about, since shipData moves on when the player pages
    // or the panel refreshes.
    const ShipDataPtr ship = shipData;
    game::PopupData data(
        PopupType::Two, "", WhileAlive([this, ship, safeSail](PopupResult result, const std::any& goods) {
            if (result == PopupResult::Yes) {
                // Yes repairs without sailing; the player has to press a sail button again
                // afterwards.
                NetManager::Instance().ShipRepair(ship->Idx, Attached<int>(goods), KeepAlive([this](const Json& reply) {
                                                      UserDataManager::Instance().RecvServerData(reply);
                                                      if (!IsAlive())
                                                          return;
                                                      // The reply may have changed which ships are
                                                      // waiting, so the list is read again before the
                                                      // panel uses it.
                                                      shipDataList =
                                                          ShipManager::Instance().GetShipDataList(TimeKind::Wait);
                                                      RefreshSailingInfo();
                                                  }));
                return;
            }
            // Any answer but Yes means sailing unrepaired, which is refused at zero durability.
            if (ship->Durability == 0)
                return PopupNormal::Tell(TextData::GetText(TextCategory::Trade, 60));
            // The screen may show another ship by now, or none: the answer was about this one, if it is still ours.
            if (ShipManager::Instance().GetShipData(ship->Idx))
                SendTrade(*ship, safeSail, false);
        }));
    data.PopupObject = ship;
    data.SetBtnNoText(TextData::GetText(TextCategory::Trade, 21));
    ShipManager::Instance().ShipRepair(ship, std::move(data));
}

// The reference is needed only to read Idx for the request; the reply handler does not capture it.
void UITradeMenu::SendTrade(const ShipData& ship, int safeSail, bool withSound) {
    NetManager::Instance().ShipTrade(ship.Idx, portIdx, safeSail, KeepAlive([this, withSound](const Json& reply) {
                                         if (withSound)
                                             SoundManager::Instance().Play(SoundKind::Sfx, SoundName::trade);
                                         UserDataManager::Instance().RecvServerData(reply);
                                         // CloseUI is not told which screen to close, so it is
                                         // called only while this one is still alive.
                                         if (IsAlive())
                                             UIManager::Instance().CloseUI();
                                     }));
}

} // namespace game
