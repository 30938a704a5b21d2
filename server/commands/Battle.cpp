// Pirate battles: a ship that meets pirates on its voyage fights them here, turn by turn, and the client replays the
// log. Allies have the battle indexes 10 to 19, pirates 20 to 29.
#include "server/commands/Battle.h"
#include "server/commands/Fleet.h"
#include "server/commands/Rewards.h"
#include "server/frame/Commands.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

using base::Json;

// The tens digit tells the sides apart, and Fighter::IsAlly relies on it. The player has the
// single index 11, and up to three pirates take 21 to 23.
constexpr int AllyIdx = 11;
constexpr int FirstPirateIdx = 21;
constexpr int PirateTypeFirst = 40;
constexpr int PirateTypeLast = 44;
constexpr int RewardShipFirst = 62;
constexpr int RewardShipLast = 66;
/// The development levels that each stronger kind of pirate needs.
constexpr int PirateLevelStep = 4;
constexpr int PirateLevelStart = 3;
constexpr int RevivalPriceDia = 5;
/// Past this many turns the pirates give up, and the side that kept more of its HP wins.
constexpr int TurnsMax = 40;

// Used as bits: RollBuffs joins them with "or", and Buff and Fight test them with "and". A further
// buff needs a bit of its own, such as 4, because 3 would read as both buffs at once.
NAMED_ENUM(BuffBit, None, AtkUp, HpUp);

// The fight's odds, in percent.
constexpr int BuffPer = 30;
constexpr int MissPer = 12;
constexpr int BroadsidePer = 30;
constexpr int CriticalMinPer = 5;
constexpr int CriticalMaxPer = 50;
constexpr double CriticalFactor = 1.6;
constexpr int HealPer = 40;
constexpr double HealShare = 0.2;
constexpr double HealBelowShare = 0.6;
constexpr double DamageSpread = 0.15;
// What the pirates bring, against the player's ship.
constexpr double PirateStrengthMin = 0.55;
constexpr double PirateStrengthMax = 1.05;
// The spoils, in percent where not counts.
constexpr int GoldPerStrength = 40;
constexpr int DiaPer = 20;
constexpr int DiaMax = 3;
constexpr int SpecialtyPer = 50;
constexpr int SpecialtyMin = 3;
constexpr int SpecialtyMax = 10;
constexpr int RewardShipPer = 12;

// Reads a JSON number whether it is held as a real or as an integer. A value that is neither
// counts as 0.
double Number(const Json& value) {
    if (const double* real = value.IfReal())
        return *real;
    const std::int64_t* integer = value.IfInteger();
    return integer ? static_cast<double>(*integer) : 0;
}

/// One ship of the fight, read from and written back to its record.
struct Fighter {
    // Kept whole, so that fields the fight has no use for, such as SpLukIdx, come through Saved
    // unchanged. Only Hp is written back.
    Json Record;
    int Idx = 0;
    double Atk = 0;
    double MaxHp = 0;
    double Hp = 0;
    double LukPer = 0;
    int Buffs = 0;

    // The body reads the member Record, which is already filled, because the parameter of nearly
    // the same name has been moved from.
    explicit Fighter(Json record) : Record(std::move(record)) {
        Idx = static_cast<int>(Number(Record["BtlSpIdx"]));
        Atk = Number(Record["Atk"]);
        MaxHp = Number(Record["MaxHp"]);
        Hp = Number(Record["Hp"]);
        LukPer = Number(Record["LukPer"]);
        Buffs = static_cast<int>(Number(Record["BufBit"]));
    }
    bool IsAlly() const { return Idx / 10 == 1; }
    bool IsAfloat() const { return Hp > 0; }
    // HP stays whole throughout a fight: BattleShip rounds it, and damage and healing are rounded
    // as well. A ship shown at 0 is therefore sunk.
    int ShownHp() const { return static_cast<int>(std::lround(std::max(Hp, 0.0))); }
    Json Saved() const {
        Json record = Record;
        record.Set("Hp", ShownHp());
        return record;
    }
};

