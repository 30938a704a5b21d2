#pragma once

#include "server/state/Database.h"

namespace server {

/// Who may log in as whom, and what goes with that: sessions, their replies, nicknames and portraits.
/// Login keys and tokens are stored only as hashes.
class Accounts {
public:
    explicit Accounts(Database& database) : database_(database) {}

    std::optional<int> FindByLoginKey(std::string_view loginKey);
    /// Nicknames that differ only in case or width have the same folded form.
    std::optional<int> FindByNickname(std::string_view folded);
    int Create(std::string_view loginKey);
    /// An account of the server's own, which nobody can log in to. Nothing happens when it exists.
    void Settle(int userId);
    bool Exists(int userId);
    /// Those who have a nickname and are not removed, the latest first.
    std::vector<int> Named(int limit);
    void SetLoginKey(int userId, std::string_view loginKey);
    void SetNickname(int userId, std::string_view folded);

    /// Ends the earlier session and gives the new one's token.
    std::string LogIn(int userId, std::string_view peer);
    bool HasToken(int userId, std::string_view token);
    bool LoggedInFrom(int userId, std::string_view peer);

    /// The reply that this session got to that "Seq", if it was its last command. Refuses the command if the number was
    /// another command's.
    std::optional<base::Json> FindReply(int userId, int sequence, std::string_view command);
    /// Keeps the reply in place of the one before it.
    void KeepReply(int userId, int sequence, std::string_view command, const base::Json& reply);

    std::optional<std::string> FindPortrait(int userId);
    void SetPortrait(int userId, const std::optional<std::string>& png);

    /// Erases all but the hashes, which stay until `Forget` so that the next login can be told of the removal.
    void Remove(int userId);
    bool IsRemoved(int userId);
    void Forget(int userId);

private:
    Database& database_;
};

} // namespace server
