#pragma once

#include "core/Game.h"

namespace game {

class JsonDecoder;

/// The hours of the device's clock in which a push reward can be claimed, the end excluded.
class PushRewardData {
public:
    explicit PushRewardData(JsonDecoder& row);

    int PushIdx;
    int StartHour;
    int EndHour;
};

} // namespace game
