#pragma once

#include "base/DateTime.h"
#include "server/state/Database.h"

namespace server {

/// A guild as every player sees it.
struct Guild {
    int Id = 0;
    std::string Name;
    std::string Introduction;
    int MasterId = 0;
    int JoinRule = 0; ///< 0 anyone may join, 1 the guild checks who joins.
    int Private = 0;  ///< 1 keeps it out of the lists that others browse.
    int Mark = 0;
    int MarkColour = 0;
    int Members = 0;
    base::DateTime Founded;
};

/// The guilds of the server, which belong to no one player. Names are unique in their folded form.
class Guilds {
public:
    explicit Guilds(Database& database);

    std::optional<Guild> Find(int guildId);
    std::optional<int> FindByName(std::string_view folded);
    /// The guild's id. The name must be free.
    int Found(const Guild& guild, std::string_view folded);
    void SetMembers(int guildId, int members);
    /// The newest first, without the private ones.
    std::vector<Guild> Open(int limit);

private:
    Database& database_;
};

} // namespace server
