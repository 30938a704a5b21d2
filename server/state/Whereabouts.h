#pragma once

#include "base/DateTime.h"
#include "server/state/Database.h"

namespace server {

/// Where a player last said to be, in degrees: x the latitude, y the longitude.
struct Position {
    int UserId = 0;
    float XPos = 0;
    float YPos = 0;
};

/// The positions that players report from the location map, so that those near each other meet there.
class Whereabouts {
public:
    explicit Whereabouts(Database& database);

    void Report(const Position& position, base::DateTime time);
    /// Those who reported since that time, within a box of that many degrees either way.
    std::vector<Position> Near(const Position& centre, float degrees, base::DateTime since);
    void Forget(int userId);

private:
    Database& database_;
};

} // namespace server