// Both ends can come up, and low must not be above high.
int Roll(Call& call, int low, int high) {
    return std::uniform_int_distribution(low, high)(call.Random);
}

// The die shows 1 to 100, so 0 percent never succeeds and 100 always does.
bool Chance(Call& call, int percent) {
    return Roll(call, 1, 100) <= percent;
}

double Between(Call& call, double low, double high) {
    return std::uniform_real_distribution(low, high)(call.Random);
}

/// A ship's part in a battle: its attack from its speed, its HP from its hold, both from its battle strength.
double AttackOf(int strength, int speed) {
    // With strength 100 and speed 200 the attack is 100 + 4 = 104.
    return strength + speed / 50.0;
}

double HpOf(int strength, int maxLoad) {
    // With strength 100 and a hold of 50 the HP is 400 + 100 = 500.
    return strength * 4.0 + maxLoad * 2.0;
}

// Hp starts equal to MaxHp. SetUpFleets then lowers it for a player's ship that arrives damaged.
Json BattleShip(int idx, int tableIdx, int lukIdx, double atk, double hp, double lukPer, int buffs) {
    return Json::Map({{"BtlSpIdx", idx},
                      {"SpTbIdx", tableIdx},
                      {"SpLukIdx", lukIdx},
                      {"Atk", std::lround(atk)},
                      {"MaxHp", std::lround(hp)},
                      {"Hp", std::lround(hp)},
                      {"LukPer", std::lround(lukPer)},
                      {"BufBit", buffs}});
}

int RollBuffs(Call& call) {
    int buffs = 0;
    if (Chance(call, BuffPer))
        buffs |= static_cast<int>(BuffBit::AtkUp);
    if (Chance(call, BuffPer))
        buffs |= static_cast<int>(BuffBit::HpUp);
    return buffs;
}

/// The buffs, as the constants give them.
void Buff(const Tables& tables, int buffs, double& atk, double& hp) {
    // The bits are tested one by one, so a ship may have both buffs. HpUp raises the maximum here
    // and also lets the ship heal during Fight.
    if (buffs & static_cast<int>(BuffBit::AtkUp))
        atk *= 1 + tables.Const(ConstValueKind::BattleAtkBuffPer) / 100.0;
    if (buffs & static_cast<int>(BuffBit::HpUp))
        hp *= 1 + tables.Const(ConstValueKind::BattleDefBuffPer) / 100.0;
}

/// The kind of pirate that haunts a port: stronger the further the port lies in the player's development.
int PirateTypeOf(const Row& port) {
    // Development level 11 gives 40 + (11 - 3) / 4 = 42. Levels below 7 give 40, and from level 19
    // on the clamp holds the type at 44, within the range that Spoils maps to reward ships.
    return std::clamp(PirateTypeFirst + (port.Int("OpenDevLevel") - PirateLevelStart) / PirateLevelStep,
                      PirateTypeFirst, PirateTypeLast);
}

