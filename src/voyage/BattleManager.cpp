/*
 * Stores the battle data taken from server replies and replays it as a chain of states. SetState
 * records a state and runs its step; the step either enters another state at once or uses
 * Schedule, whose routine calls SetNextState to take the following enum value. Choice and Result
 * schedule nothing and wait for an answer. Between them Heal, Battle, BattleAction and CheckBattle
 * repeat, one turn per round, with battleLogIndex marking the place in the log, until StepBattle
 * finds no entry left and enters Result. StepEnd and Release both stop a waiting step and clear
 * the field.
 */
#include "voyage/BattleManager.h"

#include "core/Define.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "data/UserDataManager.h"
#include "engine/tween/Tween.h"
#include "net/NetManager.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "town/CameraManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"
#include "voyage/battle/PopupBattleLose.h"
#include "voyage/battle/PopupBattleWin.h"
#include "voyage/battle/UIBattle.h"
#include "voyage/battle/UIBattleHealLog.h"
#include "voyage/battle/UIBattleLog.h"
#include "voyage/battle/UIBattleShipInfo.h"

namespace game {
namespace {

// Where the two seas lie before and after they open, and how the ships sail in.
constexpr Vec3 SeaLeftStart{-521, 0, 0};
constexpr Vec3 SeaLeftEnd{-219.5f, 0, 0};
constexpr Vec3 SeaRightStart{513, 0, 0};
constexpr Vec3 SeaRightEnd{223.5f, 0, 0};
constexpr float SeaDelay = 0.35f;
// Both the length of a sail and the ships' wait before it: the seas move from 0.35 s to 1.35 s,
// the ships from 1 s to 2 s.
constexpr float SailSeconds = 1;
/// Half a sea's height is kept clear above and below the fleets.
constexpr float FleetMargin = 20;

// The waits of the steps, at normal speed.
constexpr float StartWait = 1.5f;
constexpr float BufWait = 1.7f;
constexpr float BufShown = 2;
constexpr float TurnWait = 1.1f;
constexpr float ActionWait = 2;
// The share of the step's wait for each half of a knock: of 1.1 s, 0.22 s out and 0.22 s back.
constexpr float KnockShare = 0.2f;
constexpr Vec3 KnockOffset{5, -5, 0};
constexpr float ShakeShare = 0.5f;
constexpr float ShakeStrength = 5;
constexpr int ShakeVibrato = 10;

/// The rewards of one record: "ItTp{i}", "ItIdx{i}" and "ItNum{i}" for every complete triple after "SpIdx".
std::vector<ItemData> ReadRewards(const Json& record) {
    std::vector<ItemData> rewards;
    // One member is SpIdx and the rest count in threes: 7 members give (7 - 1) / 3 = 2 rewards,
    // numbered from 1. With 8 the division still gives 2, so an incomplete triple is not read.
    const int keys = static_cast<int>(record.Members().size());
    if (keys - 1 < 3)
        return rewards;
    for (int i = 1; i <= (keys - 1) / 3; ++i) {
        rewards.emplace_back(static_cast<ItemType>(JsonDecode::To<int>(Format(JsonKey::ItTpFormat, i), record)),
                             JsonDecode::To<int>(Format(JsonKey::ItIdxFormat, i), record),
                             JsonDecode::To<int>(Format(JsonKey::ItNumFormat, i), record));
    }
    return rewards;
}

} // namespace

REGISTER_COMPONENT(BattleManager);

// The battle store.

void BattleManager::RecvBattleShipData(const Json& section) {
    battleShipDataListDic.clear();
    // Touching both keys creates empty fleets with allies first, whatever the order of the reply,
    // and gives the lookup below the two teams it accepts.
    battleShipDataListDic[BattleTeamType::Ally];
    battleShipDataListDic[BattleTeamType::Enemy];
    for (const auto& [key, record] : section.Members()) {
        BattleShipData ship(record);
        if (ship.ShipTableIdx == 0)
            continue;
        // The server only ever sends the two teams; another index has no side to stand on.
        if (auto team = battleShipDataListDic.find(ship.BattleTeamType); team != battleShipDataListDic.end())
            team.value().push_back(std::move(ship));
    }
}

void BattleManager::RecvBattleLogData(const Json& list) {
    battleLogDataList.clear();
    for (const Json& record : list.Items())
        battleLogDataList.emplace_back(record);
}

void BattleManager::RecvBattleRewards(const Json& section) {
    // Nothing is cleared here: a ship in the reply has its list replaced, and the others keep what
    // they had.
    for (const auto& [key, record] : section.Members())
        battleRewardsDic[JsonDecode::To<int>(JsonKey::SpIdx, record)] = ReadRewards(record);
}

void BattleManager::RecvBattleRevivalData(const Json& section) {
    JsonDecode::To(&UserRevivalCnt, JsonKey::RevivalCnt, section);
}

std::vector<ItemData> BattleManager::GetBattleRewardList(int shipIdx) const {
    return ValueOr(battleRewardsDic, shipIdx);
}

void BattleManager::SetShipData(const std::shared_ptr<ShipData>& ship) {
    TargetShipData = ship;
}

void BattleManager::chk_BattleShipData() {
    for (const auto& [idx, ship] : ShipManager::Instance().ShipDataDic) {
        if (ship->BattleResult == BattleResult::Setting)
            return ShipManager::Instance().SetWaitBattleShip(ship);
    }
}

// The replay.

void BattleManager::SetState(game::BattleState state) {
    // Recorded before the step runs, since a step may enter the next state within this call: Init
    // goes through Ready to Choice before SetState returns. For the same reason a step calls
    // SetState as its last action.
    BattleState = state;
    switch (state) {
    case BattleState::Init:
        battleLogIndex = 0;
        isShowAd = false;
        return SetState(BattleState::Ready);
    case BattleState::Ready:
        return StepReady();
    case BattleState::Choice:
        if (UIBattle* screen = UIBattle::Instance())
            screen->SetState(state);
        return;
    case BattleState::Start:
        return StepStart();
    case BattleState::BattleBuf:
        return StepBattleBuf();
    case BattleState::Heal:
        return StepHeal();
    case BattleState::Battle:
        return StepBattle();
    case BattleState::BattleAction:
        return StepBattleAction();
    case BattleState::CheckBattle:
        return SetState(BattleState::Heal);
    case BattleState::Result:
        return StepResult();
    case BattleState::End:
        return StepEnd();
    default:
        return;
    }
}

void BattleManager::SetNextState() {
    // The sequence is the declaration order of the enum, so reordering its values changes the
    // replay. From Max the call does nothing.
    if (BattleState < BattleState::Max)
        SetState(static_cast<game::BattleState>(static_cast<int>(BattleState) + 1));
}

void BattleManager::Schedule(float seconds) {
    scheduled_ = After(seconds, [this] { SetNextState(); });
}

void BattleManager::CancelSchedule() {
    scheduled_.Stop();
}

Ship* BattleManager::GetShipData(BattleTeamType team, int battleShipIdx) const {
    const auto side = battleShipDic.find(team);
    if (side == battleShipDic.end())
        return nullptr;
    const auto ship = side->second.find(battleShipIdx);
    return ship == side->second.end() ? nullptr : ship->second.Get();
}

void BattleManager::StepReady() {
    UIManager::Instance().OpenUI<UIBattle>(UIManager::Hash("path", UIBattle::Folder));
    // The seas go to their start before the fleets are placed, because PlaceFleet reads their
    // current x. A later battle would otherwise measure from where the seas came to rest.
    if (SeaLeftObj) {
        SeaLeftObj->SetLocalPosition(SeaLeftStart);
        TransAni::position(*SeaLeftObj).set(true, SeaLeftEnd, SailSeconds, TransType::easeOutElastic, SeaDelay);
    }
    if (SeaRightObj) {
        SeaRightObj->SetLocalPosition(SeaRightStart);
        TransAni::position(*SeaRightObj).set(true, SeaRightEnd, SailSeconds, TransType::easeOutElastic, SeaDelay);
    }
    for (const auto& [team, fleet] : battleShipDataListDic)
        PlaceFleet(team, fleet);
    SetState(BattleState::Choice);
}

// Stacks the fleet in equal slots down the sea and sends each ship in from its own side. With no
// camera, half is 576 - 20 = 556; two ships then get slots of 556, the first centred at 556 - 278
// = 278 and the second at -278. An empty fleet returns before the division by its size.
void BattleManager::PlaceFleet(BattleTeamType team, const std::vector<BattleShipData>& fleet) {
    if (fleet.empty())
        return;
    const Camera* camera = CameraManager::Instance().BattleCamera;
    const float half = (camera ? camera->OrthographicSize : 576) - FleetMargin;
    const float spacing = 2 * half / static_cast<float>(fleet.size());
    const float top = half - spacing / 2;
    const bool isAlly = team == BattleTeamType::Ally;
    const Node* sea = isAlly ? SeaLeftObj.Get() : SeaRightObj.Get();
    const float x0 = sea ? sea->LocalPosition().x : (isAlly ? SeaLeftStart.x : SeaRightStart.x);
    for (std::size_t l = 0; l < fleet.size(); ++l) {
        Ship* ship = ResourceManager::Instance().LoadPrefabs<Ship>(PrefabsType::Object, &GetNode(), "Ship");
        if (!ship)
            return;
        ship->InitBattle(fleet[l]);
        battleShipDic[team].try_emplace(fleet[l].BattleShipIdx, ship);
        const SpritePtr& picture = ship->SpriteRendererShip->GetSprite();
        // Half the picture's width: a ship starts that far outside x0 and stops as far inside. An
        // ally 100 wide with x0 at -521 sails from -571 to -471; without a picture both ends are
        // x0.
        const float w = picture ? picture->Size.x / 2 : 0;
        const float y = top - spacing * static_cast<float>(l);
        const float z = -static_cast<float>(l);
        const Vec3 from(isAlly ? x0 - w : x0 + w, y, z);
        const Vec3 to(isAlly ? x0 + w : x0 - w, y, z);
        ship->GetNode().SetLocalPosition(from);
        // The sail ends two seconds later, when the ship may be gone, so the callback holds a
        // handle and tests it instead of keeping the raw pointer.
        Handle<Ship> handle = ship;
        TransAni::position(ship->GetNode())
            .set(true, to, SailSeconds, TransType::easeOutQuint, SailSeconds, [handle](Trans&) {
                if (handle && handle->UiBattleShipInfo)
                    handle->UiBattleShipInfo->PlayFadeAll(true, 0);
            });
    }
}

void BattleManager::StepStart() {
    if (UIBattle* screen = UIBattle::Instance())
        screen->SetState(BattleState::Start);
    for (const auto& [team, ships] : battleShipDic) {
        for (const auto& [idx, ship] : ships) {
            if (ship && ship->UiBattleShipInfo)
                ship->UiBattleShipInfo->PlayFadeInfo(false, 1);
        }
    }
    battleLogIndex = 0;
    Schedule(StartWait);
}

void BattleManager::StepBattleBuf() {
    // Shared by the whole field, so the buffs play one after another across both fleets. Three
    // buffs start at 0, 1.7 and 3.4 s, and Heal follows at 5.1 s; with none the wait is 0.
    float delay = 0;
    for (const auto& [team, ships] : battleShipDic) {
        for (const auto& [idx, ship] : ships) {
            if (!ship || !ship->BattleShipData)
                continue;
            const int bits = ship->BattleShipData->BuffBit;
            if (bits & static_cast<int>(BtlBufKnd::AtkUp))
                SetBufIcon(BtlBufKnd::AtkUp, delay, *ship);
            if (bits & static_cast<int>(BtlBufKnd::HpUp))
                SetBufIcon(BtlBufKnd::HpUp, delay, *ship);
        }
    }
    Schedule(delay);
}

void BattleManager::SetBufIcon(BtlBufKnd buf, float& delay, Ship& ship) {
    const bool attack = buf == BtlBufKnd::AtkUp;
    Node* effect = ResourceManager::Instance().LoadPrefabs(PrefabsType::Object, &ship.SpriteRendererShip->GetNode(),
                                                           attack ? "AtkBuf" : "HpBuf", "Animation");
    if (effect) {
        effect->SetActive(false);
        Handle<Node> handle = effect;
        After(delay, [handle, attack] {
            if (!handle)
                return;
            handle->SetActive(true);
            SoundManager::Instance().Play(SoundKind::Sfx, attack ? SoundName::buf_atk : SoundName::buf_hp);
            // The lifetime starts with the showing, not the loading, so a late effect is also
            // visible for its full 2 s.
            TransManager::Instance().Get(*handle).Delay().set(BufShown, [](Trans& trans) {
                if (Node* node = trans.Obj())
                    node->Destroy();
            });
        });
    }
    delay += BufWait;
}

// A turn is the run of neighbouring entries with one team. For Ally, Ally, Enemy from index 0 it
// takes two entries, and the next index is 2. StepHeal passes false to look at the turn without
// using it up, and StepBattle passes true, so both work on the same entries.
bool BattleManager::TakeTurn(bool advance) {
    // Cleared before the end test, so at the end of the log the turn is empty and StepHeal, which
    // ignores the result, finds nothing to heal.
    targetBattleLogDatas.clear();
    const int count = static_cast<int>(battleLogDataList.size());
    if (battleLogIndex >= count)
        return false;
    const BattleTeamType team = battleLogDataList[battleLogIndex].BattleTeamType;
    int next = battleLogIndex;
    while (next < count && battleLogDataList[next].BattleTeamType == team)
        targetBattleLogDatas.push_back(battleLogDataList[next++]);
    if (advance)
        battleLogIndex = next;
    return true;
}

// Needs invokeTime set to the step's wait beforehand, or both moves would have a length of 0. The
// way back ends at local zero, so the picture must rest there.
void BattleManager::Knock(Ship& ship) {
    Node& picture = ship.SpriteRendererShip->GetNode();
    TransAni::position(picture).set(true, KnockOffset, invokeTime * KnockShare, [this](Trans& trans) {
        TransAni::position(trans.trsfrm()).set(true, Vec3(0), invokeTime * KnockShare);
    });
}

// Hangs the effect under the ship's picture, so that it moves along with a knock, and times its
// removal. Null means the load failed; the steps go on without the effect.
Node* BattleManager::PlayEffect(std::string_view name, Ship& ship, bool mirrored, float lifetime) {
    Node* effect = ResourceManager::Instance().LoadPrefabs(PrefabsType::Object, &ship.SpriteRendererShip->GetNode(),
                                                           name, "Animation");
    if (!effect)
        return nullptr;
    if (mirrored)
        effect->SetLocalScale(Vec3(-1, 1, 0));
    TransManager::Instance().Get(*effect).Delay().set(lifetime, [](Trans& trans) {
        if (Node* node = trans.Obj())
            node->Destroy();
    });
    return effect;
}

void BattleManager::StepHeal() {
    invokeTime = 0;
    TakeTurn(false);
    std::size_t healed = 0;
    for (const BattleLogData& entry : targetBattleLogDatas) {
        if (entry.Heal < 1)
            continue;
        // An entry that names a ship not on the field has nothing to show.
        Ship* ship = GetShipData(entry.BattleTeamType, entry.BattleShipIdx);
        if (!ship)
            continue;
        invokeTime = TurnWait;
        ship->RefreshHp(entry.ChangeHp);
        UIBattleHealLog& widget = PoolWidget(uiBattleHealLogList, healed++);
        widget.Init(entry.Heal);
        widget.SetPosition(ship->GetNode().Position());
        Knock(*ship);
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::heal);
        PlayEffect("HealAni", *ship, true, invokeTime);
    }
    // Both ways lead to Battle, which follows Heal in the enum; a turn without heals skips the
    // wait.
    if (healed > 0)
        Schedule(TurnWait);
    else
        SetState(BattleState::Battle);
}

