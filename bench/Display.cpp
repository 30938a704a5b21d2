/*
 * Starts a virtual X server when the environment names no display, and points DISPLAY at it until
 * the object goes. The constructor waits for the server to answer over a pipe, so children started
 * afterwards can connect at once; the destructor stops it again.
 */
#include "bench/Display.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

/// Room for a window of 1920 x 1080 and its frame.
constexpr const char* ScreenSize = "1920x1200x24";

} // namespace

Display::Display() {
    if (std::getenv("DISPLAY"))
        return;
    int ends[2] = {};
    if (pipe(ends) != 0)
        throw std::runtime_error("there is no pipe for the display");
    // The server writes its number into the pipe once it takes connections.
    std::string descriptor = std::to_string(ends[1]);
    std::array<std::string, 9> words{"Xvfb",     "-displayfd", descriptor, "-screen",  "0",
                                     ScreenSize, "-nolisten",  "tcp",      "-nocursor"};
    // One slot more than there are words, left null, since the argument list must end with a null
    // pointer.
    std::array<char*, words.size() + 1> arguments{};
    for (std::size_t i = 0; i < words.size(); ++i)
        arguments[i] = words[i].data();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = posix_spawnp(&server_, "Xvfb", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without the parent's copy closed, the read below would never see the end of the pipe if the
    // server died or never started.
    close(ends[1]);

    std::string number;
    for (char letter = 0; read(ends[0], &letter, 1) == 1 && letter != '\n';)
        number += letter;
    close(ends[0]);
    if (failure != 0 || number.empty())
        throw std::runtime_error("there is no display, and Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

Display::~Display() {
    // Zero means that an inherited display was used, which stays untouched.
    if (server_ == 0)
        return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    unsetenv("DISPLAY");
}

} // namespace bench
