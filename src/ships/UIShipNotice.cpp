/*
 * Shows the notice over a ship whose voyage is over and lets the player collect what it won.
 * SetNotice binds a ship and SetTimeKind resets the state; LateUpdate then follows the ship on
 * screen and checks it about once a second until the rewards can be shown. A tap goes either to
 * the ship's own action or to a reward ship, which is taken or sold, and the reply leads back to
 * SetNotice.
 */
#include "ships/UIShipNotice.h"

#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "ships/popups/PopupCreateShipComplete.h"
#include "town/WorldUIManager.h"
#include "ui/PopupManager.h"
#include "voyage/BattleManager.h"

namespace game {

REGISTER_COMPONENT(UIShipNotice);

void UIShipNotice::OnCreate() {
    for (int i = 0; i < BtnNoticeList.Count(); ++i) {
        CustomButton& button = *BtnNoticeList[i];
        button.AddOnPointClick([this, &button, i] { OnClickNotice(button, i); });
    }
    ObjRewardInfo->SetActive(false);
}

void UIShipNotice::SetNotice(Ship* ship) {
    TargetShip = ship;
    if (!ship || !ship->ShipData) {
        ObjRewardInfo->SetActive(false);
        isUpdate = false;
        isUpateaState = false;
        return;
    }
    SetTimeKind(ship->ShipData->TimeKind, ship->ShipData->KindEndTime);
}

// `isUpdate` keeps LateUpdate running, while `isUpateaState` keeps the check for the voyage's end
// running. Both are on only for InProgress; with another kind LateUpdate stops looking at the
// ship, so a later voyage needs SetNotice again. A zero `updateValue` lets the first check come
// without a wait.
void UIShipNotice::SetTimeKind(TimeKind kind, DateTime endTime) {
    uiTimeKind = kind;
    uiKindEndTime = endTime;
    updateValue = 0;
    ObjRewardInfo->SetActive(false);
    isUpdate = kind == TimeKind::InProgress;
    isUpateaState = isUpdate;
}

void UIShipNotice::UpdateState() {
    const ShipData& ship = *TargetShip->ShipData;
    // A voyage whose battle is still due does not count as finished, even if its time has run out.
    if (!ship.CheckBattle() && ship.TimeKindComplete())
        SetTimeKindComplete();
}

void UIShipNotice::SetTimeKindComplete() {
    if (uiTimeKind != TimeKind::InProgress) {
        ObjRewardInfo->SetActive(false);
        isUpdate = false;
        isUpateaState = false;
        return;
    }
    ObjRewardInfo->SetActive(true);
    // Ends the polling but leaves `isUpdate` on, so the notice still follows the ship.
    isUpateaState = false;
    for (const auto& button : BtnNoticeList)
        button->GetNode().SetActive(false);
    BtnNoticeList[0]->GetNode().SetActive(true);
    const auto rewards = BattleManager::Instance().GetBattleRewardList(TargetShip->ShipData->Idx);
    // Button 0 is the ship's own, so reward i belongs to button i + 1. If the second of two
    // rewards is a ship and the first is not, buttons 0 and 2 show. Rewards beyond the last button
    // are left out.
    for (int i = 0; i < std::ssize(rewards) && i + 1 < BtnNoticeList.Count(); ++i)
        BtnNoticeList[i + 1]->GetNode().SetActive(rewards[i].ItemType == ItemType::Ships);
}

void UIShipNotice::LateUpdate() {
    Ship* ship = TargetShip;
    if (!ship || !isUpdate || !ship->ShipData)
        return;
    if (GetNode().ActiveInHierarchy()) {
        Vec3 position = WorldUIManager::Instance().GetWorldToUIScreenPos(ship->NotiPos);
        position.z = 0;
        GetNode().SetPosition(position);
    }
    const ShipData& record = *ship->ShipData;
    // A new record with another kind or end time starts the notice over, which also hides rewards
    // already on show.
    if (record.TimeKind != uiTimeKind || record.KindEndTime != uiKindEndTime)
        SetTimeKind(record.TimeKind, record.KindEndTime);
    if (!isUpateaState)
        return;
    updateValue -= Time::Delta;
    if (updateValue < 0) {
        UpdateState();
        updateValue = 1;
    }
}

void UIShipNotice::OnClickNotice(CustomButton& button) {
    (void)button;
    if (Ship* ship = TargetShip)
        ship->OnClickShipAction();
}

void UIShipNotice::OnClickNotice(CustomButton& button, int index) {
    Ship* ship = TargetShip;
    if (!ship)
        return;
    if (index == 0)
        return OnClickNotice(button);
    // The list is fetched at the tap, and an index beyond its end is ignored; button 2 stands for
    // rewards[1].
    const auto rewards = BattleManager::Instance().GetBattleRewardList(ship->ShipData->Idx);
    if (index > std::ssize(rewards))
        return;
    // Taking the ship needs a free dock. Without one the player is asked whether to sell it
    // instead.
    if (ShipManager::Instance().GetEmptyDockyardCnt() > 0)
        return TakeRewardShip(index);
    ShipManager::AskToSellWithoutDock(rewards[index - 1], WhileAlive([this, index] { SellRewardShip(index); }));
}

void UIShipNotice::SellRewardShip(int index) {
    NetManager::Instance().ShipBattleRwd(TargetShip->ShipData->Idx, index, true, KeepAlive([this](const Json& reply) {
                                             // The reply is applied before the notice is checked,
                                             // so the user's data does not depend on the notice
                                             // still being there.
                                             UserDataManager::Instance().RecvServerData(reply);
                                             if (IsAlive())
                                                 SetNotice(TargetShip);
                                         }));
}

void UIShipNotice::TakeRewardShip(int index) {
    NetManager::Instance().ShipBattleRwd(
        TargetShip->ShipData->Idx, index, false, KeepAlive([this](const Json& reply) {
            UserDataManager::Instance().RecvServerData(reply);
            // Run after the whole reply is applied, so the ship found is the stored record that
            // the popup then shows.
            const ShipDataPtr received = ShipManager::Instance().GetRewardShipData(reply);
            if (!received || !IsAlive())
                return;
            PopupData data;
            data.PopupObject = received;
            // The notice is bound again only when the popup closes with a result, not on the reply
            // itself as after a sale.
            data.PopupResultDel = WhileAlive([this](PopupResult, const std::any&) { SetNotice(TargetShip); });
            PopupManager::Instance().Open<PopupCreateShipComplete>(std::move(data));
        }));
}

} // namespace game