/// Both fleets: the player's ship as it is, damage and all, and one to three pirates as strong, together, as a
/// share of it that the dice decide.
Json SetUpFleets(Call& call, const Ship& ship) {
    const Tables& tables = call.Tables;
    const Row& type = tables["Ships"].Get(ship.TableIdx);
    // At least 1, because the ally's HP is divided by it below.
    const int fullDurability = std::max(type.Int("Durability"), 1);
    int buffs = RollBuffs(call);
    double atk = AttackOf(type.Int("BtlStVal"), ship.Speed);
    double maxHp = HpOf(type.Int("BtlStVal"), ship.MaxLoad);
    // The ally is buffed before the pirates are derived from the same atk and maxHp, so a lucky
    // roll for the player makes the pirates stronger too.
    Buff(tables, buffs, atk, maxHp);
    Json ally = BattleShip(AllyIdx, ship.TableIdx, ship.LukIdx, atk, maxHp, ship.LukPer, buffs);
    // Durability carries over as a share of HP: 30 of 60 with a maximum of 500 gives 250. The
    // floor of 1 keeps a worn-out ship afloat at the start, since a ship with 0 HP would have lost
    // before the first shot.
    ally.Set("Hp", std::max(1L, std::lround(maxHp * std::clamp(ship.Durability, 0, fullDurability) / fullDurability)));

    Json fleets = Json::Map();
    fleets.Set(std::to_string(AllyIdx), ally);
    const Row& port = tables["Ports"].Get(ship.PortIdx);
    const int pirates = Roll(call, 1, 3);
    // The share is split among the pirates: 0.9 with three of them gives 0.3 each, before each
    // one's own variation of a tenth and its buffs.
    const double strength = Between(call, PirateStrengthMin, PirateStrengthMax) / pirates;
    std::vector<const Row*> lucks;
    for (const Row& row : tables["Ship_Luk_Option"].Rows)
        lucks.push_back(&row);
    for (int i = 0; i < pirates; ++i) {
        // Each pirate is of the port's kind or the one below it. The second clamp keeps the
        // weakest kind from dropping to 39.
        const int pirateType = std::clamp(PirateTypeOf(port) + Roll(call, -1, 0), PirateTypeFirst, PirateTypeLast);
        // One pirate in four gets a luck option, the others 0. The test for an empty table comes
        // first, because Roll could not draw from 0 to -1.
        const int lukIdx =
            !lucks.empty() && Chance(call, 25)
                ? lucks.at(static_cast<std::size_t>(Roll(call, 0, int(lucks.size()) - 1)))->Int("OptionIdx")
                : 0;
        int pirateBuffs = RollBuffs(call);
        double pirateAtk = atk * strength * Between(call, 0.9, 1.1);
        double pirateHp = maxHp * strength * Between(call, 0.9, 1.1);
        Buff(tables, pirateBuffs, pirateAtk, pirateHp);
        // The map key and BtlSpIdx must be the same index, since ShipBattleStart rebuilds the map
        // from BtlSpIdx after the fight.
        const int idx = FirstPirateIdx + i;
        fleets.Set(std::to_string(idx),
                   BattleShip(idx, pirateType, lukIdx, pirateAtk, pirateHp, Roll(call, 5, 15), pirateBuffs));
    }
    return fleets;
}

