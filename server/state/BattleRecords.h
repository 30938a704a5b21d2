#pragma once

#include "server/frame/Kinds.h"
#include "server/state/Fields.h"

namespace server {

/// The pirate battle of a ship at a dock, from its set-up until the ship is home: both fleets with their HP as the
/// last fight left them, and the revivals bought in it.
struct Battle {
    int Idx = 0; ///< The ship's berth.
    /// The records of "user_battle_ships", by battle index.
    base::Json Ships = base::Json::Map();
    int RevivalCnt = 0;
    /// An ad has paid for the first revival.
    int AdRevival = 0;

    void Describe(Fields& fields);
};

/// What a ship's last battle won, in order. The ships among them wait to be taken or sold.
struct BattleRewards {
    struct Reward {
        ItemType Type = ItemType::UserGoods;
        int Idx = 0;
        std::int64_t Count = 0;
    };

    int Idx = 0; ///< The ship's berth.
    std::vector<Reward> Items;

    /// Sent as "ItTp{i}", "ItIdx{i}" and "ItNum{i}" from 1.
    void Describe(Fields& fields);
};

} // namespace server
