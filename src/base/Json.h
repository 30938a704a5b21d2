#pragma once

#include "base/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace base {

class Json;
using JsonList = std::vector<Json>;
using JsonMap = OrderedMap<std::string, Json>;

/// A decoded JSON value. Maps keep the order of their keys. Copies are cheap: lists and maps are shared until changed.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

    Json();
    Json(bool value);
    Json(std::int64_t value);
    Json(std::integral auto value) : Json(static_cast<std::int64_t>(value)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Json(Enum value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(JsonList list);
    Json(JsonMap map);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// `Json::Map({{"ItIdx", 1}, {"ItNum", 20}})`, `Json::List({1, "two"})`.
    static Json Map(std::initializer_list<std::pair<std::string_view, Json>> members = {});
    static Json List(std::initializer_list<Json> items = {});

    /// Nothing when the text is not JSON or is nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    std::string Dump() const;

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    /// The value if it is of that very kind, else null.
    const bool* IfBool() const;
    const std::int64_t* IfInteger() const;
    const double* IfReal() const;
    const std::string* IfText() const;

    /// A value of another kind walks as empty.
    const JsonList& Items() const;
    const JsonMap& Members() const;

    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The member, or a null value when there is none.
    const Json& operator[](std::string_view key) const;

    /// These first make the value a map or a list, if it is none. `Edit` adds a missing member as null.
    Json& Set(std::string_view key, Json value);
    Json& Edit(std::string_view key);
    void Remove(std::string_view key);
    void Append(Json item);
    JsonList& EditItems();

    bool operator==(const Json& other) const;

private:
    JsonMap& EditMembers();

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<JsonList>,
                 std::shared_ptr<JsonMap>>
        value_;
};

} // namespace base
