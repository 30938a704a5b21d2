#pragma once

#include "data/ItemData.h"

namespace game {

/// A craze trade: a port that pays more for a product, for a while, up to a count.
// TODO(voyage): only what others use is declared.
class CrazeTradeData {
public:
    int PortIdx = 0;
    /// The count is what is still open.
    ItemData CrazeItemData;
};

} // namespace game
