#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A text that many nodes share, such as a tag or the template that a node was made from. Each is kept once for the
/// life of the process, so that a node holds a pointer rather than a string of its own.
class Label {
public:
    Label() = default;
    Label(std::string_view text);
    Label(const std::string& text) : Label(std::string_view(text)) {}
    Label(const char* text) : Label(std::string_view(text)) {}

    const std::string& Text() const { return *text_; }
    operator std::string_view() const { return *text_; }
    /// Reads only the label itself: no kept text is empty.
    bool empty() const { return text_ == &Empty; }

    friend bool operator==(const Label& label, std::string_view text) { return *label.text_ == text; }

private:
    static const std::string Empty;

    const std::string* text_ = &Empty;
};

} // namespace engine
