#pragma once

#include "base/Json.h"
#include "server/frame/Refusal.h"

#include <limits>
#include <string>
#include <vector>

namespace server {

/// One value of a request, which must outlive it. Reading it as what it is not, or outside the bounds given, refuses
/// the command with `Code::BadRequest`.
class Param {
public:
    Param(const base::Json& value, std::string_view name) : value_(&value), name_(name) {}

    bool Has(std::string_view key) const { return value_->Has(key); }
    Param operator[](std::string_view key) const { return {(*value_)[key], key}; }

    int Int(int least = std::numeric_limits<int>::min(), int most = std::numeric_limits<int>::max()) const;
    /// A number, whole or not.
    double Real(double least, double most) const;
    /// Either 0 and 1 or false and true.
    bool Flag() const;
    const std::string& Text(std::size_t leastBytes, std::size_t mostBytes) const;
    std::vector<Param> List(std::size_t least, std::size_t most) const;

    /// One of the enumeration's values.
    template <base::NamedEnum E>
    E As() const {
        const auto value = base::ParseEnum<E>(base::EnumName(static_cast<E>(Int())));
        Check(value.has_value());
        return *value;
    }

private:
    void Check(bool condition) const { Require(condition, Code::BadRequest, name_); }

    const base::Json* value_;
    std::string name_;
};

} // namespace server
