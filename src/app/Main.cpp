/*
 * Starts the log before the application is built; the temporary application lives until its
 * engine's run returns.
 */
#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    const app::Program program{"tessara", "Build a town on a sunlit lagoon."};
    return app::RunProgram(program, argc, argv, [](const app::Options& options) {
        app::StartLog(options);
        app::Application(options).GetEngine().Run();
    });
}
