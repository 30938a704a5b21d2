#pragma once

namespace game {

/// Hands the client a fleet as the server would describe it: an idle ship with upgrades and a name, one at sea, one
/// being built, and two in storage, in a harbour of five docks.
void ShowHarbour();

/// Puts cargo aboard the idle ship and the one at sea.
void ShowCargo();

} // namespace game