/// Fights on from where the fleets stand, the player's side first, until one side is sunk. True when the player wins.
bool Fight(Call& call, std::vector<Fighter>& fleet, Json& log) {
    // Looks at the fleet afresh on each call, so the loop below stops as soon as a side has no
    // ship left.
    const auto afloat = [&](bool allies) {
        return std::ranges::any_of(fleet, [&](const Fighter& f) { return f.IsAlly() == allies && f.IsAfloat(); });
    };
    bool allies = true;
    // A turn belongs to one side, so the limit of 40 gives each side 20. Ships of the side whose
    // turn it is act in the order of the fleet.
    for (int turn = 0; turn < TurnsMax && afloat(true) && afloat(false); ++turn, allies = !allies) {
        for (Fighter& actor : fleet) {
            if (actor.IsAlly() != allies || !actor.IsAfloat())
                continue;
            // Gathered again for each actor, because the one before it may have sunk a foe. The
            // pointers stay valid since the fleet neither grows nor shrinks during the fight.
            std::vector<Fighter*> foes;
            for (Fighter& other : fleet) {
                if (other.IsAlly() != allies && other.IsAfloat())
                    foes.push_back(&other);
            }
            // An earlier ship of this side has sunk the last foe. The rest of the side does not
            // act and leaves no entry in the log.
            if (foes.empty())
                break;
            Json entry = Json::Map({{"BtlSpIdx", actor.Idx}, {"Heal", 0}});
            // The roll comes last, so only a buffed ship below 60 percent of its HP uses one. With
            // a maximum of 500, a ship at 280 that succeeds gains 100 and goes on with 380.
            if ((actor.Buffs & static_cast<int>(BuffBit::HpUp)) && actor.Hp < actor.MaxHp * HealBelowShare &&
                Chance(call, HealPer)) {
                const double heal = std::round(actor.MaxHp * HealShare);
                actor.Hp = std::min(actor.MaxHp, actor.Hp + heal);
                entry.Set("Heal", static_cast<int>(heal));
            }
            // The actor's HP after healing and before its shots. The HP of the ships it hits is in
            // the entries of AtkLog.
            entry.Set("ChgHp", actor.ShownHp());
            std::ranges::shuffle(foes, call.Random);
            // The shuffle makes the first foes random and distinct, so a broadside hits two
            // different ships. With a single foe left there is no second target, and no roll is
            // made.
            const std::size_t shots = foes.size() > 1 && Chance(call, BroadsidePer) ? 2 : 1;
            Json hits = Json::List();
            for (std::size_t s = 0; s < shots; ++s) {
                Fighter& target = *foes[s];
                int damage = 0;
                bool critical = false;
                if (!Chance(call, MissPer)) {
                    // Luck is the chance of a critical hit, held between 5 and 50 percent whatever
                    // the record says.
                    critical = Chance(call, std::clamp(static_cast<int>(actor.LukPer), CriticalMinPer, CriticalMaxPer));
                    const double dealt =
                        actor.Atk * Between(call, 1 - DamageSpread, 1 + DamageSpread) * (critical ? CriticalFactor : 1);
                    // An attack of 100 with a spread of 1.1 and a critical hit deals 176. A hit
                    // costs at least 1 HP, while a miss is logged with 0 damage.
                    damage = std::max(1, static_cast<int>(std::lround(dealt)));
                    target.Hp = std::max(0.0, target.Hp - damage);
                }
                // AtkBtlSpIdx is the ship that was shot at. The one that fired is BtlSpIdx in the
                // enclosing entry.
                hits.Append(Json::Map(
                    {{"AtkBtlSpIdx", target.Idx}, {"Atk", damage}, {"ChgHp", target.ShownHp()}, {"Cri", critical}}));
            }
            entry.Set("AtkLog", std::move(hits));
            log.Append(std::move(entry));
        }
    }
    // Both sides cannot be sunk at once, because a ship damages only the other side, so the order
    // of these two tests does not matter.
    if (!afloat(false))
        return true;
    if (!afloat(true))
        return false;
    // Neither side is sunk: the pirates give up when they have lost more of their HP than the player's side.
    const auto share = [&](bool side) {
        // HP is pooled over the side, sunk ships included. An ally with 250 of 500 beats pirates
        // with 100 of 400, and a tie goes to the player. Damage that the ship brought into the
        // battle counts against it, as MaxHp is its full HP.
        double hp = 0;
        double max = 0;
        for (const Fighter& f : fleet) {
            if (f.IsAlly() == side) {
                hp += f.Hp;
                max += f.MaxHp;
            }
        }
        return max > 0 ? hp / max : 0;
    };
    return share(true) >= share(false);
}

/// The voyage goes on from its battle point.
void ResumeVoyage(Call& call, Ship& ship) {
    // Moves the start so that exactly the share up to the battle point has passed. With 600
    // seconds and a battle at 40 percent the start becomes 240 seconds ago and 360 remain, however
    // long the ship waited at the battle.
    ship.Start = call.Now.AddSeconds(-static_cast<int>(std::lround(ship.Seconds * ship.BattlePer / 100.0)));
}

