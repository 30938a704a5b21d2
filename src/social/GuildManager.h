#pragma once

#include "core/Singleton.h"

namespace game {

/// The player's guild, and the lists of others.
// TODO(social): only what others call is declared, and it does nothing yet.
class GuildManager : public Singleton<GuildManager> {
public:
    void Receive_GuildData(const Json& /*reply*/) {}
};

} // namespace game
