#pragma once

#include "server/frame/Table.h"

#include <filesystem>
#include <map>

namespace server {

/// All design tables: those that clients download, and those that only the server reads.
class Tables {
public:
    /// Reads every .tsv file of the folder, and throws when one is unsound or one that clients need is missing.
    explicit Tables(const std::filesystem::path& folder);

    const Table& operator[](std::string_view name) const;

    int Const(ConstValueKind kind) const;
    int Const(ClientConstKind kind) const;

    /// Evaluates a formula with A, B, C and D set to the numbers, which are rounded as the client rounds them. The
    /// client makes an integer of the result as `base::RoundToInt` does.
    double Formula(CalculusKind kind, std::initializer_list<double> numbers) const;
    /// The same for a formula of another table.
    static double Evaluate(const std::string& formula, std::initializer_list<double> numbers);

    /// The tables that clients download, by their number in the protocol.
    std::map<int, const Table*> Published;

private:
    std::map<std::string, Table, std::less<>> tables_;
};

} // namespace server
