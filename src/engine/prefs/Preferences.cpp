/*
 * Keeps typed values in a map in memory and mirrors them to a SQLite table. The constructor loads
 * the whole table, after which the getters never touch the disk. Set and DeleteKey alter the map
 * and note the key in changed_; Update lets a delay pass and then calls Flush, which has Store
 * write the noted keys in one transaction. The destructor flushes what is left. Without a file
 * there is no Store, and the same path runs with the write left out.
 */
#include "engine/prefs/Preferences.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/OrderedMap.h"
#include "engine/scene/Time.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr float FlushDelaySeconds = 1;
constexpr int BusyTimeoutMs = 200;

/// The file's content is at fault, as opposed to the disk or its permissions.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// SQLite gives its journals the permissions of the database, so the file is made before SQLite sees it.
void CreateOwnerOnly(const fs::path& file) {
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // The mode given here counts only when the file is created, and existing content is kept. The
    // permissions call below therefore also narrows a file that was already there.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), file.string());
    close(descriptor);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

/// Moves the database and its journals to a name that is not taken.
fs::path SetAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = Format("{0}.damaged-{1}", file.string(), number);
    // The journals move along with their database; left behind, they would lie beside the new
    // database under the names of its own. The first free number is used, so earlier damaged files
    // are kept.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, aside + suffix);
    }
    return aside;
}

} // namespace

class Preferences::Store {
public:
    /// Opens the file and reads all of it into `values`.
    Store(const fs::path& file, Values& values) {
        CreateOwnerOnly(file);
        sqlite3* database = nullptr;
        const int result = sqlite3_open(file.c_str(), &database);
        // SQLite usually hands out a handle even when opening fails. It is owned before the check,
        // so that the error text can be read from it and it is closed.
        database_.reset(database);
        Check(result);
        sqlite3_busy_timeout(database, BusyTimeoutMs);

        const Statement check = Prepare("PRAGMA quick_check");
        // A sound database answers with the single row "ok"; otherwise the rows describe the
        // faults. A newly made, empty file passes too.
        if (!Step(check) || TextOf(check, 0) != "ok")
            throw DamagedFile("it fails its integrity check");
        // The check has been stepped to a row and still holds a read transaction, in which the
        // journal mode cannot be changed to WAL.
        sqlite3_reset(check.get());
        // The value column has no declared type, so SQLite stores each value as it was bound. A
        // float of 1.0 stays a float and is not read back as an integer.
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
        values = ReadAll();
    }

    /// Writes these keys, and deletes the ones without a value.
    void Write(const std::set<std::string>& keys, const Values& values) {
        // Takes the write lock at once, so that another writer is met here, after waiting up to
        // the busy timeout, and not halfway through the keys.
        Execute("BEGIN IMMEDIATE");
        try {
            for (const std::string& key : keys)
                Write(key, FindValue(values, key));
            Execute("COMMIT");
        } catch (...) {
            // The result is ignored, since the error that led here is the one to report.
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    // Rows of other kinds, blobs and nulls, are skipped, so their keys count as missing. The
    // caller's map is assigned only once every row has been read.
    Values ReadAll() {
        Values values;
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Step(rows)) {
            const int type = sqlite3_column_type(rows.get(), 1);
            if (type == SQLITE_INTEGER)
                values[TextOf(rows, 0)] = sqlite3_column_int(rows.get(), 1);
            else if (type == SQLITE_FLOAT)
                values[TextOf(rows, 0)] = static_cast<float>(sqlite3_column_double(rows.get(), 1));
            else if (type == SQLITE_TEXT)
                values[TextOf(rows, 0)] = TextOf(rows, 1);
        }
        return values;
    }

    void Write(const std::string& key, const Value* value) {
        const Statement statement =
            Prepare(value ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
        BindText(statement, 1, key);
        // For a deletion `value` is null, and get_if then gives null for every type, so only the
        // key is bound.
        if (const auto* integer = std::get_if<int>(value))
            Check(sqlite3_bind_int(statement.get(), 2, *integer));
        else if (const auto* real = std::get_if<float>(value))
            Check(sqlite3_bind_double(statement.get(), 2, *real));
        else if (const auto* text = std::get_if<std::string>(value))
            BindText(statement, 2, *text);
        Step(statement);
    }

    // Sorts failures into damage, which makes the constructor start a new file, and the rest, such
    // as a full disk or a lock, which must not cost the user a good file.
    void Check(int result) const {
        // Our statements are sound, so a plain error means that the table is not what we made.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
            throw DamagedFile(sqlite3_errmsg(database_.get()));
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(database_.get()));
    }

    void Execute(const char* sql) { Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        Check(result);
        return result == SQLITE_ROW;
    }

    // SQLITE_STATIC means that SQLite keeps the pointer without copying, so the text must live
    // until the statement has run. Write steps it before its arguments go away.
    void BindText(const Statement& statement, int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // The length is asked for after the text, as SQLite advises, because fetching the text may
    // convert it. Using the length keeps zero bytes inside a text.
    static std::string TextOf(const Statement& statement, int column) {
        const unsigned char* text = sqlite3_column_text(statement.get(), column);
        return {text, text + sqlite3_column_bytes(statement.get(), column)};
    }

    // sqlite3_close refuses while a statement is open. Statements are locals of the methods, so
    // they are finalised before this is, also when the constructor throws.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

Preferences::Preferences(const fs::path& file) {
    if (file.empty())
        return;
    try {
        store_ = std::make_unique<Store>(file, values_);
    } catch (const DamagedFile& damage) {
        Log::Warning(Format("The preferences are damaged ({0}); the file is kept as {1}", damage.what(),
                            SetAside(file).string()));
        store_ = std::make_unique<Store>(file, values_);
    }
}

Preferences::~Preferences() {
    Flush();
}

// The pointer leads into values_, and holds until the key is deleted or set to another type.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    // A new entry starts as the integer 0, so isNew is needed: setting a new key to 0 would
    // otherwise look like no change and never be saved. The same number as another type does count
    // as a change.
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    changed_.emplace(key);
}

// The key stays in changed_ without a value, which is what tells Store::Write to delete its row.
void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)))
        changed_.emplace(key);
}

// On failure changed_ is left as it was while the clock starts again, so Update retries after
// another full delay.
void Preferences::Flush() {
    unsavedSeconds_ = 0;
    try {
        if (store_ && !changed_.empty())
            store_->Write(changed_, values_);
        changed_.clear();
    } catch (const std::exception& error) {
        Log::Error(Format("The preferences cannot be saved: {0}", error.what()));
    }
}

void Preferences::Update() {
    if (changed_.empty())
        return;
    // The time runs from the first unsaved change and later ones do not restart it, so steady
    // writing cannot put off saving. With frames of 0.6 seconds, the second one reaches 1.2 and
    // flushes.
    unsavedSeconds_ += Time::UnscaledDelta;
    if (unsavedSeconds_ >= FlushDelaySeconds)
        Flush();
}

} // namespace engine
