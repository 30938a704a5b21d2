#include "tests/faults/SecondGame.h"

#include "base/Format.h"
#include "server/LocalServer.h"

#include <fstream>
#include <regex>

namespace game {
namespace {

constexpr int Width = 1280, Height = 720;

std::filesystem::path Settings(const std::filesystem::path& folder) {
    std::ofstream(folder / "settings.toml") << "locale = \"en_US\"\n";
    return folder / "settings.toml";
}

} // namespace

SecondGame::SecondGame(const server::LocalServer& server, std::string_view nickname)
    : game_("tessara-drive",
            {"--data-dir", folder_.Path / "data", "--config", Settings(folder_.Path), "--server-list",
             server.ServerListUrl(), "--size", base::Format("{0}x{1}", Width, Height)},
            ChildProcess::Typed, folder_.Path / "faults") {
    // A step of the first start that does not come, while the server holds its replies back, is left to the
    // random actions.
    for (const std::string& command : std::vector<std::string>{
             "until Login_Guest", "tap Login_Guest", "tap BtnYes", "wait 1", "until BtnGameStart", "tap BtnGameStart",
             "until InputField", base::Format("type {0}", nickname), "tap BtnOk", "wait 2"})
        Do("try " + command);
}

void SecondGame::Act(Dice& dice) {
    const auto point = [&] { return base::Format("{0} {1}", dice.Below(Width), dice.Below(Height)); };
    // What the game does not take now, such as a tap while its input is locked, the player simply tries again later.
    switch (dice.Below(10)) {
    case 0:
        return Do("try back");
    case 1:
        return Do(base::Format("try drag {0} to {1}", point(), point()));
    case 2:
        return Do("wait 0.5");
    case 3:
        return Do(base::Format("try wheel {0}", static_cast<int>(dice.Below(7)) - 3));
    default:
        return Do("try tap " + point());
    }
}

void SecondGame::Do(const std::string& command) {
    const std::string mark = base::Format("action {0} done", ++actions_);
    game_.Write(command);
    game_.Write("echo " + mark);
    for (auto line = game_.ReadLine(); line != mark; line = game_.ReadLine()) {
        if (!line)
            throw std::runtime_error(base::Format("the second game ended by itself at: {0}\n{1}", command, Finish()));
    }
}

std::string SecondGame::Finish() {
    game_.Finish();
    // What it wrote beside the faults: the lines of its log, and the leak checker's closing words on the
    // suppressions that it used.
    static const std::regex other(
        R"(\d\d:\d\d:\d\d\.\d+ .*|-+|Suppressions used:|\s+count\s+bytes\s+template|\s+\d+\s+\d+\s+\S+)");
    std::ifstream written(folder_.Path / "faults");
    std::string faults;
    for (std::string line; std::getline(written, line);) {
        if (!line.empty() && !std::regex_match(line, other))
            faults += line + '\n';
    }
    return faults;
}

} // namespace game
