/*
 * Writes times as text and turns saved JSON values back into members. A value of the wrong kind
 * throws, but a text that does not parse as a time becomes the minimum date.
 */
#include "server/state/Fields.h"

#include <stdexcept>

namespace server {
namespace {

template <class T>
const T& Checked(const T* value) {
    if (!value)
        throw std::runtime_error("a saved record holds a value of the wrong kind");
    return *value;
}

} // namespace

std::string TimeText(base::DateTime time) {
    return time == base::DateTime::MinValue() ? "0000-00-00 00:00:00" : time.ToString();
}

void Fields::Read(const base::Json& value, std::string& member) {
    member = Checked(value.IfText());
}

void Fields::Read(const base::Json& value, base::DateTime& member) {
    member = base::DateTime::Parse(Checked(value.IfText())).value_or(base::DateTime::MinValue());
}

std::int64_t Fields::ReadInteger(const base::Json& value) {
    return Checked(value.IfInteger());
}

// An integer is accepted for a real member, so a saved 3 loads as 3.0; other kinds throw.
double Fields::ReadReal(const base::Json& value) {
    const std::int64_t* whole = value.IfInteger();
    return whole ? static_cast<double>(*whole) : Checked(value.IfReal());
}

} // namespace server
