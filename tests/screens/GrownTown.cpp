/*
 * Builds a furnished town for a player on the server in one call, by reading a map of letters.
 * GrowTown sets the land, the goods and the tutorial bits, clears the decorations, then walks the
 * map and places, moves or starts what each letter stands for, drawing row numbers in turn from
 * repeating lists. It leaves a few buildings in storage and ends with a check of the finished
 * layout.
 */
#include "tests/screens/GrownTown.h"

#include "server/town/Levels.h"
#include "server/town/Placement.h"
#include "server/town/Timers.h"

namespace server {
namespace {

constexpr int LandSize = 28;
constexpr int Street = 106;

/// Each letter is two cells square, and a bigger thing's letter stands at its lowest corner. '#' is a street, 'W' the
/// warehouse, 'E' the exchange, 'B' the next workshop, 'M' the next monument, 'd' the next decoration, and 't' a clump
/// of plants.
constexpr std::string_view Plan[] = {
    "B.B.#B.t#B.B.t", //
    "....#..d#....d", //
    "##############", //
    "B.td#B.d#B.tB.", //
    "..dt#..t#..d..", //
    "##############", //
    "W.E.#M.d#B.B.t", //
    "....#..d#....d", //
    "##############", //
    "B.dt#dtd#M.dB.", //
    "..td#B.t#..t..", //
    "#####..d######", //
    "B.B.#####B.tdt", //
    "....tdtdt..dtd", //
};
constexpr std::array Monuments{2401, 2101};
constexpr std::array Decorations{201,  801,  1101, 1501, 1001, 1301, 1502, 1401,
                                 1003, 1503, 45,   1002, 2601, 1801, 1601, 2201};
constexpr std::array Plants{105, 101, 102, 103, 104, 601, 102};

/// Gives a list's entries in turn, over and over.
template <class List>
auto Cycle(List list) {
    // The count lives in the closure, so a copy of it would go on by itself. The list must not be
    // empty, since its size is the divisor.
    return [list = std::move(list), next = std::size_t{0}]() mutable { return list[next++ % list.size()]; };
}

} // namespace

void GrowTown(Call& call) {
    Player& player = call.Player;
    player.Lands.Set(LandKind::Tessara, LandSize);
    for (const auto& [goods, amount] : {std::pair{GoodsType::UserExp, 9000},
                                        {GoodsType::DevExp, 2400},
                                        {GoodsType::Gold, 46'780},
                                        {GoodsType::Dia, 185}})
        EarnAtOnce(call, goods, amount);
    // A player of this level has played every tutorial.
    player.Goods.Put(GoodsType::TutoBit).Cnt = (std::int64_t{1} << 17) - 1;
    // Asks for the front anew each time, as a removal changes the list being read.
    while (!player.Decos.All().empty())
        player.Decos.Remove(player.Decos.All().front().Idx);

    // The plan has 17 'B's and is read line by line, so none of these 18 rows comes twice. The
    // tenth, 2004, lands at {12, 18}; the screens' test looks it up by its row.
    auto workshop = Cycle(std::array{2001, 1002, 3001, 2002, 1003, 3002, 2003, 1001, 3003, 2004, 1004, 3004, 2005, 3005,
                                     2006, 3006, 2007, 3007});
    auto monument = Cycle(Monuments);
    auto decoration = Cycle(Decorations);
    auto plant = Cycle(Plants);
    const auto decorate = [&](int row, int x, int y) { Place(call, ItemType::Decos, row, LandKind::Tessara, {x, y}); };
    for (int x = 0; x < LandSize; x += 2) {
        for (int y = 0; y < LandSize; y += 2) {
            switch (Plan[x / 2][y / 2]) {
            case 'W':
                MoveTo(player.EtcBuilds.Edit(EtcBuildingType::Storage), {x, y});
                break;
            case 'E':
                MoveTo(player.EtcBuilds.Edit(EtcBuildingType::Exchange), {x, y});
                break;
            case 'B': {
                const int row = workshop();
                RunFrom(call, Place(call, ItemType::Builds, row, LandKind::Tessara, {x, y}), call.Now);
                player.BuildTree.Set(row, 2);
                // Row 2004 gives 3 of product 2104, as 2004 % 7 is 2; the count stays from 1 to 7.
                player.Products.Set(row + 100, 1 + row % 7);
                break;
            }
            case '#':
                decorate(Street, x, y);
                break;
            case 'M':
                decorate(monument(), x, y);
                break;
            case 'd':
                decorate(decoration(), x, y);
                break;
            case 't':
                for (const auto& [right, up] : {std::pair{0, 0}, {0, 1}, {1, 1}})
                    decorate(plant(), x + right, y + up);
                break;
            default:
                break;
            }
        }
    }
    player.BuildTree.Set(1005, 2);
    for (const int row : {1005, 201, 2301}) {
        StoredBuilding& stored = player.BuildStorage.Add(100);
        stored.Type = row == 1005 ? ItemType::Builds : ItemType::Decos;
        stored.TableIdx = row;
        stored.Cnt = 2;
    }
    CheckLayout(call, LandKind::Tessara);
}

} // namespace server