/// Gold for the pirates' strength, perhaps diamonds and the port's specialty, and now and then a ship. All but the
/// ships are the player's at once; the ships wait to be taken or sold.
std::vector<BattleRewards::Reward> Spoils(Call& call, const Ship& ship, const std::vector<Fighter>& fleet) {
    std::vector<BattleRewards::Reward> spoils;
    int strength = 0;
    int strongest = PirateTypeFirst;
    // Counts every pirate, sunk or not, so a win by the turn limit pays as much as sinking them
    // all.
    for (const Fighter& f : fleet) {
        if (f.IsAlly())
            continue;
        const int type = static_cast<int>(Number(f.Record["SpTbIdx"]));
        strength += call.Tables["Ships"].Get(type).Int("BtlStVal");
        strongest = std::max(strongest, type);
    }
    // A strength of 50 in all gives 2000 gold before the variation of a fifth. The least is 100,
    // so a won battle has at least one reward.
    const auto gold = static_cast<std::int64_t>(std::lround(strength * GoldPerStrength * Between(call, 0.8, 1.2)));
    spoils.push_back({ItemType::UserGoods, static_cast<int>(GoodsType::Gold), std::max<std::int64_t>(gold, 100)});
    if (Chance(call, DiaPer))
        spoils.push_back({ItemType::UserGoods, static_cast<int>(GoodsType::Dia), Roll(call, 1, DiaMax)});
    // A port whose index is 0 has no specialty to give, and no roll is made for it.
    if (const int specialty = call.Tables["Ports"].Get(ship.PortIdx).Int("SpecialtiesIdx");
        specialty > 0 && Chance(call, SpecialtyPer))
        spoils.push_back({ItemType::Products, specialty, Roll(call, SpecialtyMin, SpecialtyMax)});
    if (Chance(call, RewardShipPer)) {
        // The strongest pirate decides the ship: type 42 gives 64.
        const int type = std::min(RewardShipFirst + (strongest - PirateTypeFirst), RewardShipLast);
        spoils.push_back({ItemType::Ships, type, 1});
    }
    // Ships stay in the list ungranted, for ShipBattleRwd or DeliverBattleRewards. The goods stay
    // in it too, although they have been paid, so nothing may grant the list again as a whole.
    for (const BattleRewards::Reward& reward : spoils) {
        if (reward.Type != ItemType::Ships)
            Grant(call, reward.Type, reward.Idx, reward.Count);
    }
    return spoils;
}

/// The ship's record of durability follows what the fight left of its HP.
void Wear(Call& call, Ship& ship, const Fighter& ally) {
    const int full = call.Tables["Ships"].Get(ship.TableIdx).Int("Durability");
    const double share = ally.MaxHp > 0 ? std::clamp(ally.Hp / ally.MaxHp, 0.0, 1.0) : 0;
    // The minimum keeps a fight from repairing the ship. One that came with 30 of 60 and healed to
    // 300 of 500 HP would be at 36, and stays at 30.
    ship.Durability = std::min(ship.Durability, static_cast<int>(std::lround(full * share)));
}

// The common gate of setting up, fighting and escaping: the ship must be on a voyage that has a
// battle point. ShipBattleRwd does without it and goes by the stored rewards alone.
Ship& BattleShipOf(Call& call) {
    Ship& ship = call.Player.Ships.Edit(call.Params["SpIdx"].Int());
    Require(ship.Kind == TimeKind::InProgress && ship.BattlePer > 0, Code::NotAllowed, "battle");
    return ship;
}

void SendRevivals(Call& call, const Battle& battle) {
    call.Reply.Set("user_battles", Json::Map({{"RevivalCnt", battle.RevivalCnt}}));
}

