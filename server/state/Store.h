#pragma once

#include "server/state/Accounts.h"
#include "server/state/Guilds.h"
#include "server/state/Player.h"
#include "server/state/Whereabouts.h"

#include <functional>
#include <map>

namespace server {

/// The server's state: a database, and in memory the players who have been at play.
class Store {
    Database database_;

public:
    explicit Store(const std::filesystem::path& folder);

    /// Saves all that the action does or, when it throws, nothing. Transactions may nest.
    void Transact(const std::function<void()>& action);

    /// The player, for the length of the running transaction. Refuses the command when there is no such account.
    Player& Open(int userId);

    /// Whether a store receipt of that transaction has been granted to any account: each is granted once only, to the
    /// first that brings it.
    bool IsReceiptGranted(std::string_view transaction);

    std::optional<int> FindSetting(std::string_view name);
    void SetSetting(std::string_view name, int value);

    server::Accounts Accounts{database_};
    server::Guilds Guilds{database_};
    server::Whereabouts Whereabouts{database_};

private:
    std::unique_ptr<Player> Load(int userId);
    void Save(Player& player);
    void RollBack();

    std::map<int, std::unique_ptr<Player>> players_;
    bool savedInTransaction_ = false;
};

} // namespace server