void BattleManager::StepBattle() {
    invokeTime = 0;
    // The way out of the loop. Otherwise battleLogIndex now points at the following turn, while
    // targetBattleLogDatas keeps this one for StepBattleAction.
    if (!TakeTurn(true))
        return SetState(BattleState::Result);
    for (const BattleLogData& entry : targetBattleLogDatas) {
        invokeTime = TurnWait;
        Ship* ship = GetShipData(entry.BattleTeamType, entry.BattleShipIdx);
        if (!ship)
            continue;
        ship->RefreshHp(entry.ChangeHp);
        Knock(*ship);
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::fire);
        PlayEffect("CannonAni", *ship, true, invokeTime);
    }
    Schedule(TurnWait);
}

void BattleManager::StepBattleAction() {
    invokeTime = 0;
    std::size_t r = 0;
    // Works on the turn that StepBattle left behind and shows its hits at once; taking a turn here
    // would skip one.
    for (const BattleLogData& entry : targetBattleLogDatas) {
        invokeTime = ActionWait;
        for (const AttackLog& hit : entry.AttackLogs) {
            UIBattleLog& widget = PoolWidget(uiBattleLogList, r++);
            Ship* ship = GetShipData(hit.BattleTeamType, hit.AttackBattleShipIdx);
            if (!ship)
                continue;
            widget.Init(hit);
            widget.SetPosition(ship->GetNode().Position());
            ship->RefreshHp(hit.ChangeHp);
            // A miss still shows its widget and sets the HP, but has no sound, shake or fire.
            if (hit.Atk == 0)
                continue;
            SoundManager::Instance().Play(SoundKind::Sfx, SoundName::dmg);
            Tweens::Shake(ship->GetNode(), invokeTime * ShakeShare, ShakeStrength, ShakeVibrato);
            PlayEffect("FireAni", *ship, false, invokeTime);
        }
    }
    Schedule(invokeTime);
}

