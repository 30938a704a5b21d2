#pragma once

#include "server/frame/Call.h"

namespace server {

/// What the player's points on a building's node give; null while it has none.
const Row* FindNodeLevel(const Call& call, int node);

void RaiseNode(Call& call, int node);

/// Hands all points back, for a diamond each. Buildings stay, but cannot work until their node is raised again.
void ResetTree(Call& call);

} // namespace server
