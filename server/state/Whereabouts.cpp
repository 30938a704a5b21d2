/*
 * Keeps the last reported position of each player in a table and finds those within a box around a
 * point. Degrees become whole steps on the way in and are divided back on the way out.
 */
#include "server/state/Whereabouts.h"

#include "base/Numbers.h"
#include "server/state/Fields.h"

namespace server {
namespace {

// Millionths of a degree, a tenth of a metre, since the database keeps whole numbers and texts alone.
constexpr double Steps = 1e6;

constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS whereabouts (
        user INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, x INTEGER NOT NULL, y INTEGER NOT NULL,
        time TEXT NOT NULL);
)";

// Rounds to the nearest step and does not cut off: 51.5 degrees become 51500000.
std::int64_t InSteps(float degrees) {
    return base::ToInt64(std::nearbyint(degrees * Steps));
}

} // namespace

Whereabouts::Whereabouts(Database& database) : database_(database) {
    database_.RunScript(Schema);
}

// The user is the primary key, so a new report replaces the player's last one.
void Whereabouts::Report(const Position& position, base::DateTime time) {
    database_.Run("REPLACE INTO whereabouts VALUES (?, ?, ?, ?)",
                  {position.UserId, InSteps(position.XPos), InSteps(position.YPos), TimeText(time)});
}

std::vector<Position> Whereabouts::Near(const Position& centre, float degrees, base::DateTime since) {
    const std::int64_t reach = InSteps(degrees);
    const std::int64_t x = InSteps(centre.XPos);
    const std::int64_t y = InSteps(centre.YPos);
    std::vector<Position> near;
    for (const auto& row :
         database_.Run("SELECT user, x, y FROM whereabouts WHERE x BETWEEN ? AND ? AND y BETWEEN ? AND ? AND time >= ?",
                       {x - reach, x + reach, y - reach, y + reach, TimeText(since)})) {
        near.push_back({.UserId = static_cast<int>(*row[0].IfInteger()),
                        .XPos = static_cast<float>(static_cast<double>(*row[1].IfInteger()) / Steps),
                        .YPos = static_cast<float>(static_cast<double>(*row[2].IfInteger()) / Steps)});
    }
    return near;
}

void Whereabouts::Forget(int userId) {
    database_.Run("DELETE FROM whereabouts WHERE user = ?", {userId});
}

} // namespace server