template <class Widget>
Widget& BattleManager::PoolWidget(std::vector<Handle<Widget>>& pool, std::size_t index) {
    // Widgets are reused from turn to turn, so the pool grows only to the largest number needed in
    // one step. New ones hang under the battle screen if there is one, else under this node.
    while (pool.size() <= index) {
        UIBattle* screen = UIBattle::Instance();
        Node* parent = screen ? screen->BattleShipInfo.Get() : &GetNode();
        pool.emplace_back(ResourceManager::Instance().LoadPrefabs<Widget>(PrefabsType::UI, parent, "Battle"));
    }
    if (!pool[index])
        throw std::runtime_error(Format("the battle's number widget {0} is missing", TypeName<Widget>()));
    return *pool[index];
}

void BattleManager::StepResult() {
    // A reply that took the ship away leaves no result to show, nor a ship to flee with: the battle is over.
    if (!TargetShipData)
        return SetState(BattleState::End);
    if (TargetShipData->BattleResult == BattleResult::Lose) {
        PopupManager::Instance().Open<PopupBattleLose>(PopupData(
            PopupType::One, "", WhileAlive([this](PopupResult result, const std::any&) { OnBattleLose(result); })));
    } else if (TargetShipData->BattleResult == BattleResult::Win) {
        PopupData data(PopupType::One, "",
                       WhileAlive([this](PopupResult, const std::any&) { SetState(BattleState::End); }));
        data.PopupObject = GetBattleRewardList(TargetShipData->Idx);
        PopupManager::Instance().Open<PopupBattleWin>(std::move(data));
    }
}

