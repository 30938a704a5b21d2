/*
 * Shows one ship, either at its berth in the town (Init) or in a battle (InitBattle), with shared
 * code for picture, aura and wave. In town, ShipData decides whether the body is visible, and
 * Update polls until a voyage is over. A click then leads through CollectVoyage: a request, a
 * popup for a gained ship, a report, and at last the reply applied to the stores. Replies and
 * popups can outlive the ship, so they hold a Handle to it or go through WhileAlive.
 */
#include "ships/Ship.h"

#include "core/Define.h"
#include "core/Main.h"
#include "core/ResourceManager.h"
#include "core/Util.h"
#include "data/UserDataManager.h"
#include "engine/tween/Tween.h"
#include "net/NetManager.h"
#include "shell/hud/UIHud.h"
#include "ships/ShipManager.h"
#include "ships/UIShipNotice.h"
#include "ships/popups/PopupCreateShipComplete.h"
#include "ships/screens/UIShip.h"
#include "town/GridManager.h"
#include "town/WorldUIManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"
#include "voyage/BattleManager.h"
#include "voyage/TradeManager.h"
#include "voyage/battle/UIBattle.h"
#include "voyage/battle/UIBattleShipInfo.h"
#include "voyage/trade/PopupTradeReport.h"

namespace game {
namespace {

constexpr float BobHeight = 6;
constexpr float BobSeconds = 0.7f;

// A battle is drawn by a camera of its own, over the town's, in this layer and these orders.
constexpr int BattleLayer = 1;
constexpr int BattleWaveOrder = 20010;
constexpr int BattleShipOrder = 20011;
constexpr int BattleAuraOrder = 20012;
constexpr float SinkSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(Ship);

// Needs a non-null shipData, which is read at once. RefreshPosition comes before NotiPos, which is
// taken from the placed node, and UpdateActiveState comes last because the notice is given this
// ship.
void Ship::Init(ShipDataPtr shipData) {
    isComplete = false;
    ShipData = std::move(shipData);
    MoveUpDown(+1);
    RefreshShipSprite(ShipData->ShipTableData ? ShipData->ShipTableData->GetShipSprite() : nullptr);
    RefreshAuraASprite(ShipData->ShipLukIdx);
    ResizeSpriteAll();
    RefreshPosition();
    SetTimeKind();
    const SpritePtr& picture = SpriteRendererShip->GetSprite();
    const float height = picture ? picture->Size.y * GetNode().LocalScale().y : 0;
    NotiPos = GetNode().Position() + Vec3(0, height * 0.5f, 0);
    UpdateActiveState();
}

void Ship::RefreshShipSprite(const SpritePtr& sprite) {
    SpriteRendererShip->SetSprite(sprite);
    PolygonCollider2D->SetFromSprite(sprite);
}

void Ship::RefreshAuraASprite(int lukIdx) {
    // The tens pick the aura: 25 gives grade 2, while 5 gives 0 and 40 gives 4, which show none.
    const int grade = lukIdx / 10;
    const bool shows = grade >= 1 && grade <= 3;
    SpriteRendererAura->GetNode().SetActive(shows);
    if (shows)
        SetAuraState(grade);
}

void Ship::SetAuraState(int grade) {
    AnimShipAuraController->SetInteger("AuraIndex", grade);
}

void Ship::ResizeSpriteAll() {
    const SpritePtr& picture = SpriteRendererShip->GetSprite();
    if (!picture)
        return;
    const Vec2 size = picture->Size;
    if (SpriteRendererAura->GetSprite())
        Util::ResizeSpriteRenderer(*SpriteRendererAura, size.x, size.y);
    if (SpriteRendererWave->GetSprite()) {
        // Fitted to the ship first and then enlarged by half, so the wave reaches past the hull.
        Util::ResizeSpriteRenderer(*SpriteRendererWave, size.x, size.y);
        Node& wave = SpriteRendererWave->GetNode();
        wave.SetLocalScale(wave.LocalScale() * Vec3(1.5f, 1.5f, 1));
    }
}

void Ship::RefreshPosition() {
    const int k = ShipData->Idx;
    if (k < 1 || k > Define::PortOpenSlotMax)
        return;
    const int dock = k <= 5 ? 0 : 1;
    const bool even = k % 2 == 0;
    // In either dock the second and fourth berths go 100 up and the rest 100 down: ship 2 gets
    // +102, ship 3 -97, ship 7 +107 and ship 6 -94. Aura and wave stay next to their ship.
    const int order = Define::ShipSortingOrder + k + ((k >= 6) != even ? 100 : -100);
    SpriteRendererShip->SortingOrder = order;
    SpriteRendererAura->SortingOrder = order + 1;
    SpriteRendererWave->SortingOrder = order - 1;

    const ItemDataPtr land = UserDataManager::Instance().GetUserLand(GridManager::Instance().SelectLandKind);
    const auto places = Define::TileSizePortDataDic.find(static_cast<int>(land->Cnt));
    if (places == Define::TileSizePortDataDic.end())
        return;
    const Define::DockPlace& place = places->second.at(dock);
    const Define::Berths& berths = Define::GetShipPortPos(ShipData->TableIdx);
    const Vec2 offset = berths.at(dock == 0 ? k - 1 : k - 6);
    // The second dock mirrors the first, so its offset counts the other way.
    const float x = dock == 0 ? place.Position.x + offset.x : place.Position.x - offset.x;
    GetNode().SetPosition(Vec3(x, place.Position.y + offset.y, 0));
    const Vec3 scale = GetNode().LocalScale();
    // The sign comes from ScaleX alone. Without abs, a ScaleX of -1 would turn the ship round
    // again at each call.
    GetNode().SetLocalScale(Vec3(place.ScaleX * std::abs(scale.x), scale.y, 1));
}

void Ship::SetTimeKind() {
    isUpdate = false;
    switch (ShipData->TimeKind) {
    case TimeKind::Wait:
        SpriteRendererDummy->SetActive(true);
        break;
    case TimeKind::InBuild:
        SpriteRendererDummy->SetActive(false);
        break;
    default:
        if (!ShipData->CheckBattle() && ShipData->TimeKindComplete()) {
            SetTimeKindComplete();
        } else {
            isUpdate = true;
            // Zero makes the first Update check at once; later checks are a second apart.
            updateValue = 0;
            SpriteRendererDummy->SetActive(false);
        }
        break;
    }
}

// Brings back the body of a ship from a voyage; for other kinds its visibility stays as it was.
void Ship::SetTimeKindComplete() {
    if (ShipData->TimeKind == TimeKind::InProgress)
        SpriteRendererDummy->SetActive(true);
}

void Ship::Update() {
    if (!ShipData || !isUpdate)
        return;
    updateValue -= Time::Delta;
    if (updateValue >= 0)
        return;
    // A voyage that waits for its battle stays away, whatever its clock says.
    if (!ShipData->CheckBattle() && ShipData->TimeKindComplete()) {
        SetTimeKindComplete();
        isUpdate = false;
    }
    updateValue = 1;
}

void Ship::UpdateActiveState() {
    if (!UserDataManager::Instance().UserMode || GridManager::Instance().SelectLandKind != LandKind::Tessara)
        return;
    // Made once and kept, so a further Init reuses it; a null from MakeShipNotice leaves the ship
    // without one.
    if (!uiShipNotice) {
        uiShipNotice = WorldUIManager::Instance().MakeShipNotice();
        if (!uiShipNotice)
            return;
        uiShipNotice->GetNode().SetLocalScale(Main::Instance().resetIconScale());
    }
    uiShipNotice->SetNotice(this);
}

void Ship::ReleaseObj() {
    if (uiShipNotice)
        WorldUIManager::Instance().ReleaseShipNotice(uiShipNotice);
    uiShipNotice = nullptr;
    if (UiBattleShipInfo)
        UiBattleShipInfo->GetNode().Destroy();
}

void Ship::set_NoticeScale(Vec3 scale) {
    if (uiShipNotice)
        uiShipNotice->GetNode().SetLocalScale(scale);
}

void Ship::MoveUpDown(int dir) {
    moveDir = dir;
    Node& picture = SpriteRendererShip->GetNode();
    const Vec3 target = dir == 1 ? Vec3(0, BobHeight, 0) : Vec3(0);
    // Each move starts the next in the other direction, so the bob goes on while the ship lives.
    // It moves the picture's own node, so the ship's berth position is untouched.
    TransAni::position(picture).set(true, target, BobSeconds, WhileAlive([this](Trans&) { MoveUpDown(-moveDir); }));
}

void Ship::OnClickShipAction() {
    if (!ShipData)
        return;
    if (ShipData->TimeKind == TimeKind::Wait) {
        UIManager::Instance().OpenUI<UIShip>(UIManager::Hash("path", UIShip::Folder, "targetShipData", ShipData));
        if (UIShip* screen = UIShip::Instance())
            screen->SetShipManagementShipData();
        return;
    }
    // isComplete is set when the request goes out, which keeps a second click from asking again
    // while the reply is awaited.
    if (ShipData->TimeKind != TimeKind::InProgress || !ShipData->TimeKindComplete() || isComplete)
        return;
    std::vector<ItemData> ships;
    for (const ItemData& reward : BattleManager::Instance().GetBattleRewardList(ShipData->Idx)) {
        if (reward.ItemType == ItemType::Ships)
            ships.push_back(reward);
    }
    // Two ships gained with one empty dock leads to the question; two with two docks does not.
    if (ships.empty() || ShipManager::Instance().GetEmptyDockyardCnt() >= std::ssize(ships))
        return CollectVoyage();
    ShipManager::AskToSellWithoutDock(ships.back(), WhileAlive([this] { CollectVoyage(); }));
}

void Ship::CollectVoyage() {
    isComplete = true;
    // Copied out because the reply may arrive when the ship is gone or holds other data.
    const int idx = ShipData->Idx;
    const int portIdx = ShipData->TradePortIdx;
    Handle<Ship> self = this;
    NetManager::Instance().ShipTmCpt(idx, [self, idx, portIdx](const Json& reply) {
        // The report shows the cargo as it was sold, so it is taken before the reply's cargo is applied.
        auto& fleet = ShipManager::Instance();
        const ShipDataPtr received = fleet.GetRewardShipData(reply);
        const auto report = [reply, idx, portIdx, received, self] {
            auto cargo = ShipManager::Instance().GetShipItemList(idx, portIdx);
            if (self)
                self->isComplete = false;
            // Runs after the report is answered, after it goes away unanswered, or at once if it
            // cannot open, so the reply is not lost with the popup.
            const auto apply = [reply, received] {
                // A restart empties the stores anyway, and the server still has the voyage.
                if (Main::Instance().isRestarting)
                    return;
                ShipManager::Instance().RecvRewardServerData(reply, received);
                if (UIHud* hud = UIManager::Instance().Hud)
                    hud->RefreshUserGoods();
                TradeManager::Instance().check_SendFirebaseEvent();
            };
            PopupData data;
            data.PopupObject = TradeReportType::Trade;
            data.AddHash("shipIdx", idx);
            data.AddHash("reportItemData", std::move(cargo));
            data.AddHash("recvData", reply);
            data.PopupResultDel = [apply](PopupResult, const std::any&) { apply(); };
            data.OnUnanswered = apply;
            data.IsTween = true;
            if (!PopupManager::Instance().Open<PopupTradeReport>(std::move(data)))
                apply();
        };
        if (!received)
            return report();
        // The gained ship is shown first; its answer, or a popup that cannot open, leads on to the
        // report.
        PopupData data;
        data.PopupObject = received;
        data.PopupResultDel = [report](PopupResult, const std::any&) { report(); };
        data.OnUnanswered = [report] {
            if (!Main::Instance().isRestarting)
                report();
        };
        if (!PopupManager::Instance().Open<PopupCreateShipComplete>(data))
            report();
    });
}

// Keeps its own copy of data and leaves ShipData alone; a ship that has none is passed over by
// Update and by clicks.
void Ship::InitBattle(const game::BattleShipData& data) {
    BattleShipData = std::make_shared<const game::BattleShipData>(data);
    RefreshShipSprite(data.ShipTableData ? data.ShipTableData->GetShipSprite() : nullptr);
    RefreshAuraASprite(data.ShipLukIdx);
    ResizeSpriteAll();
    // The pictures lie with their bows to the right: the body turns every ship towards the other side.
    GetNode().SetLocalScale(data.BattleTeamType == BattleTeamType::Ally ? Vec3(-1, 1, 1) : Vec3(1));
    // Scales multiply down the tree: an ally has -1 * -1 = 1 and keeps the picture's direction,
    // the other side has 1 * -1 = -1 and is mirrored.
    SpriteRendererDummy->SetLocalScale(Vec3(-1, 1, 1));
    for (WorldRenderer* renderer : GetNode().GetAllInChildren<WorldRenderer>())
        renderer->Layer = BattleLayer;
    SpriteRendererShip->SortingOrder = BattleShipOrder;
    SpriteRendererWave->SortingOrder = BattleWaveOrder;
    SpriteRendererAura->SortingOrder = BattleAuraOrder;
    // Bobs the body rather than the picture, so RefreshHp can kill the picture's tweens and the
    // bob goes on.
    Tweens::MoveLocal(*SpriteRendererDummy, Vec3(0, BobHeight, 0), BobSeconds)
        .SetEase(ease::InOut<ease::InQuad>)
        .SetLoops(Tween::Forever, LoopType::Yoyo);

    const SpritePtr& picture = SpriteRendererShip->GetSprite();
    const Vec2 size = picture ? picture->Size : Vec2(0);
    // A 120x240 picture puts the info at (120, 80); one of 120x150 is below 200 high and gets the
    // fixed 100.
    BattleShipInfoTr->SetLocalPosition(Vec3(60 + size.x * 0.5f, size.y < 200 ? 100 : size.y / 3, 0));
    if (!UiBattleShipInfo) {
        UIBattle* screen = UIBattle::Instance();
        UiBattleShipInfo = ResourceManager::Instance().LoadPrefabs<UIBattleShipInfo>(
            PrefabsType::UI, screen ? screen->BattleShipInfo.Get() : nullptr, "Battle");
    }
    if (UiBattleShipInfo)
        UiBattleShipInfo->Init(*this);
}

void Ship::RefreshHp(int curHp) {
    if (!UiBattleShipInfo || !BattleShipData)
        return;
    UiBattleShipInfo->RefreshHpBar(static_cast<float>(curHp), BattleShipData->MaxHp);
    Node& body = *SpriteRendererDummy;
    SpriteRenderer& picture = *SpriteRendererShip;
    if (curHp <= 0) {
        UiBattleShipInfo->PlayFadeHp(false, SinkSeconds);
        // Stops a fade still running, so that two do not set the opacity at once.
        Tweens::Kill(picture);
        Handle<Node> sunk = &body;
        Tweens::Fade(picture, 0, SinkSeconds).OnComplete([sunk] {
            if (sunk)
                sunk->SetActive(false);
        });
    } else if (!body.ActiveSelf()) {
        // Reached with health above 0 while the body is hidden, as after a sinking: the ship fades
        // back in.
        UiBattleShipInfo->PlayFadeHp(true, SinkSeconds);
        body.SetActive(true);
        Tweens::Kill(picture);
        Tweens::Fade(picture, 1, SinkSeconds);
    }
}

} // namespace game
