#pragma once

#include "server/frame/Kinds.h"
#include "server/state/Fields.h"

namespace server {

struct Timer {
    TimeKind Kind = TimeKind::Wait;
    base::DateTime Start;
    base::DateTime End;

    void Describe(Fields& fields);
};

/// A building, a decoration, the warehouse or the exchange, standing on a land.
struct Placed {
    ItemType Type = ItemType::Builds;
    int Idx = 0;      ///< For `Etc_Builds`, the `EtcBuildingType`.
    int TableIdx = 0; ///< The row in the table of its kind: for `Etc_Builds`, the level.
    LandKind Land = LandKind::Tessara;
    int X = 0;
    int Y = 0;
    bool Mirrored = false;
    server::Timer Timer;
    int Method = 0; ///< Bits: 1 doubled, 2 lucky spin, 4 doubled by a skill.
    int ResultCnt = 0;
    int HelperUserId = 0;

    void Describe(Fields& fields);
};

/// The copies of one building or decoration that are kept off the land.
struct StoredBuilding {
    int Idx = 0;
    ItemType Type = ItemType::Builds;
    int TableIdx = 0;
    int Cnt = 0;

    void Describe(Fields& fields);
};

/// The time that all decorations with one special skill share. Its index is the decoration kind.
struct SkillTime {
    int Idx = 0;
    server::Timer Timer;

    void Describe(Fields& fields);
};

} // namespace server
