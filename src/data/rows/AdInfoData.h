#pragma once

#include "core/Game.h"
#include "data/ADKind.h"

namespace game {

class JsonDecoder;

/// The limits and the reward of one kind of rewarded ad.
class AdInfoData {
public:
    explicit AdInfoData(JsonDecoder& row);

    ADKind type;
    int ClTmTime;
    int DailyCnt;
    int RewardValue;
};

} // namespace game
