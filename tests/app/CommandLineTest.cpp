/*
 * Runs the whole program entry in-process, with a settings file written to a temporary folder and
 * a made-up argument list. One test reads the merged options handed to the body. The other checks
 * that a start that cannot succeed gives a non-zero exit code and a single line on standard error.
 */
#include "app/CommandLine.h"
#include "app/Application.h"

#include <gmock/gmock.h>

namespace app {
namespace {

struct CommandLineTest : testing::Test {
    /// What the program wrote to standard error.
    std::string Run(const std::string& settings, std::vector<const char*> arguments,
                    const std::function<void(Options)>& body) {
        base::WriteFile(file, settings);
        // These go in front of the case's own arguments. The pointer from file.c_str() stays valid
        // because the path is a member that nothing changes during the run.
        arguments.insert(arguments.begin(), {"tessara", "--config", file.c_str()});
        testing::internal::CaptureStderr();
        exitCode = RunProgram({"tessara"}, static_cast<int>(arguments.size()), arguments.data(), body);
        return testing::internal::GetCapturedStderr();
    }

    // Must be declared before the file path, whose initialiser reads folder.Path.
    base::TemporaryDirectory folder;
    std::filesystem::path file = folder.Path / "settings.toml";
    int exitCode = 0;
};

TEST_F(CommandLineTest, OptionsOverrideTheSettingsFile) {
    Options read;
    // The default log path is built below this folder, which is why tessara/tessara.log is
    // expected there.
    setenv("XDG_STATE_HOME", folder.Path.c_str(), 1);
    EXPECT_EQ(Run("size = \"800x600\"\nlocale = \"ko_KR\"\nfullscreen = true\nserver-list-dev = \"http://a/\"\n"
                  "ad-failure = \"stall\"\nsoftware-renderer = true\n",
                  {"--server-list", "http://b/", "--verbose"}, [&](Options options) { read = std::move(options); }),
              "");
    EXPECT_EQ(read.LogFile, folder.Path / "tessara" / "tessara.log");
    EXPECT_TRUE(read.Verbose);
    EXPECT_EQ(read.Engine.Window.Width, 800);
    EXPECT_TRUE(read.Engine.Window.Fullscreen);
    EXPECT_EQ(read.Settings.Locale, "ko_KR");
    EXPECT_EQ(read.Settings.ServerListUrlDev, "http://b/");
    EXPECT_EQ(read.AdFailure, platform::AdFailure::Stall);
}

TEST_F(CommandLineTest, WhatCannotStartSaysWhyInOneLine) {
    // The last case needs a machine with neither an X11 nor a Wayland display to connect to.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Each case holds the settings text, the arguments and a part of the expected message.
    // /dev/null is no folder, so nothing can be created below it.
    const std::tuple<std::string, std::vector<const char*>, std::string> cases[] = {
        {"", {"--colour"}, "--colour"},
        {"", {"--size", "big"}, "no window size"},
        {"", {"--server-list", "file:///etc/passwd"}, "no http or https address"},
        {"colour = 3", {}, "colour"},
        {"fullscreen = perhaps", {}, "fullscreen"},
        {"ad-failure = \"Load\"", {}, "ad-failure: \"Load\" is none of none, load, stall or show"},
        {"ad-failure = 2", {}, "\"2\" is none of"},
        {"", {"--data-dir", "/dev/null/town"}, "cannot write to the data folder"},
        {"", {"--data-dir", folder.Path.c_str()}, "no display"},
    };
    for (const auto& [settings, arguments, reason] : cases) {
        const std::string said = Run(settings, arguments, [](const Options& options) { Application started(options); });
        EXPECT_THAT(said, testing::HasSubstr(reason));
        // Exactly one line break means that no usage text or log line comes along with the reason.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_NE(exitCode, 0);
    }
}

} // namespace
} // namespace app
