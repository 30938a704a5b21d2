/*
 * Builds the program's Options from the command line and a settings file, and runs the program
 * with them. The command line is parsed first, because it can name the file, but its values are
 * applied last, so that they win. Whatever goes wrong is thrown, and RunProgram turns it into one
 * line on the terminal and a failing exit code. LocationSource goes on reading the same file while
 * the program runs, so that a new position takes effect without a restart.
 */
#include "app/CommandLine.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "base/WebAddress.h"
#include "platform/desktop/DesktopLocation.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <stdexcept>

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace base;

constexpr int SmallestSide = 240;
constexpr int LargestSide = 8192;

// A variable that is unset or holds a relative path is ignored. XDG_CONFIG_HOME=/cfg gives
// /cfg/tessara; without it, HOME=/home/user gives /home/user/.config/tessara. With no HOME either,
// the folder is below the working directory.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute())
        return fs::path(folder) / "tessara";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "tessara";
}

// Like the other checks here, it follows the library's convention: an empty result accepts the
// value, and any other text is the error to show. An empty address passes, and leaves the setting
// unset.
std::string CheckAddress(const std::string& address) {
    return address.empty() || IsWebAddress(address) ? "" : "\"" + address + "\" is no http or https address";
}

std::string CheckCountry(const std::string& code) {
    // Only the copy is lowered, so "DE" passes and is stored as it was written.
    const bool isLetters = ToLower(code).find_first_not_of("abcdefghijklmnopqrstuvwxyz") == code.npos;
    return code.empty() || (code.size() == 2 && isLetters) ? "" : "needs two letters, such as \"de\"";
}

std::string CheckLocation(const std::string& text) {
    return text.empty() || platform::ParseLocation(text)
               ? ""
               : "needs a latitude and a longitude, such as \"45.4333,12.3333\"";
}

// Unlike the other checks it refuses an empty value: a file that has this key must give all twelve
// digits.
std::string CheckUnlockSequence(const std::string& cells) {
    return cells.size() == 12 && cells.find_first_not_of("123456789") == cells.npos ? "" : "needs twelve digits 1 to 9";
}

// A side that is no number becomes 0 and so fails the smallest side. "1280x720" passes, as 720 is
// at least 240 and 1280 at most 8192; "1280x200" does not. The window is written before the test,
// so after a throw its sides must not be used.
void ReadSize(const std::string& text, engine::WindowOptions& window) {
    const auto sides = Split(text, 'x');
    window.Width = ParseInt(sides.front()).value_or(0);
    window.Height = ParseInt(sides.back()).value_or(0);
    // With one part, front and back are the same, so "800" would pass as 800x800 without the
    // count.
    if (sides.size() != 2 || std::min(window.Width, window.Height) < SmallestSide ||
        std::max(window.Width, window.Height) > LargestSide)
        throw std::runtime_error(Format("\"{0}\" is no window size: give one like 1280x720", text));
}

/// An option that takes one of an enumeration's names, in lower case.
template <NamedEnum E>
void AddChoice(CLI::App& file, const std::string& name, E& value) {
    // The function runs during the parse, after AddChoice has returned. The name is therefore
    // copied, while the value is a reference whose object must live until the parse is over.
    file.add_option_function<std::string>(name, [&value, name](const std::string& text) {
        const auto read = ParseEnum<E>(text, NameCase::Lower);
        if (!read)
            throw CLI::ValidationError(
                name, Format("\"{0}\" is none of {1}", text, EnumTable::Of<E>().Choices(NameCase::Lower)));
        value = *read;
    });
}

