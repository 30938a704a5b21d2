/*
 * Runs the battle screen: the choice to fight or flee, the speed switch and the conversion of
 * battle points to screen points. The target ship and the battle's state live in BattleManager.
 * With a target ship, either choice first asks the server, and the state changes only in the
 * reply. SetState then answers the start by fading the choice out.
 */
#include "voyage/battle/UIBattle.h"

#include "core/JsonKey.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tween.h"
#include "net/NetManager.h"
#include "ships/ShipManager.h"
#include "town/CameraManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {
constexpr float ChoiceFadeSeconds = 1;
} // namespace

REGISTER_COMPONENT(UIBattle);

void UIBattle::Init() {
    UIBase::Init();
    BtnEscape->AddOnPointClick([this] { OnClickEscape(); });
    BtnBattleStart->AddOnPointClick([this] { OnClickBattleStart(); });
    BtnSpeed->AddOnPointClick([this] { OnClickSpeed(); });
    TxtEscape->SetText(TextData::GetText(TextCategory::Trade, 51));
    TxtBattleStart->SetText(TextData::GetText(TextCategory::Trade, 50));
    // Collected once, so a graphic added under the picture later would not take part in the fade.
    fadeGraphicList = ImgVsBg->GetNode().GetAllInChildren<Graphic>();
    if (ImgRewardBg)
        rewardBgOriPos = ImgRewardBg->GetNode().LocalPosition();
    // A missing preference reads as 0, the normal speed. SetSpeed then applies the value to both
    // the label and the clock.
    BattleSpeed = Preferences::Get().GetInt(JsonKey::BattleSpeedKey, 0);
    SetSpeed();
}

void UIBattle::Open() {
    UIBase::Open();
    // Back from the market or the shortage popup, the lost battle asks again.
    if (BattleManager::Instance().BattleState == BattleState::Result) {
        ImgVsBg->GetNode().SetActive(false);
        BattleManager::Instance().SetState(BattleState::Result);
    }
}

void UIBattle::SetState(BattleState state) {
    if (state != BattleState::Start)
        return;
    // The buttons stay visible while they fade, so they stop taking taps at once; a tap during
    // that second could otherwise send another request.
    for (CustomButton* button : {BtnEscape.Get(), BtnBattleStart.Get()}) {
        for (Graphic* graphic : button->GetNode().GetAllInChildren<Graphic>())
            graphic->RaycastTarget = false;
    }
    // Unscaled, so the fade lasts one real second even at double speed.
    for (Graphic* graphic : fadeGraphicList)
        Tweens::Fade(*graphic, 0, ChoiceFadeSeconds).SetUnscaled();
}

bool UIBattle::CheckDeviceBack() {
    OnClickEscape();
    return false;
}

void UIBattle::OnClickEscape() {
    const int reduce = TableDataManager::Instance().GetConstValue(ConstValueKind::BattleEscapeDurabilityReducePer);
    const std::string message =
        Format(TextData::Formats[11], Format(TextData::GetText(TextCategory::Trade, 52), reduce),
               TextData::GetText(TextCategory::Common, 14));
    PopupManager::Instance().Open<PopupNormal>(
        PopupData(PopupType::Two, message, [](PopupResult result, const std::any&) {
            if (result != PopupResult::Yes)
                return;
            // The target is read when the player answers, not when the question opens, as it may
            // have changed in between.
            const std::shared_ptr<ShipData> ship = BattleManager::Instance().TargetShipData;
            // Without a ship there is nothing to report to the server, so the battle simply ends.
            if (!ship)
                return BattleManager::Instance().SetState(BattleState::End);
            // The captured shared pointer keeps the ship alive until the reply, which still needs
            // it to take the ship off the waiting list.
            NetManager::Instance().ShipBattleEscape(ship->Idx, [ship](const Json& reply) {
                UserDataManager::Instance().RecvServerData(reply);
                ShipManager::Instance().RemoveWaitBattleShip(ship);
                BattleManager::Instance().SetState(BattleState::End);
                SoundManager::Instance().Play(SoundKind::Sfx, SoundName::error_pop);
            });
        }));
}

void UIBattle::OnClickBattleStart() {
    const std::shared_ptr<ShipData> target = BattleManager::Instance().TargetShipData;
    // A damaged reply, or a restart to the title, can leave the choice without a ship to fight for: it leads out.
    if (!target)
        return BattleManager::Instance().SetState(BattleState::End);
    // Only the index is carried across the request. The reply may change the fleet's data, so the
    // ship is looked up again after RecvServerData.
    const int idx = target->Idx;
    NetManager::Instance().ShipBattleStart(idx, false, [idx](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        ShipManager& fleet = ShipManager::Instance();
        const ShipDataPtr refreshed = fleet.GetShipData(idx);
        BattleManager& battle = BattleManager::Instance();
        // The order counts: the battle gets the refreshed ship before the state moves to Start, so
        // the start does not work with the data from before the reply.
        battle.SetShipData(refreshed);
        if (refreshed)
            fleet.RemoveWaitBattleShip(refreshed);
        battle.SetState(BattleState::Start);
    });
}

void UIBattle::OnClickSpeed() {
    BattleSpeed = BattleSpeed == 0 ? 1 : 0;
    // Stored at once, so the next Init restores the choice.
    Preferences::Get().SetInt(JsonKey::BattleSpeedKey, BattleSpeed);
    SetSpeed();
}

void UIBattle::SetSpeed() {
    TxtSpeed->SetText(Format(TextData::Formats[34], BattleSpeed != 0 ? 2 : 1));
    // This scales time for the whole game, not just this screen. Tweens that should keep real time
    // have to be set unscaled, as the fade in SetState is.
    TimeManager::set_TimeScale(BattleSpeed != 0 ? 2.0f : 1.0f);
}

Vec3 UIBattle::ToScreen(Vec3 battlePoint) {
    const Camera* camera = CameraManager::Instance().BattleCamera;
    // Without a battle camera the point's own x and y pass through unchanged; z is 0 either way.
    return {camera ? camera->WorldToScreen(battlePoint) : Vec2(battlePoint), 0};
}

} // namespace game
