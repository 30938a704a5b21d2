/*
 * Reads one value of a request as a number, flag, text or list, and refuses the command through
 * `Check` when its kind or its bounds do not fit.
 */
#include "server/frame/Param.h"

namespace server {

int Param::Int(int least, int most) const {
    const std::int64_t* number = value_->IfInteger();
    Check(number && *number >= least && *number <= most);
    // The bounds are ints themselves, so a number that has passed them fits and the cast loses
    // nothing.
    return static_cast<int>(*number);
}

double Param::Real(double least, double most) const {
    const std::int64_t* whole = value_->IfInteger();
    const double* real = value_->IfReal();
    Check(whole || real);
    const double number = whole ? static_cast<double>(*whole) : *real;
    // A NaN fails both comparisons and is refused like a number out of bounds.
    Check(number >= least && number <= most);
    return number;
}

bool Param::Flag() const {
    const bool* flag = value_->IfBool();
    // What is no boolean has to be the integer 0 or 1, so 2 is refused rather than taken for true.
    return flag ? *flag : Int(0, 1) == 1;
}

const std::string& Param::Text(std::size_t leastBytes, std::size_t mostBytes) const {
    const std::string* text = value_->IfText();
    Check(text && text->size() >= leastBytes && text->size() <= mostBytes);
    return *text;
}

std::vector<Param> Param::List(std::size_t least, std::size_t most) const {
    const base::JsonList& items = value_->Items();
    Check(value_->IsList() && items.size() >= least && items.size() <= most);
    std::vector<Param> list;
    for (const base::Json& item : items)
        list.emplace_back(item, name_);
    return list;
}

} // namespace server
