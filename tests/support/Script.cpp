/*
 * Turns a line of text into calls on a `Driver`. `RunCommand` splits off the first word, looks it
 * up in a table of actions and runs the match, while the helpers above it parse targets and
 * numbers or print labels. No state is kept here between lines, so what carries over lives in the
 * driver and the game. Malformed arguments raise the same `DriverError` as a failed gesture, which
 * lets `try` report both alike.
 */
#include "tests/support/Script.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/host/Screen.h"

#include <functional>
#include <map>
#include <ostream>

namespace drive {
namespace {

constexpr auto None = std::string_view::npos;

float ReadNumber(std::string_view text) {
    const auto number = ParseDouble(text);
    if (!number || !std::isfinite(*number))
        throw DriverError(Format("\"{0}\" is no number", text));
    return static_cast<float>(*number);
}

// Script pixels count down from the top, the driver's points up from the bottom, and the half aims
// at a pixel's middle: in a window 720 high, `10 20` becomes (10.5, 699.5). Two words of which
// only the first is a number are an error, not a name.
Target ReadTarget(std::string_view text) {
    text = Trim(text);
    if (text.empty())
        throw DriverError("a target is missing");
    if (text.size() > 1 && text.starts_with('"') && text.ends_with('"'))
        return Label{ReplaceAll(text.substr(1, text.size() - 2), "\\n", "\n")};
    if (const auto words = SplitWords(text); words.size() == 2 && ParseDouble(words[0]))
        return Vec2(ReadNumber(words[0]) + 0.5f, Screen::Get().Size().y - ReadNumber(words[1]) - 0.5f);
    return std::string(text);
}

void Hold(Driver& driver, std::string_view arguments) {
    // The last blank divides them, since a target may hold blanks itself, as in `hold "Set sail"
    // 2`.
    const auto blank = arguments.rfind(' ');
    if (blank == None)
        throw DriverError("usage: hold TARGET SECONDS");
    driver.Hold(ReadTarget(arguments.substr(0, blank)), ReadNumber(arguments.substr(blank)));
}

void Drag(Driver& driver, std::string_view arguments) {
    constexpr std::string_view To = " to ";
    std::vector<Target> path;
    for (std::size_t to = 0; to != None;) {
        // The search starts at a label's closing quote, so `"Back to town" to Quay` splits once,
        // after the label. Without a closing quote nothing is found, and the rest is taken as one
        // target.
        to = arguments.find(To, arguments.starts_with('"') ? arguments.find('"', 1) : 0);
        path.push_back(ReadTarget(arguments.substr(0, to)));
        if (to != None)
            arguments = Trim(arguments.substr(to + To.size()));
    }
    if (path.size() < 2)
        throw DriverError("usage: drag TARGET to TARGET [to TARGET]...");
    driver.Stroke(path);
}

void PrintLabels(std::ostream& out) {
    // Escaped as `ReadTarget` reads it, so a printed label can be quoted back as a target.
    for (const std::string& label : Driver::Labels())
        out << ReplaceAll(label, "\n", "\\n") << '\n';
}

} // namespace

void RunCommand(Driver& driver, std::string_view line, std::ostream& out) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#'))
        return;
    const std::string_view verb = line.substr(0, line.find(' '));
    const std::string_view rest = Trim(line.substr(verb.size()));
    // Built anew for each line, because the actions capture this call's `rest` by reference.
    const std::map<std::string_view, std::function<void()>> commands{
        {"tap", [&] { driver.Tap(ReadTarget(rest)); }},
        {"hold", [&] { Hold(driver, rest); }},
        {"drag", [&] { Drag(driver, rest); }},
        {"wheel", [&] { driver.Wheel(ReadNumber(rest)); }},
        {"type", [&] { driver.Type(rest); }},
        {"back", [&] { driver.Back(); }},
        {"wait", [&] { driver.Wait(ReadNumber(rest)); }},
        {"until", [&] { driver.Until(ReadTarget(rest)); }},
        {"minimise", [&] { driver.Minimise(); }},
        {"restore", [&] { driver.Restore(); }},
        {"echo", [&] { out << rest << '\n'; }},
        {"labels", [&] { PrintLabels(out); }},
        {"tree", [&] { out << DescribeTree(); }},
        {"shot", [&] { driver.Shot(rest); }},
        {"try",
         [&] {
             try {
                 // An unknown command or a bad argument after `try` is reported too; other
                 // exceptions pass through.
                 RunCommand(driver, rest, out);
             } catch (const DriverError& error) {
                 out << "refused: " << error.what() << '\n';
             }
         }},
    };
    const auto command = commands.find(verb);
    if (command == commands.end())
        throw DriverError(Format("there is no command \"{0}\"", verb));
    command->second();
    out.flush();
}

} // namespace drive
