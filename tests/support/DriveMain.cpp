/*
 * Plays a script from standard input, one command a line, on a client without a window, and stops
 * at the first line that fails.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "base/Format.h"
#include "tests/support/Script.h"

#include <iostream>

int main(int argc, char** argv) {
    const app::Program program{"tessara-drive", "Plays Tessara from a script, without a window.", drive::ScriptHelp};
    return app::RunProgram(program, argc, argv, [](app::Options options) {
        options.Engine.Headless = true;
        app::Application application(options);
        drive::Driver driver(application.GetEngine());
        driver.Frames();

        // Counts blank lines too, so the number in an error matches the line in the script.
        int number = 1;
        for (std::string line; std::getline(std::cin, line); ++number) {
            try {
                drive::RunCommand(driver, line, std::cout);
            } catch (const std::exception& error) {
                throw std::runtime_error(base::Format("line {0}: {1}", number, error.what()));
            }
        }
        // Reached only when the whole script has run, as a failed line leaves by its exception.
        for (const std::string& fault : base::Faults::Take())
            std::cerr << fault << '\n';
    });
}
