#include "server/town/Town.h"

namespace server {

// TODO(town): start the decorations' timers.
void FoundTown(Call& call) {
    const Row& land = call.Tables["Grounds"].Get(LandKind::Tessara);
    call.Player.Lands.Set(LandKind::Tessara, land.Int("Size"));
    for (const Row& row : call.Tables["Start_Town"].Rows) {
        Placed& placed = call.Player.PlacedOf(row.As<ItemType>("BdTp")).Add(std::numeric_limits<int>::max());
        placed.TableIdx = row.Int("BdTbIdx");
        placed.X = row.Int("XPos");
        placed.Y = row.Int("YPos");
        placed.Mirrored = row.Int("Course") == 1;
    }
}

void ExtendSkillForAd(Call&, ADKind) {
    throw Refusal(Code::NotAvailable); // TODO(town)
}

} // namespace server
