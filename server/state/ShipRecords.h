#pragma once

#include "server/frame/Kinds.h"
#include "server/state/Fields.h"

#include <array>

namespace server {

NAMED_ENUM(BattleResult, BeforeBattle, Setting, Win, Lose, Escape);

/// What a ship's luck rolled, in percent, and the upgrade steps of its three values, each as level x 10 + the lucky
/// steps that the level brought.
struct ShipLuck {
    int SpeedPer = 0;
    int LoadPer = 0;
    int RepairPer = 0;
    std::array<int, 3> Steps{}; ///< Speed, load, luck.

    void Describe(Fields& fields);
};

/// A ship at a dock; its index is its berth. `Seconds` is the length of its timer.
struct Ship {
    int Idx = 0;
    int TableIdx = 0;
    int LukIdx = 0;
    TimeKind Kind = TimeKind::Wait;
    base::DateTime Start;
    int Seconds = 0;
    int PortIdx = 0;
    int BattlePer = 0;
    server::BattleResult BattleResult = BattleResult::BeforeBattle;
    int QuotedPer = 0;
    int PortItems = 0;
    int Durability = 0;
    int Speed = 0;
    int MaxLoad = 0;
    int RepairPer = 0;
    int LukPer = 0;
    int SafeSail = 0;

    base::DateTime End() const { return Start.AddSeconds(Seconds); }
    void Describe(Fields& fields);
};

/// The luck of a ship at a dock, by its berth.
struct ShipUpgrades {
    int Idx = 0;
    ShipLuck Luck;

    void Describe(Fields& fields);
};

/// What a ship at a dock carries: its slots, numbered from 1.
struct ShipCargo {
    struct Slot {
        int ItemIdx = 0;
        std::int64_t Count = 0;
    };
    static constexpr int Slots = 5;

    int Idx = 0;
    std::array<Slot, Slots> Hold{};

    std::int64_t Total() const;
    void Describe(Fields& fields);
};

struct ShipName {
    int Idx = 0;
    std::string Name;

    void Describe(Fields& fields);
};

/// A ship in the ship storage, with its luck.
struct StoredShip {
    int Idx = 0;
    int TableIdx = 0;
    int LukIdx = 0;
    int Durability = 0;
    int Speed = 0;
    int MaxLoad = 0;
    int RepairPer = 0;
    int LukPer = 0;
    ShipLuck Luck;

    void Describe(Fields& fields);
};

} // namespace server

namespace server {

/// The player's standing at a port, and the port's quote of the day `QuoteDay`.
struct PortStanding {
    int Idx = 0;
    int Point = 0;
    int SpecialCount = 0;
    std::string SpecialDay; ///< yyyyMMdd of `SpecialCount`.
    int QuotedPer = 100;
    base::DateTime QuoteDay;

    void Describe(Fields& fields);
};

/// What the player's last voyage brought, for the ad that adds to it.
struct LastVoyage {
    int Idx = 0;
    std::int64_t TradeGold = 0;

    void Describe(Fields& fields);
};

/// The craze offer that a ship carries to its port.
struct CrazeOffer {
    int Idx = 0; ///< The ship's berth.
    int PortIdx = 0;
    int ItemIdx = 0;
    std::int64_t Count = 0;

    void Describe(Fields& fields);
};

/// One port of a craze-trade event: the product it wants and how much of it was sold there.
struct CrazePort {
    int Idx = 0;
    int ItemIdx = 0;
    std::int64_t Sold = 0;
    std::int64_t Wanted = 0;
    std::int64_t Period = 0; ///< The event that this belongs to.

    void Describe(Fields& fields);
};

} // namespace server
