#pragma once

#include "base/DateTime.h"
#include "base/Json.h"
#include "server/frame/Kinds.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

class Table;

/// One line of a design table. A missing column or a cell of the wrong kind is a fault of the server, not a refusal.
class Row {
public:
    Row(const Table& table, base::JsonList cells) : table_(&table), cells_(std::move(cells)) {}

    int Int(std::string_view column) const;
    double Real(std::string_view column) const;
    std::string Text(std::string_view column, LanguageCode language = LanguageCode::en) const;
    base::DateTime Time(std::string_view column) const;

    template <base::NamedEnum E>
    E As(std::string_view column) const {
        return static_cast<E>(Int(column));
    }

    /// `Name` finds `Name@ko` and its kin, and falls back on English.
    const base::Json& Cell(std::string_view column, LanguageCode language = LanguageCode::en) const;

private:
    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

    const Table* table_;
    base::JsonList cells_;
};

/// A design table, read from tab-separated text whose first line names the columns.
class Table {
public:
    Table(std::string name, std::string_view text);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// The first row whose first column holds the key.
    const Row* Find(Key key) const;
    /// Refuses the command with `Code::NotFound` when there is no such row.
    const Row& Get(Key key) const;
    /// The rows that hold all of the given values: `Where({{"LandKind", land}, {"Size", 20}})`.
    std::vector<const Row*> Where(std::initializer_list<std::pair<std::string_view, Key>> conditions) const;

    /// The rows as the client reads them: lists of values, in one language.
    base::Json ForClient(LanguageCode language) const;

    const std::string Name;
    /// Not a date at which anything happened: the client only compares it, so it is made from the content.
    const base::DateTime VersionTime;
    std::vector<Row> Rows;

private:
    friend class Row;

    void ReadHeading(const std::vector<std::string>& names);
    void ReadRow(const std::vector<std::string>& texts);

    std::map<std::string, std::size_t, std::less<>> positions_;
    std::vector<std::string> columns_; ///< In order, and without their languages.
    std::unordered_map<std::int64_t, std::size_t> rowOfKey_;
};

} // namespace server
