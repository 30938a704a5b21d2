#pragma once

namespace server {
struct Call;

/// Gives a new player the town of some weeks' play: streets, squares and workshops, most of them at work.
void GrowTown(Call& call);

} // namespace server