void BattleManager::OnBattleLose(PopupResult result) {
    // The back key answers neither: the ship goes home as at the exit button, or the battle would stay at its result
    // with no popup and no button left to press.
    if (result == PopupResult::Yes)
        Revive();
    else
        SetState(BattleState::End);
}

void BattleManager::Revive() {
    if (!TargetShipData)
        return SetState(BattleState::End);
    // Each revival costs one base price more than the last: at a base of 10, the first costs 10
    // and the third 30. The base is widened to 64 bits before the multiplication, so the product
    // is not limited to an int.
    const std::int64_t price = std::int64_t{Define::BattleRevivalPrice} * (UserRevivalCnt + 1);
    if (!UserDataManager::Instance().CheckUserGoods(GoodsType::Dia, price, true,
                                                    WhileAlive([this](PopupResult result, const std::any& param) {
                                                        CheckBattleLoseUserGoodsResult(result, param);
                                                    })))
        return;
    NetManager::Instance().ShipBattleStart(TargetShipData->Idx, isShowAd,
                                           KeepAlive([this](const Json& reply) { RecvRevival(reply); }));
}

void BattleManager::RecvRevival(const Json& reply) {
    // Stored first, because the lookup below reads the new data. The target is then fetched again
    // by index, as the reply may have replaced its object or removed it.
    UserDataManager::Instance().RecvServerData(reply);
    if (TargetShipData)
        TargetShipData = ShipManager::Instance().GetShipData(TargetShipData->Idx);
    if (TargetShipData) {
        // The fleets are not placed anew for a revival, so the ally already on the field has to be
        // set back to full HP here.
        if (Ship* ally = GetShipData(BattleTeamType::Ally, TargetShipData->Idx); ally && ally->BattleShipData)
            ally->RefreshHp(ToInt(ally->BattleShipData->MaxHp));
    }
    battleLogIndex = 0;
    isShowAd = false;
    SetState(BattleState::Battle);
}

