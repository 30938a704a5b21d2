#pragma once

#include "core/Singleton.h"
#include "social/GuildData.h"

#include <map>

namespace game {

/// The tabs of the guild screen, in the order of their toggles.
NAMED_ENUM(GuildSearchTabType, FindGuild, MakeGuild, RequestSend, Max);

/// The guild lists that the server sends, one for each tab of the guild screen. What a member does inside a guild is
/// not part of the game yet, so the player's own guild is never kept.
class GuildManager : public Singleton<GuildManager> {
public:
    /// Drops every list.
    void Init() override;

    /// Replaces the tab's guilds with the reply's "GuildList", if it has one. A guild listed twice keeps its first
    /// place and takes its last record.
    void Receive_SearchGuildData(GuildSearchTabType tab, const Json& reply);
    /// In the order of the list that filled them.
    std::vector<GuildDataPtr> get_GuildDatas(GuildSearchTabType tab) const;
    /// The part of a "GuildInfo" reply that describes the player's own guild, which this game does not keep.
    void Receive_GuildData(const Json& reply);

    const GuildDataPtr& guildData() const { return m_GuildData; }
    bool haveGuild() const { return m_GuildData && m_GuildData->GuildIndex > 0; }

private:
    std::map<GuildSearchTabType, OrderedMap<int, GuildDataPtr>> m_GuildSearchDataDic;
    GuildDataPtr m_GuildData;
};

} // namespace game
