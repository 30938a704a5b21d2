#pragma once

#include "data/ItemData.h"

namespace game {

class JsonDecoder;

/// One band of the price of finishing a timer at once.
class ImmediateCompleteTableData {
public:
    explicit ImmediateCompleteTableData(JsonDecoder& row);

    int Idx;
    /// The band covers remaining times below this many minutes.
    double CompleteTime;
    ItemData BuyItem;
};

} // namespace game
