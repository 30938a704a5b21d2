/*
 * Presents a ship the player has received and holds back the server reply that delivers it until
 * the popup is done. Present wraps that last step in one callback, used both for an answer and for
 * a close without one. Open marks the ship as new and fills in its name, grade and values.
 */
#include "ships/popups/PopupCreateShipComplete.h"

#include "core/Main.h"
#include "core/TextData.h"
#include "engine/canvas/Layout.h"
#include "ships/ShipManager.h"

namespace game {
namespace {
constexpr int RepairLine = 2;
} // namespace

REGISTER_COMPONENT(PopupCreateShipComplete);

void PopupCreateShipComplete::Present(const ShipDataPtr& ship, const Json& reply, std::function<void()> then) {
    // Closed without an answer, the popup still lets the reply count.
    const auto apply = [ship, reply, then] {
        // During a restart the reply is not applied and `then` does not run.
        if (Main::Instance().isRestarting)
            return;
        ShipManager::Instance().RecvRewardServerData(reply, ship);
        if (then)
            then();
    };
    game::PopupData data(PopupType::One, "", [apply](PopupResult, const std::any&) { apply(); });
    data.OnUnanswered = apply;
    data.PopupObject = ship;
    data.IsTween = true;
    PopupManager::Instance().Open<PopupCreateShipComplete>(std::move(data));
}

void PopupCreateShipComplete::Open() {
    PopupBase::Open();
    BtnOk->AddOnPointClick([this] { OnClickOk(); });
    const auto ship = Attached<ShipDataPtr>(PopupData.PopupObject);
    if (!ship || !ship->ShipTableData)
        return;
    // This is the same ship that the callback in Present holds, so the mark is set before the
    // reply is applied.
    ship->bNew = true;

    TxtOk->SetText(ship->bStorage ? TextData::GetText(TextCategory::Ship, 119)
                                  : TextData::GetText(TextCategory::Trade, 34));
    TxtTitle->SetText(TextData::GetText(TextCategory::Ship, ship->bStorage ? 118 : 64));
    TxtGrade->SetText(ship->GetGradeName(true));
    TxtShipName->SetText(ship->GetPrefixShipName(true, true));
    ImgShip->SetSprite(ship->ShipTableData->GetShipSprite());
    ImgShip->SetNativeSize();

    const float speed = static_cast<float>(ship->Speed) / 100;
    const int loadBonus = ship->GetAddLukValue(ShipOptionPercentType::MaxLoad);
    const int speedBonus = ship->GetAddLukValue(ShipOptionPercentType::Speed);
    if (ship->ShipLukIdx >= 1 && loadBonus > 0)
        TxtLoadage->SetText(Format("{0} (+{1})", ship->MaxLoad, loadBonus));
    else
        TxtLoadage->SetText(std::to_string(ship->MaxLoad));
    // Both figures are in hundredths: a Speed of 250 with a bonus of 15 reads "2.50 (+0.15)".
    // Without a luck index of at least 1, or without a bonus, the speed stands alone.
    if (ship->ShipLukIdx >= 1 && speedBonus > 0)
        TxtSpeed->SetText(Format("{0:0.00} (+{1:0.00})", speed, static_cast<float>(speedBonus) / 100));
    else
        TxtSpeed->SetText(Format("{0:0.00}", speed));
    ObjShipInfoList[RepairLine]->SetActive(ship->RepairPer > 0);
    if (ship->RepairPer > 0)
        TxtRepairPer->SetText(Format("-{0}%", ship->RepairPer));
    // Comes last, because the texts and the repair line, hidden when there is no reduction, change
    // the size of the block.
    Layout::Rebuild(*RectTrShipInfo);
}

} // namespace game