void ShipBattleSet(Call& call) {
    Ship& ship = BattleShipOf(call);
    // The result moves from BeforeBattle to Setting below, so a second call is refused and the
    // fleets cannot be rolled again.
    Require(ship.BattleResult == BattleResult::BeforeBattle, Code::NotAllowed, "set up");
    // Rounded up to whole seconds: 40 percent of 601 seconds is 240.4, so the battle opens after
    // 241.
    Require(call.Now >= ship.Start.AddSeconds(static_cast<int>(std::ceil(ship.Seconds * ship.BattlePer / 100.0))),
            Code::NotFinished, "battle point");
    Battle& battle = call.Player.Battles.Put(ship.Idx);
    // A whole new value, so revivals and a rewarded ad from an earlier battle of this ship do not
    // carry over.
    battle = Battle{.Idx = ship.Idx, .Ships = SetUpFleets(call, ship)};
    ship.BattleResult = BattleResult::Setting;
    call.Reply.Set("user_battle_ships", battle.Ships);
    SendRevivals(call, battle);
}

// Runs the whole fight in one call. It starts from Setting, or from Lose, which makes it a paid
// revival; after a win or an escape it is refused.
void ShipBattleStart(Call& call) {
    Player& player = call.Player;
    Ship& ship = BattleShipOf(call);
    Battle& battle = player.Battles.Edit(ship.Idx);
    std::vector<Fighter> fleet;
    for (const auto& [key, record] : battle.Ships.Members())
        fleet.emplace_back(record);
    Require(!fleet.empty(), Code::NotFound, "fleets");
    if (ship.BattleResult == BattleResult::Lose) {
        // The ad pays only for the first revival, and only once MarkRevivalAd has marked the
        // battle. Otherwise the price rises by 5 diamonds each time: 5, 10, 15.
        const bool byAd = call.Params["AdFlg"].Flag() && battle.RevivalCnt == 0 && battle.AdRevival;
        if (!byAd)
            player.Pay(GoodsType::Dia, std::int64_t{RevivalPriceDia} * (battle.RevivalCnt + 1));
        ++battle.RevivalCnt;
        // Only the player's side is restored. The pirates keep the HP that the lost fight left
        // them, and sunk ones stay sunk.
        for (Fighter& f : fleet) {
            if (f.IsAlly())
                f.Hp = f.MaxHp;
        }
        // The raised ship fights whole, so what it keeps of its durability follows this fight, not the lost one.
        ship.Durability = call.Tables["Ships"].Get(ship.TableIdx).Int("Durability");
    } else {
        Require(ship.BattleResult == BattleResult::Setting, Code::NotAllowed, "fought");
    }
    Json log = Json::List();
    const bool won = Fight(call, fleet, log);
    // The state after the fight replaces the one before it, so that a revival goes on from here.
    battle.Ships = Json::Map();
    for (const Fighter& f : fleet)
        battle.Ships.Set(std::to_string(f.Idx), f.Saved());
    const auto ally = std::ranges::find_if(fleet, &Fighter::IsAlly);
    if (ally != fleet.end())
        Wear(call, ship, *ally);
    ship.BattleResult = won ? BattleResult::Win : BattleResult::Lose;
    // Done after a defeat as well, so the voyage continues whether or not the player revives the
    // ship. A revival sets the start back to the battle point once more.
    ResumeVoyage(call, ship);

    BattleRewards& rewards = player.BattleRewards.Put(ship.Idx);
    rewards.Items = won ? Spoils(call, ship, fleet) : std::vector<BattleRewards::Reward>{};
    // A defeat has no rewards, and its empty record is not kept.
    if (rewards.Items.empty())
        player.BattleRewards.Remove(ship.Idx);
    call.Reply.Set("battle_logs", std::move(log));
    SendRevivals(call, battle);
}

