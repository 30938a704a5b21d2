/*
 * Reads the command line, starts the server and waits for SIGINT or SIGTERM. The server works in
 * the background while `main` sleeps in `sigwait`, and it is destroyed when `main` returns. An
 * exception on the way is logged and gives exit status 1.
 */
#include "base/Log.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

/// Keeps the signals that end the program from every thread started afterwards, so that one can wait for them.
sigset_t BlockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) try {
    server::ServerOptions options;
    const CLI::Range ports(0, 65535);
    CLI::App app("The game and chat server of Tessara.");
    // Affects just the options added after it, whose present values then appear as defaults in the
    // help.
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.DataFolder, "Folder of the saved state")->required();
    app.add_option("--host", options.Host, "IPv4 address to listen on; 0.0.0.0 admits other machines");
    app.add_option("--port", options.Port, "Port of the game server; 0 takes a free one")->check(ports);
    app.add_option("--chat-port", options.ChatPort, "Port of the chat server; 0 takes a free one")->check(ports);
    app.add_option("--tables", options.TablesFolder, "Folder of the design tables");
    app.add_option("--chat-welcome", options.WelcomeMessage, "The chat server's greeting");
    app.add_option("--chat-hello", options.HelloMessage, "The answer it expects");
    app.add_option("--store-key", options.StoreKey, "The key that signs the receipts of the clients' store");
    // Its default is not shown.
    app.add_option("--static-map-key", options.StaticMapKey, "The key that clients ask for pictures of the map with")
        ->default_str("");
    // Returns from `main` on a bad command line and after `--help`, so no server starts in either
    // case.
    CLI11_PARSE(app, argc, argv);

    // Has to come before the server, because a thread inherits the signal mask of the one that
    // starts it.
    const sigset_t signals = BlockEndingSignals();
    const server::LocalServer server(options);
    // `std::endl` flushes, so a program that reads this through a pipe has the address before the
    // wait begins.
    std::cout << server.ServerListUrl() << std::endl;
    int received = 0;
    // `sigwait` returns 0 once a signal has arrived, which becomes the exit status; which of the
    // two it was makes no difference.
    return sigwait(&signals, &received);
} catch (const std::exception& error) {
    base::Log::Error(error.what());
    return 1;
}