// Declares each key that the settings file may have; ReadSettingsFile refuses others, so a new
// setting must be added here. The names carry dashes because the library wants them, but the file
// writes them without: size = "1280x720". The options are bound by reference, so they must outlive
// the parser, and a key that the file leaves out keeps its default.
void DeclareSettings(CLI::App& file, Options& options) {
    game::SettingValues& settings = options.Settings;
    engine::WindowOptions& window = options.Engine.Window;
    file.add_option_function<std::string>("--size", [&](const std::string& size) { ReadSize(size, window); });
    file.add_option("--fullscreen", window.Fullscreen);
    // Files written for earlier versions may still ask to draw without the graphics card. Drawing always goes through
    // OpenGL now, where the driver rasterises in software itself when there is no card, so the name is read and does
    // nothing rather than stopping the game.
    file.add_option_function<bool>("--software-renderer", [](bool) {});

    file.add_option("--server-list-live", settings.ServerListUrlLive)->check(CheckAddress);
    file.add_option("--server-list-dev", settings.ServerListUrlDev)->check(CheckAddress);
    file.add_option("--web-server", settings.WebServerUrl)->check(CheckAddress);
    file.add_option("--web-page-host", settings.WebPageHost)->check(CheckAddress);
    file.add_option("--community-page", settings.CommunityUrl)->check(CheckAddress);
    file.add_option("--support-email", settings.SupportEmail);
    file.add_option("--chat-welcome", settings.ChatWelcomeMessage);
    file.add_option("--chat-hello", settings.ChatHelloMessage);

    file.add_option("--locale", settings.Locale);
    file.add_option("--country", settings.Country)->check(CheckCountry);
    file.add_option("--editor-sign-in", settings.EditorSignIn);
    file.add_option("--debug-unlock-sequence", settings.DebugUnlockSequence)->check(CheckUnlockSequence);
    file.add_option("--sign-in-client-id", settings.SignInWebClientId);
    file.add_option("--ad-application-id", settings.AdApplicationId);
    file.add_option("--rewarded-ad-unit", settings.RewardedAdUnitId);
    file.add_option("--interstitial-ad-unit", settings.InterstitialAdUnitId);
    AddChoice(file, "--ad-failure", options.AdFailure);
    file.add_option("--store-key", settings.StoreKey);
    file.add_option("--pictures-folder", options.PicturesFolder);
    file.add_option("--location", settings.Location)->check(CheckLocation);
    file.add_option("--static-map", settings.StaticMapUrl)->check(CheckAddress);
    file.add_option("--static-map-key", settings.StaticMapKey);
    file.add_option("--raster-map", settings.RasterMapUrl)->check(CheckAddress);
    file.add_option("--raster-map-key-id", settings.RasterMapKeyId);
}

void ReadSettingsFile(const fs::path& path, bool mustExist, Options& options) {
    // A missing file counts as an empty one unless mustExist is set, so the game starts without
    // any settings file, but not with a wrong --config.
    const auto text = ReadFile(path);
    if (!text && mustExist)
        throw std::runtime_error("cannot read the settings file " + path.string());

    CLI::App file;
    // Called without a name, this removes the library's own help option, which would otherwise be
    // a key of the file too.
    file.set_help_flag();
    // A misspelt key stops the reading with an error instead of being passed over.
    file.allow_config_extras(CLI::config_extras_mode::error);
    DeclareSettings(file, options);
    try {
        std::istringstream stream(text.value_or(""));
        file.parse_from_stream(stream);
    } catch (const std::exception& error) {
        // The library names an option with its dashes; they are taken out so that the message
        // shows the key as the file has it, after the file's path.
        throw std::runtime_error(Format("{0}: {1}", path.string(), ReplaceAll(error.what(), "--", "")));
    }
}