void ShipBattleEscape(Call& call) {
    Player& player = call.Player;
    Ship& ship = BattleShipOf(call);
    // After a result the battle is over already: leaving it changes nothing.
    if (ship.BattleResult != BattleResult::BeforeBattle && ship.BattleResult != BattleResult::Setting)
        return;
    const int reduce = call.Tables.Const(ConstValueKind::BattleEscapeDurabilityReducePer);
    // A reduction of 20 percent takes a durability of 50 to 40. The clamp keeps an odd constant
    // from raising it or making it negative.
    ship.Durability = static_cast<int>(std::lround(ship.Durability * std::clamp(100 - reduce, 0, 100) / 100.0));
    ship.BattleResult = BattleResult::Escape;
    ResumeVoyage(call, ship);
    // A ship that flees before the setup has no fleets stored yet.
    if (player.Battles.Find(ship.Idx))
        player.Battles.Remove(ship.Idx);
}

void ShipBattleRwd(Call& call) {
    Player& player = call.Player;
    const int idx = call.Params["SpIdx"].Int();
    const int position = call.Params["RwdIdx"].Int();
    const bool sell = call.Params["SellFlg"].Flag();
    BattleRewards& rewards = player.BattleRewards.Edit(idx);
    // Positions count from 1 over the whole list, goods included, so a ship behind gold and
    // diamonds is number 3.
    Require(position >= 1 && position <= std::ssize(rewards.Items), Code::BadRequest, "RwdIdx");
    const BattleRewards::Reward reward = rewards.Items.at(static_cast<std::size_t>(position - 1));
    Require(reward.Type == ItemType::Ships, Code::NotAllowed, "not a ship");
    if (sell)
        player.Goods.Add(GoodsType::Gold, ShipSellPrice(call.Tables, reward.Idx));
    else
        LaunchShip(call, reward.Idx);
    // Removed only after the sale or the launch, so a launch that throws leaves the ship in the
    // list. Rewards behind it move up by one position.
    rewards.Items.erase(rewards.Items.begin() + (position - 1));
    if (rewards.Items.empty())
        player.BattleRewards.Remove(idx);
}

} // namespace

void SendWaitingBattle(Call& call) {
    for (const Ship& ship : call.Player.Ships.All()) {
        const Battle* battle = call.Player.Battles.Find(ship.Idx);
        if (ship.BattleResult == BattleResult::Setting && battle) {
            call.Reply.Set("user_battle_ships", battle->Ships);
            return SendRevivals(call, *battle);
        }
    }
}

// The request names no ship, so the first lost battle without a revival gets the mark, which
// ShipBattleStart then accepts instead of diamonds. With no such battle the ad is refused.
void MarkRevivalAd(Call& call) {
    Player& player = call.Player;
    for (const Ship& ship : player.Ships.All()) {
        const Battle* battle = player.Battles.Find(ship.Idx);
        if (ship.BattleResult == BattleResult::Lose && battle && battle->RevivalCnt == 0) {
            player.Battles.Edit(ship.Idx).AdRevival = 1;
            return;
        }
    }
    throw Refusal(Code::NotAllowed, "no revival");
}

void DeliverBattleRewards(Call& call, int shipIdx) {
    Player& player = call.Player;
    if (player.Battles.Find(shipIdx))
        player.Battles.Remove(shipIdx);
    if (!player.BattleRewards.Find(shipIdx))
        return;
    for (const BattleRewards::Reward& reward : player.BattleRewards.Get(shipIdx).Items) {
        // Spoils has already granted the goods, and granting them here would pay them twice.
        if (reward.Type != ItemType::Ships)
            continue;
        // Asked again for each ship, since the launch before may have taken the last berth.
        if (HasFreeBerth(player))
            LaunchShip(call, reward.Idx);
        else
            player.Goods.Add(GoodsType::Gold, ShipSellPrice(call.Tables, reward.Idx));
    }
    player.BattleRewards.Remove(shipIdx);
}

Commands BattleCommands() {
    return {
        {"Ship/ShipBattleSet", ShipBattleSet},
        {"Ship/ShipBattleStart", ShipBattleStart},
        {"Ship/ShipBattleEscape", ShipBattleEscape},
        {"Ship/ShipBattleRwd", ShipBattleRwd},
    };
}

} // namespace server
