/*
 * Keeps a button floating over the shipyard in UI space and shows it once the ship under
 * construction is finished. SetNotice binds a shipyard and RefreshNotice caches the ship being
 * built. LateUpdate then follows the shipyard and polls for completion, so the button can appear
 * without another refresh.
 */
#include "ships/UIShipyardNotice.h"

#include "data/UserDataManager.h"
#include "ships/ShipManager.h"
#include "ships/Shipyard.h"
#include "town/WorldUIManager.h"

namespace game {

REGISTER_COMPONENT(UIShipyardNotice);

void UIShipyardNotice::OnCreate() {
    BtnNotice->AddOnPointClick([this] {
        if (Shipyard* shipyard = TargetShipyard)
            shipyard->OnClickAction();
    });
    BtnNotice->GetNode().SetActive(false);
}

void UIShipyardNotice::SetNotice(Shipyard* shipyard) {
    TargetShipyard = shipyard;
    if (!shipyard) {
        BtnNotice->GetNode().SetActive(false);
        isUpdate = false;
        return;
    }
    RefreshNotice();
}

void UIShipyardNotice::RefreshNotice() {
    shipData = ShipManager::Instance().GetBuildShipData();
    isUpdate = shipData && UserDataManager::Instance().UserMode;
    // isUpdate already implies a ship, so the short circuit keeps a null shipData from being
    // dereferenced.
    BtnNotice->GetNode().SetActive(isUpdate && shipData->TimeKindComplete());
    if (!isUpdate)
        shipData = nullptr;
}

void UIShipyardNotice::LateUpdate() {
    Shipyard* shipyard = TargetShipyard;
    if (!shipyard || !isUpdate)
        return;
    Vec3 position = WorldUIManager::Instance().GetWorldToUIScreenPos(shipyard->NotiPos);
    position.z = 0;
    GetNode().SetPosition(position);
    if (shipData && !BtnNotice->GetNode().ActiveSelf() && shipData->TimeKindComplete())
        BtnNotice->GetNode().SetActive(true);
}

} // namespace game