/// Nothing when the command line only asked for help or the version.
std::optional<Options> ReadOptions(const Program& program, int argc, const char* const* argv) {
    // These stay empty unless they are given, which is how the code below knows what to lay over
    // the file's values.
    std::string dataDir, config, serverList, size, location;
    bool fullscreen = false;
    CLI::App line{std::string(program.Summary), std::string(program.Name)};
    line.footer(std::string(program.MoreHelp));
    line.set_version_flag("--version", Format("{0} {1}", program.Name, TESSARA_VERSION));
    line.add_option("--data-dir", dataDir, "Where the town is saved (~/.local/share/tessara)")->type_name("DIR");
    line.add_option("--config", config, "The settings file (~/.config/tessara/settings.toml)")->type_name("FILE");
    line.add_option("--server-list", serverList, "Play on that server, not the built-in one")
        ->type_name("URL")
        ->check(CheckAddress);
    line.add_option("--size", size, "The window's size (1280x720)")->type_name("WxH");
    line.add_flag("--fullscreen", fullscreen, "Fill the screen");
    line.add_option("--location", location, "Where the map of nearby players is, as latitude,longitude")
        ->type_name("LAT,LON")
        ->check(CheckLocation);
    bool verbose = false;
    line.add_flag("--verbose", verbose, "Show the log on the terminal too (~/.local/state/tessara/tessara.log)");
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Help and version arrive as exceptions of the Success kind, and exit prints their text.
        // Real parse errors are not caught here and go on to RunProgram.
        line.exit(answered);
        return std::nullopt;
    }

    Options options;
    options.SettingsFile =
        config.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") / "settings.toml" : fs::path(config);
    // Only a file named with --config has to exist; the default one may be missing.
    ReadSettingsFile(options.SettingsFile, !config.empty(), options);
    if (!location.empty())
        options.Settings.Location = location;
    // The settings file has no key for this folder: it comes from --data-dir or the environment.
    options.Settings.DataDirectory = dataDir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : fs::path(dataDir);
    // Both channels get the same address, and with either one set, Application does not start its
    // built-in server.
    if (!serverList.empty())
        options.Settings.ServerListUrlLive = options.Settings.ServerListUrlDev = serverList;
    if (!size.empty())
        ReadSize(size, options.Engine.Window);
    // The flag can only switch the full screen on: without it, the file's choice stands.
    options.Engine.Window.Fullscreen |= fullscreen;
    options.LogFile = XdgFolder("XDG_STATE_HOME", ".local/state") / "tessara.log";
    options.Verbose = verbose;
    return options;
}

} // namespace

void StartLog(const Options& options) {
    try {
        Log::SetOutputs(options.LogFile, options.Verbose ? LogTerminal::Coloured : LogTerminal::Quiet);
    } catch (const std::exception& error) {
        // Better a log on the terminal than none.
        Log::SetOutputs({}, options.Verbose ? LogTerminal::Coloured : LogTerminal::Plain);
        // Logged after the outputs are set again, so that the message has the terminal to go to.
        Log::Fault(Format("The log cannot be written to {0}: {1}", options.LogFile.string(), error.what()));
    }
}

// The returned function gives the current position, and rereads the settings file when its time of
// change differs from the last one seen. A position from --location holds until the file first
// changes; from then on the file's own replaces it. Copies of the function share one Watch, which
// has no lock, so calls must not overlap.
std::function<std::string()> LocationSource(const Options& options) {
    struct Watch {
        fs::path File;
        std::optional<fs::file_time_type> Stamp;
        std::string Location;
    };
    const auto stampOf = [](const fs::path& file) {
        std::error_code error;
        const auto stamp = fs::last_write_time(file, error);
        // A file that cannot be found has no stamp, and two missing stamps are equal, so an absent
        // file is not read again at each call. Its appearing or vanishing counts as a change.
        return error ? std::nullopt : std::optional(stamp);
    };
    auto watch =
        std::make_shared<Watch>(Watch{options.SettingsFile, stampOf(options.SettingsFile), options.Settings.Location});
    return [watch, stampOf] {
        if (watch->File.empty())
            return watch->Location;
        const auto stamp = stampOf(watch->File);
        if (stamp == watch->Stamp)
            return watch->Location;
        // Stored before the reading, so a faulty file is reported once and not at each call until
        // it is saved again.
        watch->Stamp = stamp;
        // A file half written, or wrong, keeps the last position.
        try {
            // Read into fresh Options, of which the position alone is taken: other changes in the
            // file wait for the next start. The whole file must still be sound, as an error in any
            // key keeps the old position.
            Options read;
            ReadSettingsFile(watch->File, false, read);
            watch->Location = read.Settings.Location;
            Log::Info(watch->Location.empty() ? "The location is switched off" : "The location has changed");
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
        return watch->Location;
    };
}

// The body's exceptions are caught here as well as those from reading the options. After help or
// the version the body does not run, and the exit code is still success.
int RunProgram(const Program& program, int argc, const char* const* argv, const std::function<void(Options)>& body) {
    try {
        if (auto options = ReadOptions(program, argc, argv))
            body(std::move(*options));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << program.Name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace app
