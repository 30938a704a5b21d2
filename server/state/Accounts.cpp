/*
 * Runs the SQL behind logins, sessions, kept replies, nicknames and portraits, with the accounts
 * row as the centre of it. A login overwrites the token hash and the peer in that row, so an
 * account has one session at a time. Within a session, FindReply looks for an answer already given
 * and KeepReply stores the latest one. An account leaves in two steps: Remove marks the row and
 * clears its data, then Forget deletes the row.
 */
#include "server/state/Accounts.h"

#include "server/frame/Refusal.h"
#include "server/frame/Secrets.h"

namespace server {

using base::Json;

std::optional<int> Accounts::FindByLoginKey(std::string_view loginKey) {
    return database_.FindInt("SELECT id FROM accounts WHERE login_hash = ?", {HashOf(loginKey)});
}

std::optional<int> Accounts::FindByNickname(std::string_view folded) {
    return database_.FindInt("SELECT id FROM accounts WHERE nickname = ?", {folded});
}

int Accounts::Create(std::string_view loginKey) {
    return database_.FindInt("INSERT INTO accounts (login_hash) VALUES (?) RETURNING id", {HashOf(loginKey)}).value();
}

void Accounts::Settle(int userId) {
    // No login key hashes to a text that is not hexadecimal.
    database_.Run("INSERT OR IGNORE INTO accounts (id, login_hash) VALUES (?, ?)",
                  {userId, "resident " + std::to_string(userId)});
}

bool Accounts::Exists(int userId) {
    // A removed account still exists here, as its row stays until Forget.
    return database_.FindInt("SELECT id FROM accounts WHERE id = ?", {userId}).has_value();
}

std::vector<int> Accounts::Named(int limit) {
    std::vector<int> ids;
    for (const auto& row : database_.Run(
             "SELECT id FROM accounts WHERE removed = 0 AND nickname IS NOT NULL ORDER BY id DESC LIMIT ?", {limit}))
        ids.push_back(static_cast<int>(*row[0].IfInteger()));
    return ids;
}

void Accounts::SetLoginKey(int userId, std::string_view loginKey) {
    // The old key stops finding the account at once, while the token of a running session stays as
    // it is.
    database_.Run("UPDATE accounts SET login_hash = ? WHERE id = ?", {HashOf(loginKey), userId});
}

void Accounts::SetNickname(int userId, std::string_view folded) {
    database_.Run("UPDATE accounts SET nickname = ? WHERE id = ?", {folded, userId});
}

std::string Accounts::LogIn(int userId, std::string_view peer) {
    std::string token = NewToken();
    database_.Run("UPDATE accounts SET token_hash = ?, peer = ? WHERE id = ?", {HashOf(token), peer, userId});
    // Replies are found by user and number, not by session, so one left over could answer a
    // command of the new session that has the same number.
    database_.Run("DELETE FROM replies WHERE user = ?", {userId});
    return token;
}

bool Accounts::HasToken(int userId, std::string_view token) {
    return database_.FindText("SELECT token_hash FROM accounts WHERE id = ?", {userId}) == HashOf(token);
}

bool Accounts::LoggedInFrom(int userId, std::string_view peer) {
    return database_.FindText("SELECT peer FROM accounts WHERE id = ?", {userId}) == peer;
}

std::optional<Json> Accounts::FindReply(int userId, int sequence, std::string_view command) {
    const auto rows =
        database_.Run("SELECT command, reply FROM replies WHERE user = ? AND seq = ?", {userId, sequence});
    if (rows.empty())
        return std::nullopt;
    // With a reply kept for number 7, asking for 7 under another command is refused, while asking
    // for 8 finds no row and returns nothing.
    Require(rows[0][0] == Json(command), Code::BadRequest, "Seq");
    return Json::Parse(*rows[0][1].IfText()).value();
}

// A client has one command in flight, and re-sends none but that one.
void Accounts::KeepReply(int userId, int sequence, std::string_view command, const Json& reply) {
    // Deletes whatever number was kept, so that one reply per user remains: once 8 is stored, 7 is
    // no longer found.
    database_.Run("DELETE FROM replies WHERE user = ?", {userId});
    database_.Run("INSERT INTO replies VALUES (?, ?, ?, ?)", {userId, sequence, command, reply.Dump()});
}

std::optional<std::string> Accounts::FindPortrait(int userId) {
    return database_.FindText("SELECT png FROM portraits WHERE user = ?", {userId});
}

void Accounts::SetPortrait(int userId, const std::optional<std::string>& png) {
    if (png)
        database_.Run("REPLACE INTO portraits VALUES (?, CAST(? AS BLOB))", {userId, *png});
    else
        database_.Run("DELETE FROM portraits WHERE user = ?", {userId});
}

void Accounts::Remove(int userId) {
    // A null nickname frees the name for others, while the login hash stays, so FindByLoginKey
    // still finds the account.
    database_.Run("UPDATE accounts SET removed = 1, nickname = NULL, peer = NULL WHERE id = ?", {userId});
    database_.Run("DELETE FROM records WHERE user = ?", {userId});
    database_.Run("DELETE FROM replies WHERE user = ?", {userId});
    SetPortrait(userId, std::nullopt);
}

bool Accounts::IsRemoved(int userId) {
    // An id without a row counts as removed too, because an empty optional is unequal to 0.
    return database_.FindInt("SELECT removed FROM accounts WHERE id = ?", {userId}) != 0;
}

void Accounts::Forget(int userId) {
    database_.Run("DELETE FROM accounts WHERE id = ?", {userId});
}

} // namespace server
