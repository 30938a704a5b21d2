/*
 * Decides what fits on a land. LayOut builds a Grid from the records of the warehouse and
 * exchange, the buildings and the decorations, and refuses the command at the first one that
 * overlaps another or sticks out. FindRoom searches that grid for a free spot, while CheckLayout
 * wants the refusal alone. RowOf and SizeOf supply the table row and the side length of a placed
 * thing.
 */
#include "server/town/Layout.h"

namespace server {
namespace {

// Meaningful for Etc_Builds alone, where Idx is a building type; elsewhere it is a record's index.
bool IsWarehouse(const Placed& placed) {
    return static_cast<EtcBuildingType>(placed.Idx) == EtcBuildingType::Storage;
}

/// The cells of one land.
class Grid {
public:
    explicit Grid(int side) : side_(side), taken_(side * side) {}

    void Occupy(int left, int bottom, int size) {
        Require(Fits(left, bottom, size), Code::PlaceTaken);
        for (int x = left; x < left + size; ++x) {
            for (int y = bottom; y < bottom + size; ++y)
                taken_[x * side_ + y] = true;
        }
    }

    bool Fits(int left, int bottom, int size) const {
        // Must come before the cells are read, as it keeps the indexes within the grid. On a side
        // of 20, a size of 4 may start at 16 at most.
        if (std::min(left, bottom) < 0 || std::max(left, bottom) > side_ - size)
            return false;
        for (int x = left; x < left + size; ++x) {
            for (int y = bottom; y < bottom + size; ++y) {
                if (taken_[x * side_ + y])
                    return false;
            }
        }
        return true;
    }

    int Side() const { return side_; }

private:
    int side_;
    std::vector<bool> taken_;
};

/// Refuses the command when what stands on the land does not fit.
Grid LayOut(const Call& call, LandKind land) {
    const Player& player = call.Player;
    // A land's value is the length of its side, and 0 means that the player does not have it yet.
    Require(player.Lands[land] > 0, Code::Locked);
    Grid grid(static_cast<int>(player.Lands[land]));
    for (const Records<Placed>* records : {&player.EtcBuilds, &player.Builds, &player.Decos}) {
        for (const Placed& placed : records->All()) {
            if (placed.Land == land)
                grid.Occupy(placed.X, placed.Y, SizeOf(call.Tables, placed));
        }
    }
    return grid;
}

} // namespace

const Row& RowOf(const Tables& tables, ItemType type, int tableIdx) {
    Require(type == ItemType::Builds || type == ItemType::Decos, Code::NotAllowed, "BdTp");
    return tables[type == ItemType::Builds ? "Builds" : "Decos"].Get(tableIdx);
}

// Those of the warehouse and the exchange are fixed by the client's pictures.
int SizeOf(const Tables& tables, const Placed& placed) {
    // The table row of the warehouse or the exchange is its level: a warehouse grows from 4 to 5
    // cells at level 7, an exchange from 4 to 8 at level 3.
    if (placed.Type != ItemType::Etc_Builds)
        return RowOf(tables, placed).Int("Size");
    const int level = placed.TableIdx;
    if (IsWarehouse(placed))
        return level < 7 ? 4 : 5;
    return level < 3 ? 4 : 8;
}

const Row& RowOf(const Tables& tables, const Placed& placed) {
    if (placed.Type == ItemType::Etc_Builds)
        return tables[IsWarehouse(placed) ? "Storages" : "Exchanges"].Get(placed.TableIdx);
    return RowOf(tables, placed.Type, placed.TableIdx);
}

// Checks nothing; whether the new spot is free shows when the land is laid out again.
void MoveTo(Placed& placed, const Spot& spot) {
    placed.X = spot.X;
    placed.Y = spot.Y;
    placed.Mirrored = spot.Mirrored;
}

std::optional<Spot> FindRoom(const Call& call, LandKind land, int size) {
    const Grid grid = LayOut(call, land);
    // Starts at the highest y and goes along x before stepping down: with side 20 and size 4, (0,
    // 16) is tried first. A size larger than the side skips the loop and finds no room.
    for (int y = grid.Side() - size; y >= 0; --y) {
        for (int x = 0; x <= grid.Side() - size; ++x) {
            if (grid.Fits(x, y, size))
                return Spot{x, y, false};
        }
    }
    return std::nullopt;
}

void CheckLayout(const Call& call, LandKind land) {
    LayOut(call, land);
}

} // namespace server
