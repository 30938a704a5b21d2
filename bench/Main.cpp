#include "base/Faults.h"
#include "base/Log.h"
#include "bench/Figures.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) try {
    base::Log::SetEnabled(false);
    if (argc > 1) {
        bench::MeasureInThisProcess(argv[1]);
    } else {
        bench::ReportTownFigures();
        bench::ReportStartFigures();
    }
    // A game that skips its work over a fault would measure well.
    if (const auto faults = base::Faults::Take(); !faults.empty())
        throw std::runtime_error(faults.front());
} catch (const std::exception& error) {
    std::cerr << "tessara-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
