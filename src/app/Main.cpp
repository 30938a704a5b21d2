#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    const app::Program program{"tessara", "Build a lagoon town and trade by sea."};
    return app::RunProgram(program, argc, argv,
                           [](const app::Options& options) { app::Application(options).GetEngine().Run(); });
}
