#pragma once

#include "core/Game.h"

namespace game {

/// The base of the ship screen's tab pages.
class UIShipContentBase : public Component {
public:
    /// Shows the page; runs whenever its tab is chosen and whenever the screen is refreshed. A page that selects a ship
    /// selects that one, when it has it.
    virtual void Init(int /*shipIdx*/) { SetActive(true); }
    /// Brings the row of that ship type into view, on a page that has such rows.
    virtual void set_MoveScroll(int /*value*/) {}
    void SetActive(bool active) { GetNode().SetActive(active); }

    /// The one-time set-up is done.
    bool IsInit = false;
};

} // namespace game
