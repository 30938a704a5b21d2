/*
 * Keeps players in memory as a cache over an SQLite database and makes a command's changes stick
 * as a whole or not at all. Transact wraps an action in a savepoint; inside it, Open reads players
 * through Load, and afterwards Save writes the records they touched. When anything throws,
 * RollBack undoes the rows and drops the players that may differ from them, so that the next Open
 * reads them afresh.
 */
#include "server/state/Store.h"

namespace server {
namespace {

// Checked between transactions and not in Open, so one transaction may go beyond it. The 65th
// player in memory makes the next outermost transaction start with an empty cache.
constexpr std::size_t MaxPlayersInMemory = 64;

// User ids are never given twice, and start at 1001: clients take id 1 for the game's own account.
constexpr const char* Schema = R"(
    BEGIN;
    CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, login_hash TEXT NOT NULL UNIQUE, token_hash TEXT, peer TEXT,
        nickname TEXT UNIQUE, removed INTEGER NOT NULL DEFAULT 0);
    INSERT INTO sqlite_sequence SELECT 'accounts', 1000 WHERE NOT EXISTS (SELECT * FROM sqlite_sequence);
    CREATE TABLE IF NOT EXISTS records (
        user INTEGER REFERENCES accounts ON DELETE CASCADE, section TEXT, idx INTEGER, record TEXT NOT NULL,
        PRIMARY KEY (user, section, idx)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS replies (
        user INTEGER REFERENCES accounts ON DELETE CASCADE, seq INTEGER, command TEXT NOT NULL, reply TEXT NOT NULL,
        PRIMARY KEY (user, seq));
    CREATE TABLE IF NOT EXISTS portraits (
        user INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, png BLOB NOT NULL);
    COMMIT;
)";

} // namespace

// Accounts, Guilds and Whereabouts are members, so they are built before this body runs. The
// whereabouts table thus names accounts before that table exists in a new database, which SQLite
// allows.
Store::Store(const std::filesystem::path& folder) : database_(std::filesystem::absolute(folder) / "server.sqlite") {
    database_.RunScript(Schema);
}

// Player references last until the cache is cleared, which therefore happens outside a transaction
// alone. Nested calls reuse the savepoint name, and SQLite takes the innermost one. After a nested
// call has thrown, players must be opened again.
void Store::Transact(const std::function<void()>& action) {
    if (!database_.InTransaction()) {
        savedInTransaction_ = false;
        if (players_.size() > MaxPlayersInMemory)
            players_.clear();
    }
    database_.Run("SAVEPOINT command");
    try {
        action();
        // Saving belongs inside the try block: a failed write has to undo the action too.
        for (const auto& [id, player] : players_)
            Save(*player);
        database_.Run("RELEASE command");
    } catch (...) {
        RollBack();
        throw;
    }
}

// Save empties the lists of touched records, so once it has written anything, HasChanges no longer
// tells who was changed, and the whole cache goes. ROLLBACK TO leaves the savepoint open, hence
// the RELEASE after it.
void Store::RollBack() {
    // A player is undone by being read again. A refusal that came before any change costs nothing.
    std::erase_if(players_, [this](const auto& entry) { return savedInTransaction_ || entry.second->HasChanges(); });
    // After some failures, such as a full disk, the database has ended the transaction by itself.
    if (database_.InTransaction())
        database_.RunScript("ROLLBACK TO command; RELEASE command");
}

Player& Store::Open(int userId) {
    Require(!Accounts.IsRemoved(userId), Code::NotFound, "UserID");
    if (!players_.contains(userId))
        players_.emplace(userId, Load(userId));
    return *players_.at(userId);
}

std::unique_ptr<Player> Store::Load(int userId) {
    auto player = std::make_unique<Player>(userId);
    for (Section* section : player->Sections) {
        for (const auto& row :
             database_.Run("SELECT idx, record FROM records WHERE user = ? AND section = ?", {userId, section->Name}))
            section->Load(static_cast<int>(*row[0].IfInteger()), base::Json::Parse(*row[1].IfText()).value());
    }
    return player;
}

void Store::Save(Player& player) {
    for (Section* section : player.Sections) {
        for (const int idx : section->Touched) {
            // Set before the write, so that a write that fails halfway counts as well.
            savedInTransaction_ = true;
            if (const auto record = section->Save(idx))
                database_.Run("REPLACE INTO records VALUES (?, ?, ?, ?)",
                              {player.Id, section->Name, idx, record->Dump()});
            else
                database_.Run("DELETE FROM records WHERE user = ? AND section = ? AND idx = ?",
                              {player.Id, section->Name, idx});
        }
        if (section->HasChanges())
            section->Touched = {};
    }
}

// Searches across all accounts, first in memory and then in the saved records of the receipts
// section.
bool Store::IsReceiptGranted(std::string_view transaction) {
    // The players in memory may hold receipts that are not saved yet.
    for (const auto& [id, player] : players_) {
        if (std::ranges::any_of(player->Receipts.All(),
                                [&](const GrantedReceipt& granted) { return granted.Transaction == transaction; }))
            return true;
    }
    return database_
        .FindInt("SELECT 1 FROM records WHERE section = ? AND json_extract(record, '$.Transaction') = ?",
                 {ReceiptsSection, transaction})
        .has_value();
}

std::optional<int> Store::FindSetting(std::string_view name) {
    return database_.FindInt("SELECT value FROM settings WHERE name = ?", {name});
}

void Store::SetSetting(std::string_view name, int value) {
    database_.Run("REPLACE INTO settings VALUES (?, ?)", {name, value});
}

} // namespace server
