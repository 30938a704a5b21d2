#include "ships/popups/PopupShipInfo.h"

#include "data/UserDataManager.h"
#include "ships/ShipData.h"
#include "ships/popups/ShipFacts.h"

namespace game {
REGISTER_COMPONENT(PopupShipInfo);

void PopupShipInfo::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickNo(); });
    const auto ship = Attached<ShipDataPtr>(PopupData.PopupObject);
    if (!ship || !ship->ShipTableData)
        return;

    // A visitor sees what the type is, never what its owner has made of it.
    ShowShipFacts(GetNode(), ship->GetPrefixShipName(true, UserDataManager::Instance().UserMode), *ship->ShipTableData,
                  TypeFacts(*ship->ShipTableData));
}

} // namespace game
