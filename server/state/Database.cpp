/*
 * Runs SQL on one SQLite connection and turns failing result codes into exceptions. Run takes a
 * compiled statement from Prepare, binds the arguments by position, steps through the rows and
 * copies them out, and the two Find methods pick the first value of that result. Scripts bypass
 * this path and go straight to SQLite. The compiled statements belong to the map, so the pointers
 * handed around inside the class are only borrowed.
 */
#include "server/state/Database.h"

#include "base/Format.h"

#include <sqlite3.h>
#include <stdexcept>

namespace server {
namespace {

using base::Json;

// SQLITE_STATIC makes SQLite read the text in place, so it must outlive the stepping, as Run's
// arguments do. A value that is neither text nor integer is bound as null.
int Bind(sqlite3_stmt* statement, int position, const Json& value) {
    if (const std::string* text = value.IfText())
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const std::int64_t* number = value.IfInteger())
        return sqlite3_bind_int64(statement, position, *number);
    return sqlite3_bind_null(statement, position);
}

Json ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string_view(bytes, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

void Database::Close::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements. The map of statements is
    // declared after the connection, so it is destroyed first; keep that order.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// The script ends with an empty exclusive transaction to take the lock at once. Exclusive locking
// mode keeps it after the commit, so a second server fails here and not at some later write.
Database::Database(const std::filesystem::path& file) : file_(file) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file_.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // gets it closed and lets Check read the error text from it.
    connection_.reset(connection);
    Check(result);
    // A commit is in the operating system's hands when it returns, so it outlives the process. The players being
    // played are held in memory, and the file is read only as one is loaded, so a small cache of pages serves.
    RunScript("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
              "PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON; PRAGMA cache_size = -256; BEGIN EXCLUSIVE; COMMIT");
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

std::vector<Database::Values> Database::Run(std::string_view sql, const Values& arguments) {
    sqlite3_stmt* statement = Prepare(sql);
    // Resets on every way out, a throw included. A cached statement left in mid-run would refuse
    // the next bindings.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAfterwards(statement, sqlite3_reset);
    int position = 0;
    for (const Json& argument : arguments)
        Check(Bind(statement, ++position, argument));

    std::vector<Values> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Values& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(ReadColumn(statement, column));
    }
    // The loop ends on SQLITE_DONE as well as on a failure, and only this check tells them apart.
    Check(result);
    return rows;
}

// Empty when there is no row, and also when the first value is null or no integer.
std::optional<int> Database::FindInt(std::string_view sql, const Values& arguments) {
    const auto rows = Run(sql, arguments);
    const std::int64_t* number = rows.empty() ? nullptr : rows[0][0].IfInteger();
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<std::string> Database::FindText(std::string_view sql, const Values& arguments) {
    const auto rows = Run(sql, arguments);
    const std::string* text = rows.empty() ? nullptr : rows[0][0].IfText();
    return text ? std::optional(*text) : std::nullopt;
}

bool Database::InTransaction() const {
    return !sqlite3_get_autocommit(connection_.get());
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end())
        return known->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    // Stored only after the check, so a text that failed to compile leaves no entry behind.
    statements_[std::string(sql)].reset(statement);
    return statement;
}

void Database::Check(int result) const {
    if (result == SQLITE_BUSY)
        throw std::runtime_error(base::Format("{0} is in use by another server or game", file_));
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(base::Format("{0}: {1}", file_, sqlite3_errmsg(connection_.get())));
}

} // namespace server
