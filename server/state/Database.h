#pragma once

#include "base/Json.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// A SQLite file, locked against every other connection. Failures throw.
class Database {
public:
    /// Arguments and results are integers, texts (which may hold any bytes) or null.
    using Values = std::vector<base::Json>;

    explicit Database(const std::filesystem::path& file);

    /// Runs several statements that take no arguments.
    void RunScript(const char* sql);
    /// Runs one statement, which is compiled only the first time, and gives its rows.
    std::vector<Values> Run(std::string_view sql, const Values& arguments = {});
    /// The first value of the first row.
    std::optional<int> FindInt(std::string_view sql, const Values& arguments);
    std::optional<std::string> FindText(std::string_view sql, const Values& arguments);

    bool InTransaction() const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(std::string_view sql);
    void Check(int result) const;

    std::string file_;
    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements_;
};

} // namespace server
