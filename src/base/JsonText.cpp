// Reading and writing JSON text: the only place that pays for compiling the JSON library.
#include "base/JsonText.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace base {
namespace {

using Library = nlohmann::ordered_json;

/// Builds values straight from the parser's events.
class Builder : public nlohmann::json_sax<Library> {
public:
    Json Result;

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // The parser reports non-negative integers here. Above 9223372036854775807 they no longer
        // fit the integer kind and become a real, which may round them.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Map()); }
    bool start_array(std::size_t) override { return Open(Json::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override {
        // Kept until the member's value is complete, which for a nested container is at its Close.
        open_.back().Key = std::move(key);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    /// Values are destroyed and written recursively, so a peer must not choose the depth.
    static constexpr std::size_t MaxDepth = 64;

    struct Container {
        Json Value;
        std::string Key;
    };

    // Returning false stops the parser: 64 containers may be open at once, and the 65th ends the
    // parse.
    bool Open(Json container) {
        open_.push_back({std::move(container), {}});
        return open_.size() <= MaxDepth;
    }

    bool Close() {
        // Moved out before the pop destroys it. After the pop the back is the parent, or nothing
        // is open for the outermost container, and Add places the value accordingly.
        Json finished = std::move(open_.back().Value);
        open_.pop_back();
        return Add(std::move(finished));
    }

    // For {"a":[1]} the list receives 1, its Close sets it under "a" in the map, and the map's
    // Close stores Result. A repeated key keeps its last value.
    bool Add(Json value) {
        if (open_.empty())
            Result = std::move(value);
        else if (Container& parent = open_.back(); parent.Value.IsList())
            parent.Value.Append(std::move(value));
        else
            parent.Value.Set(parent.Key, std::move(value));
        return true;
    }

    // The containers still being read, outermost first.
    std::vector<Container> open_;
};

// The library does the quoting, escaping and number format. Bytes that are not UTF-8 become U+FFFD
// instead of throwing, and a NaN or infinite real is written as null.
void WriteScalar(const Library& scalar, bool asciiOnly, std::string& text) {
    text += scalar.dump(-1, ' ', asciiOnly, Library::error_handler_t::replace);
}

void Write(const Json& value, bool asciiOnly, std::string& text) {
    const char* separator = "";
    switch (value.GetKind()) {
    case Json::Kind::Null:
        return WriteScalar(nullptr, asciiOnly, text);
    case Json::Kind::Bool:
        return WriteScalar(*value.IfBool(), asciiOnly, text);
    case Json::Kind::Integer:
        text += std::to_string(*value.IfInteger());
        return;
    case Json::Kind::Real:
        return WriteScalar(*value.IfReal(), asciiOnly, text);
    case Json::Kind::Text:
        return WriteScalar(*value.IfText(), asciiOnly, text);
    case Json::Kind::List:
        text += '[';
        for (const Json& item : value.Items()) {
            // Gives nothing before the first item and a comma before the later ones.
            text += std::exchange(separator, ",");
            Write(item, asciiOnly, text);
        }
        text += ']';
        return;
    case Json::Kind::Map:
        text += '{';
        for (const auto& [key, member] : value.Members()) {
            text += std::exchange(separator, ",");
            WriteScalar(key, asciiOnly, text);
            text += ':';
            Write(member, asciiOnly, text);
        }
        text += '}';
        return;
    }
}

} // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    Builder builder;
    // Text left over after the value also fails, so "[1] x" gives nothing, and what was built so
    // far is dropped.
    if (!Library::sax_parse(text, &builder))
        return std::nullopt;
    return std::move(builder.Result);
}

std::string Json::Dump() const {
    std::string text;
    Write(*this, false, text);
    return text;
}

std::string DumpAscii(const Json& value) {
    std::string text;
    Write(value, true, text);
    return text;
}

} // namespace base
