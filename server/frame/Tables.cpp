/*
 * Loads the design tables of a folder, numbers those that clients download, and evaluates formulas
 * with muParser. The constructor fills `tables_` and then points `Published` into it; constants
 * and formulas are looked up by table, key and column on each call.
 */
#include "server/frame/Tables.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Numbers.h"

#include <muParser.h>

#include <cmath>
#include <stdexcept>

namespace server {
namespace {

// The names must equal the stems of the files, since the constructor looks the tables up by them.
// Counting goes on from each given number, so `Immediate_Complete` is 21.
NAMED_ENUM(ReferenceDBType, Grounds = 1, Builds, Build_Trees, Items, Decos, Ports, Ships, Ship_Prices, Ship_Luk_Option,
           Storages, Port_Slots, Const_Values, Client_Const_Values, Calculus_Datas, User_Levels, Dev_Levels,
           Trade_Events, Ship_Upgrade, Build_Trees_Level = 20, Immediate_Complete, Quests, Quest_Rewards,
           Quest_Pass_Prices, Daily_Quest_Reward, Attend_Rewards, Build_Helps, Exchanges, Shops, Shop_Rwds, Rank_Tiems,
           Ranks, Rank_Rewards, Rank_Achieve_Rwds, Friendships, ShopsLimits, ShopShipLukpers, AdInfos, PushRewards,
           PopupShops, ShopProductIds, ShipStoragePrice, EvAttendTable = 46, EvAttendRwdTable, TextData, TermRewardData,
           BuildBuyTm, Level_Rewards);

double Remainder(double dividend, double divisor) {
    // Works on fractions and takes the sign of the dividend: 7.5 % 2 is 1.5 and -7 % 3 is -1.
    return std::fmod(dividend, divisor);
}

/// The client writes each number into the formula as a 32-bit float of seven digits.
double AsClientWritesIt(double number) {
    return base::ParseDouble(base::Format("{0}", static_cast<float>(number))).value();
}

} // namespace

Tables::Tables(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto& path = entry.path();
        if (path.extension() != ".tsv")
            continue;
        try {
            // The table is built inside the map because it can be neither copied nor moved, and
            // its rows point back to it.
            tables_.try_emplace(path.stem(), path.stem(), base::ReadFile(path).value());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(base::Format("{0}: {1}", path.string(), error.what()));
        }
    }
    // Has to follow the loading, as a name without a table throws here. The pointers hold because
    // a `std::map` does not move its elements.
    for (const auto& [name, number] : base::EnumTable::Of<ReferenceDBType>().Entries)
        Published[number] = &(*this)[name];
}

const Table& Tables::operator[](std::string_view name) const {
    const auto found = tables_.find(name);
    if (found == tables_.end())
        throw std::runtime_error(base::Format("there is no design table {0}", name));
    return found->second;
}

int Tables::Const(ConstValueKind kind) const {
    return (*this)["Const_Values"].Get(kind).Int("Value");
}

int Tables::Const(ClientConstKind kind) const {
    return (*this)["Client_Const_Values"].Get(kind).Int("Value");
}

double Tables::Formula(CalculusKind kind, std::initializer_list<double> numbers) const try {
    return Evaluate((*this)["Calculus_Datas"].Get(kind).Text("Formula"), numbers);
} catch (const std::runtime_error& error) {
    // A `Refusal` is a runtime error too, so an unknown kind also leaves here as a plain error
    // that names the formula.
    throw std::runtime_error(base::Format("formula {0}: {1}", kind, error.what()));
}

double Tables::Evaluate(const std::string& formula, std::initializer_list<double> numbers) try {
    mu::Parser parser;
    parser.DefineOprt("%", Remainder, mu::prMUL_DIV);
    char letter = 'A';
    // The letters follow the order of the numbers: "A+B*2" with 3 and 4 gives 11.
    for (const double number : numbers)
        parser.DefineConst(std::string(1, letter++), AsClientWritesIt(number));
    parser.SetExpr(formula);
    return parser.Eval();
} catch (const mu::ParserError& error) {
    // `mu::ParserError` is no `std::runtime_error`, so the handler in `Formula` would not catch it
    // unconverted.
    throw std::runtime_error(error.GetMsg());
}

} // namespace server
