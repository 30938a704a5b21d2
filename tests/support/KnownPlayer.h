#pragma once

#include "data/UserDataManager.h"

namespace game {

/// Logs in a player who knows the game, without a server: no story of the tutorial plays over what a test looks at.
inline void LogInKnownPlayer() {
    UserDataManager& user = UserDataManager::Instance();
    user.UserID = 42;
    user.LgnToken = "token";
    user.Nickname = "Ada";
    user.IconIdx = 3;
    user.IconChangeCnt = 2;
    const Json passed = Json::Map({{"ItIdx", static_cast<int>(GoodsType::TutoBit)}, {"ItNum", (1 << 16) - 1}});
    user.RecvServerData(
        Json::Map({{"user_goods", Json::Map({{std::to_string(static_cast<int>(GoodsType::TutoBit)), passed}})}}));
}

} // namespace game
