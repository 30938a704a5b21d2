/*
 * Keeps a list of guilds for each tab, filled from server replies and handed out as copies of the
 * list that share the guild records.
 */
#include "social/GuildManager.h"

#include "core/JsonKey.h"

namespace game {

void GuildManager::Init() {
    Singleton::Init();
    m_GuildSearchDataDic.clear();
    // Indexing alone creates each tab's empty list.
    for (const auto tab :
         {GuildSearchTabType::FindGuild, GuildSearchTabType::MakeGuild, GuildSearchTabType::RequestSend})
        m_GuildSearchDataDic[tab];
}

void GuildManager::Receive_SearchGuildData(GuildSearchTabType tab, const Json& reply) {
    const Json* list = reply.Find(JsonKey::GuildList);
    // A reply without the list leaves the tab's earlier guilds in place.
    if (!list)
        return;
    auto& guilds = m_GuildSearchDataDic[tab];
    guilds.clear();
    for (const Json& record : list->Items()) {
        auto guild = std::make_shared<GuildData>(record);
        // std::move is only a cast here, so GuildIndex is still read from a valid pointer.
        guilds[guild->GuildIndex] = std::move(guild);
    }
}

std::vector<GuildDataPtr> GuildManager::get_GuildDatas(GuildSearchTabType tab) const {
    std::vector<GuildDataPtr> guilds;
    if (const auto* found = FindValue(m_GuildSearchDataDic, tab)) {
        for (const auto& [id, guild] : *found)
            guilds.push_back(guild);
    }
    return guilds;
}

void GuildManager::Receive_GuildData(const Json& /*reply*/) {}

} // namespace game
