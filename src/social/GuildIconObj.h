#pragma once

#include "engine/canvas/Image.h"
#include "ui/lists/ListItem.h"

namespace game {

/// A guild's mark, tinted with one of the nine guild colours.
class GuildIconObj : public ListItem {
public:
    /// Made once under the parent; later calls find the one made before.
    static GuildIconObj* MakeUnder(Node& parent);

    void set_GuildIcon(int markIndex, int colorIndex);

private:
    Bound<Image> m_GuildIcon{this, "m_GuildIcon"};
};

} // namespace game
