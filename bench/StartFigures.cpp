#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "bench/Figures.h"
#include "bench/Run.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TownRoad.h"

#include <iostream>
#include <stdexcept>

namespace bench {
namespace {

constexpr int TitleStarts = 3;

double AskChild(const std::string& task) {
    ChildProcess child("tessara-bench", {task});
    const auto answer = ParseDouble(child.ReadLine().value_or(""));
    // It is left to end by itself, so that it removes its folder.
    if (!answer || child.ReadLine())
        throw std::runtime_error("the measurement of the " + task + " failed");
    return *answer;
}

double TitleDrawnAt(const std::filesystem::path& folder) {
    Run run(folder, Run::Output::Offscreen);
    run.Play.Until([] { return drive::Driver::Sees("UITitle"); }, "the title");
    return NowMs();
}

double PeakMibInTown(const std::filesystem::path& folder) {
    Run run(folder, Run::Output::Software);
    drive::EnterTown(run.Play);
    run.Play.Wait(1);
    // Unlike the figure of getrusage, this one starts afresh with the program.
    const auto status = SplitWords(ReadFile("/proc/self/status").value());
    return ParseDouble(*std::next(std::ranges::find(status, "VmHWM:"))).value() / 1024;
}

} // namespace

void ReportStartFigures() {
    std::vector<double> starts;
    for (int i = 0; i < TitleStarts; ++i) {
        const double started = NowMs();
        starts.push_back(AskChild("title") - started);
    }
    std::ranges::sort(starts);
    Report("title_ms", starts[TitleStarts / 2]);
    Report("peak_mib", AskChild("memory"));
}

void MeasureInThisProcess(std::string_view task) {
    const TemporaryDirectory folder;
    std::cout << Format("{0}", task == "title" ? TitleDrawnAt(folder.Path) : PeakMibInTown(folder.Path)) << std::endl;
}

} // namespace bench
