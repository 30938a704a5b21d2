#pragma once

#include "core/Singleton.h"

namespace game {

/// The rankings and the peerage league.
// TODO(social): only what others call is declared, and it does nothing yet.
class RankingManager : public Singleton<RankingManager> {
public:
    void RecvServerData(const Json& /*reply*/) {}

    /// The highest peerage reached, and the last whose reward was taken.
    int TopRankIdx = 0;
    int RewardRankIdx = 0;
};

} // namespace game
