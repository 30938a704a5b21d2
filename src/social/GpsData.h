#pragma once

#include "core/Game.h"
#include "data/ItemData.h"

#include <map>

namespace game {

/// The player's start point for the distance reward. A point of (0, 0) is none.
class GpsMoveData {
public:
    explicit GpsMoveData(const Json& record);

    DateTime RewardResetTime;
    int RewardCnt = 0;
    float XPos = 0;
    float YPos = 0;
};

NAMED_ENUM(GpsShopItemKind, None, Sell, Wanted, Max);

/// A shop of the map, kept as the server sends it; no screen shows it yet.
class GpsShopData {
public:
    int GpsShopIdx = 0;
    std::map<GpsShopItemKind, int> TransactionDic;
};

/// A coordinate in degrees, minutes and seconds. Built from parts it need not be normalised, so that it can hold the
/// difference of two coordinates part by part.
class DmsData {
public:
    /// Each part keeps the sign of the value.
    explicit DmsData(float value);
    DmsData(int degree, int min, float sec) : Degree(degree), Min(min), Sec(sec) {}

    int Degree = 0;
    int Min = 0;
    float Sec = 0;
};

} // namespace game
