#pragma once

#include "core/Game.h"
#include "social/GuildTypes.h"

namespace game {

/// One guild of a "GuildList".
class GuildData {
public:
    GuildData() = default;
    explicit GuildData(const Json& record);

    int GuildIndex = 0;
    int GuildIconIdx = 0;
    /// No key of the lists fills it: rows draw every mark in the first colour.
    int GuildColorIdx = 0;
    int GuildLevel = 0;
    std::string GuildName;
    std::string GuildIntroduction;
    int MasterUserID = 0;
    std::string MasterUserNick;
    GuildJoinType JoinType = GuildJoinType::Free;
    int GuildMemberCount = 0;
    int GuildPersonCount = 0;
    /// The player has asked to join it and waits.
    bool bSendJoinFlg = false;
};

using GuildDataPtr = std::shared_ptr<GuildData>;

} // namespace game
