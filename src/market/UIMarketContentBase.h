#pragma once

#include "core/Game.h"
#include "data/ItemType.h"

namespace game {

/// The base of the market's tab pages.
class UIMarketContentBase : public Component {
public:
    /// Runs every time the tab is shown.
    virtual void Init(game::ItemType itemType) { ItemType = itemType; }
    virtual void SetActive(bool active) { GetNode().SetActive(active); }
    /// Brings the row of that table index into view.
    virtual void set_MoveScroll(int /*tableID*/) {}

    bool IsInit = false;
    game::ItemType ItemType = game::ItemType::None;
    /// The market reopens on a page that was left with this other than zero.
    Vec2 ScrollPos{0};
};

} // namespace game
