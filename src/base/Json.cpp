/*
 * Holds a JSON value as a variant in which lists and maps sit behind shared pointers, so copying
 * one only adds an owner. Reads go through HeldOrEmpty, which lends a static empty container when
 * the value is of another kind. Changes go through Unshare, which first gives the value a
 * container of its own.
 */
#include "base/Json.h"

#include <utility>

namespace base {
namespace {

/// The container that a value holds, for that value alone to change.
template <class Container, class Variant>
Container& Unshare(Variant& value) {
    auto* held = std::get_if<std::shared_ptr<Container>>(&value);
    if (!held)
        return *value.template emplace<std::shared_ptr<Container>>(std::make_shared<Container>());
    // Copies one level only: nested containers stay shared until they are changed themselves. With
    // a second owner the count is 2 and the copy is made; with 1 the container is changed in
    // place.
    if (held->use_count() > 1)
        *held = std::make_shared<Container>(**held);
    return **held;
}

template <class Container, class Variant>
const Container& HeldOrEmpty(const Variant& value) {
    static const Container empty;
    const auto* held = std::get_if<std::shared_ptr<Container>>(&value);
    return held && *held ? **held : empty;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(JsonList list) : value_(std::make_shared<JsonList>(std::move(list))) {}
Json::Json(JsonMap map) : value_(std::make_shared<JsonMap>(std::move(map))) {}
Json::Json(const Json&) = default;
// The exchange leaves the source null; a plain move would leave it a list or map with an empty
// pointer.
Json::Json(Json&& other) noexcept : value_(std::exchange(other.value_, {})) {}
Json::~Json() = default;

// Both go through a temporary, because the source may be a member of this value.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    // The source is emptied before the old value goes, so a member can replace the very map that
    // holds it.
    value_ = std::exchange(other.value_, {});
    return *this;
}

Json Json::Map(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json map{JsonMap()};
    for (const auto& [key, value] : members)
        map.Set(key, value);
    return map;
}

Json Json::List(std::initializer_list<Json> items) {
    return JsonList(items);
}

const bool* Json::IfBool() const {
    return std::get_if<bool>(&value_);
}

const std::int64_t* Json::IfInteger() const {
    return std::get_if<std::int64_t>(&value_);
}

const double* Json::IfReal() const {
    return std::get_if<double>(&value_);
}

const std::string* Json::IfText() const {
    return std::get_if<std::string>(&value_);
}

const JsonList& Json::Items() const {
    return HeldOrEmpty<JsonList>(value_);
}

const JsonMap& Json::Members() const {
    return HeldOrEmpty<JsonMap>(value_);
}

const Json* Json::Find(std::string_view key) const {
    const JsonMap& members = Members();
    const auto found = members.find(std::string(key));
    return found == members.end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

Json& Json::Set(std::string_view key, Json value) {
    Edit(key) = std::move(value);
    return *this;
}

// Use the reference before the map is changed or this value copied: a copy shares the map, and a
// write through an older reference would show in both.
Json& Json::Edit(std::string_view key) {
    return EditMembers()[std::string(key)];
}

void Json::Remove(std::string_view key) {
    EditMembers().erase(std::string(key));
}

void Json::Append(Json item) {
    EditItems().push_back(std::move(item));
}

JsonList& Json::EditItems() {
    return Unshare<JsonList>(value_);
}

JsonMap& Json::EditMembers() {
    return Unshare<JsonMap>(value_);
}

// Containers compare by content, since the variant itself would compare their pointers. Other
// values must match in kind too, so the integer 1 differs from the real 1.0.
bool Json::operator==(const Json& other) const {
    if (IsList() && other.IsList())
        return Items() == other.Items();
    if (IsMap() && other.IsMap())
        return Members() == other.Members();
    return value_ == other.value_;
}

} // namespace base
