/*
 * Parses tab-separated text into rows of JSON cells and finds them again by key or by values. The
 * first line that is neither empty nor a comment is the heading, which fills `positions_` and
 * `columns_`; each later one becomes a row with its cells in the order of those positions. A row
 * finds its cells through its table, so the table must outlive it. Faults in the text or in the
 * use of a column throw a plain runtime error, while a key that `Get` cannot find refuses the
 * command.
 */
#include "server/frame/Table.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/frame/Refusal.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace server {
namespace {

using base::Json;

constexpr char LanguageMark = '@';

base::DateTime VersionTimeOf(std::string_view text) {
    constexpr std::size_t Span = 3'000'000'000; // Seconds: the times stay within one century.
    // Equal text gives an equal time within a run, and changed text almost surely another one. The
    // span is about 95 years, counted from 2000.
    const auto seconds = std::hash<std::string_view>()(text) % Span;
    return base::DateTime::From(2000, 1, 1).AddSeconds(static_cast<double>(seconds));
}

/// Something made only of digits, signs and points is meant as a number, and a mistyped one must not pass for text.
Json ReadCell(std::string_view text) {
    // Quotes make text of what would otherwise be a number, and such a cell keeps its backslashes.
    // The size is tested so that a lone quote does not count as both ends.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
        return text.substr(1, text.size() - 2);
    // An empty cell or a lone "-" has no digit and is text; so is "1e5", because of its letter.
    if (text.find_first_not_of("-.0123456789") != std::string_view::npos ||
        text.find_first_of("0123456789") == std::string_view::npos)
        return base::ReplaceAll(text, "\\n", "\n");
    if (text.find('.') == std::string_view::npos) {
        if (const auto integer = base::ParseInt64(text))
            return *integer;
        // Digits with at most a leading minus fail to parse because they exceed 64 bits. With a
        // later minus, as in "1-2", the message at the end applies.
        if (text.find('-', 1) == std::string_view::npos)
            throw std::runtime_error(base::Format("{0} is out of range", text));
    } else if (const auto real = base::ParseDouble(text)) {
        return *real;
    }
    throw std::runtime_error(base::Format("{0} is no number", text));
}

} // namespace

const Json& Row::Cell(std::string_view column, LanguageCode language) const {
    const auto& positions = table_->positions_;
    // A column without a language mark goes first, and the language then makes no difference.
    if (const auto plain = positions.find(column); plain != positions.end())
        return cells_[plain->second];
    for (const LanguageCode choice : {language, LanguageCode::en}) {
        const auto translated = positions.find(std::string(column) + LanguageMark + base::EnumName(choice));
        if (translated != positions.end())
            return cells_[translated->second];
    }
    Fail(column, "is missing");
}

int Row::Int(std::string_view column) const {
    const std::int64_t* number = Cell(column).IfInteger();
    if (!number || !std::in_range<int>(*number))
        Fail(column, "holds no 32-bit integer");
    return static_cast<int>(*number);
}

double Row::Real(std::string_view column) const {
    const double* number = Cell(column).IfReal();
    // `ReadCell` makes an integer of a cell such as 2, so whole numbers in a column of reals come
    // through `Int`, with its 32-bit limit.
    return number ? *number : Int(column);
}

std::string Row::Text(std::string_view column, LanguageCode language) const {
    const Json& cell = Cell(column, language);
    // A cell that was read as a number is written out again, so a text column may hold a bare 12.
    return cell.IfText() ? *cell.IfText() : cell.Dump();
}

base::DateTime Row::Time(std::string_view column) const {
    const auto time = base::DateTime::Parse(Text(column));
    if (!time)
        Fail(column, "holds no time");
    return *time;
}

void Row::Fail(std::string_view column, std::string_view problem) const {
    throw std::runtime_error(base::Format("column {0} of table {1} {2}", column, table_->Name, problem));
}

Table::Table(std::string name, std::string_view text) : Name(std::move(name)), VersionTime(VersionTimeOf(text)) {
    int number = 0;
    for (const std::string& line : base::Split(base::ReplaceAll(text, "\r", ""), '\n')) {
        // Skipped lines count too, so that the number in an error message is the line's place in
        // the text.
        ++number;
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            if (columns_.empty())
                ReadHeading(base::Split(line, '\t'));
            else
                ReadRow(base::Split(line, '\t'));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(base::Format("line {0}: {1}", number, error.what()));
        }
    }
}

void Table::ReadHeading(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // The size is taken before the insertion, so the names get the positions 0, 1, 2 and so
        // on.
        if (!positions_.emplace(name, positions_.size()).second)
            throw std::runtime_error(base::Format("there are two columns {0}", name));
        // `Name@en` and `Name@ko` keep a position each but enter `columns_` once, as `Name`. A
        // name without the mark stays whole.
        const std::string column = name.substr(0, name.find(LanguageMark));
        if (std::ranges::find(columns_, column) == columns_.end())
            columns_.push_back(column);
    }
}

void Table::ReadRow(const std::vector<std::string>& texts) {
    // With as many cells as names, every position in `positions_` is a valid index into the row.
    if (texts.size() != positions_.size())
        throw std::runtime_error(base::Format("{0} cells for {1} columns", texts.size(), positions_.size()));
    base::JsonList cells;
    cells.reserve(texts.size());
    for (const std::string& text : texts) {
        try {
            cells.push_back(ReadCell(text));
        } catch (const std::runtime_error& error) {
            // The cell that failed was not added, so the number of cells so far is its position.
            const auto named =
                std::ranges::find(positions_, cells.size(), [](const auto& entry) { return entry.second; });
            throw std::runtime_error(base::Format("column {0}: {1}", named->first, error.what()));
        }
    }
    // This has to precede the addition of the row, whose index is the present size. `emplace`
    // keeps an existing entry, so of two rows with one key `Find` gives the first. A row whose
    // first cell is no integer gets no key.
    if (const std::int64_t* key = cells.front().IfInteger())
        rowOfKey_.emplace(*key, Rows.size());
    Rows.emplace_back(*this, std::move(cells));
}

const Row* Table::Find(Key key) const {
    const auto found = rowOfKey_.find(key.Value);
    return found == rowOfKey_.end() ? nullptr : &Rows[found->second];
}

const Row& Table::Get(Key key) const {
    const Row* row = Find(key);
    Require(row, Code::NotFound, Name);
    return *row;
}

std::vector<const Row*> Table::Where(std::initializer_list<std::pair<std::string_view, Key>> conditions) const {
    std::vector<const Row*> found;
    for (const Row& row : Rows) {
        // A condition on a column that is missing or holds no integer throws instead of failing to
        // match. With no conditions, every row is found.
        const auto holds = [&row](const auto& condition) { return row.Int(condition.first) == condition.second.Value; };
        if (std::ranges::all_of(conditions, holds))
            found.push_back(&row);
    }
    return found;
}

Json Table::ForClient(LanguageCode language) const {
    Json rows = Json::List();
    for (const Row& row : Rows) {
        Json cells = Json::List();
        // Going by `columns_` gives one value for all translations of a column: the heading Id,
        // `Name@en`, `Name@ko` yields two values a row.
        for (const std::string& column : columns_)
            cells.Append(row.Cell(column, language));
        rows.Append(std::move(cells));
    }
    return rows;
}

} // namespace server
