/*
 * Chooses between the two roles of the program: with arguments it runs the one task they name,
 * without any it takes all the figures, and a thrown error or recorded fault makes it fail.
 */
#include "base/Faults.h"
#include "base/Log.h"
#include "bench/Display.h"
#include "bench/Figures.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) try {
    base::Log::SetEnabled(false);
    if (argc > 1) {
        const std::vector<std::string> task(argv + 1, argv + argc);
        bench::MeasureInThisProcess(task);
    } else {
        // Lives until the figures are out, since the children inherit DISPLAY from this process.
        const bench::Display display;
        bench::ReportFigures();
    }
    // A game that skips its work over a fault would measure well.
    if (const auto faults = base::Faults::Take(); !faults.empty())
        throw std::runtime_error(faults.front());
} catch (const std::exception& error) {
    std::cerr << "tessara-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
