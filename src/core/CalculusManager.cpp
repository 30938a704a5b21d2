#include "core/CalculusManager.h"

#include "base/Strings.h"
#include "core/JsonDecoder.h"

#include <muParser.h>

namespace game {
namespace {

struct Evaluator : mu::Parser {
    Evaluator() {
        DefineOprt(
            "%", [](double a, double b) { return std::fmod(a, b); }, mu::prMUL_DIV);
    }
};

double EvaluateText(const std::string& text) {
    static Evaluator dataTable;
    try {
        // The parser refuses two signs in a row, which "-A" becomes for a negative number.
        dataTable.SetExpr(ReplaceAll(text, "--", "+"));
        const double result = dataTable.Eval();
        if (dataTable.GetNumResults() == 1 && std::isfinite(result))
            return result;
    } catch (const mu::ParserError& error) {
        throw ConversionError(Format("the formula {0} does not evaluate: {1}", text, error.GetMsg()));
    }
    throw ConversionError(Format("the formula {0} does not give a number", text));
}

} // namespace

void CalculusManager::RecvServerData(const JsonList& rows) {
    calculusTableDataDic.clear();
    for (const Json& row : rows) {
        JsonDecoder decoder(row);
        const auto kind = decoder.To<CalculusKind>();
        calculusTableDataDic[kind] = decoder.To<std::string>();
    }
}

double CalculusManager::Evaluate(CalculusKind kind, std::initializer_list<float> numbers) const {
    const std::string* formula = FindValue(calculusTableDataDic, kind);
    if (!formula)
        return 0;
    // The numbers go in as text, so they count with the seven digits that the server's prices assume.
    std::string text = *formula;
    char letter = 'A';
    for (const float number : numbers)
        text = ReplaceAll(text, std::string(1, letter++), FormatArg(number).ToString());
    return EvaluateText(text);
}

} // namespace game