void BattleManager::CheckBattleLoseUserGoodsResult(PopupResult result, const std::any& param) {
    // Either way the battle stays at its result: the market's close, or this, opens the battle screen again, and
    // with it the lose popup.
    if (result != PopupResult::Yes)
        return UIManager::Instance().OpenUI();
    UserDataManager::CheckUserGoodsResult(result, param);
}

void BattleManager::ClearField() {
    for (const auto& [team, ships] : battleShipDic) {
        for (const auto& [idx, ship] : ships) {
            if (!ship)
                continue;
            ship->ReleaseObj();
            ship->GetNode().Destroy();
        }
    }
    battleShipDic.clear();
    // These may hang under the battle screen and vanish with it, so each handle is tested.
    for (const auto& widget : uiBattleLogList) {
        if (widget)
            widget->GetNode().Destroy();
    }
    for (const auto& widget : uiBattleHealLogList) {
        if (widget)
            widget->GetNode().Destroy();
    }
    // An emptied pool loads new widgets in the next battle; handles left to destroyed ones would
    // make PoolWidget throw.
    uiBattleLogList.clear();
    uiBattleHealLogList.clear();
}

void BattleManager::StepEnd() {
    // A step still waiting would move the next battle, or open this one's screen again over the town.
    CancelSchedule();
    TimeManager::set_TimeScale(1);
    ClearField();
    // Only the battle's own screen closes: after a restart the title may be on top, and it stays the title's.
    UIManager& ui = UIManager::Instance();
    if (UIBattle* screen = UIBattle::Instance(); screen && ui.GetUIBaseNow() == screen)
        ui.CloseUI();
    // An end reached when Main has already left Battle does not pull it into Town.
    if (Main::Instance().State == MainState::Battle)
        Main::Instance().SetState(MainState::Town);
}

void BattleManager::Release() {
    Singleton::Release();
    // A step left waiting would find the state None, and SetNextState would go on to Init and open
    // a battle.
    CancelSchedule();
    BattleState = BattleState::None;
    TargetShipData = nullptr;
    battleShipDataListDic.clear();
    battleLogDataList.clear();
    battleRewardsDic.clear();
    targetBattleLogDatas.clear();
    battleLogIndex = 0;
    invokeTime = 0;
    UserRevivalCnt = 0;
    ClearField();
    // A restart in the middle of a battle at double speed would leave the title running fast.
    TimeManager::set_TimeScale(1);
}

} // namespace game
