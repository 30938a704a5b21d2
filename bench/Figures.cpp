/*
 * Runs the whole measurement from a parent process. It first founds all but one of the data
 * folders with children running together, then starts the measuring children one by one, reads
 * their `name value` lines and prints the figures. The same program, started with a task, goes
 * through the dispatcher at the end instead. Folders must be founded before a task plays on them,
 * and their objects live until the last figure is out.
 */
#include "bench/Figures.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "bench/Run.h"
#include "tests/support/ChildProcess.h"

#include <deque>
#include <map>
#include <numeric>
#include <stdexcept>

namespace bench {
namespace {

constexpr int Starts = 3;
// Spaced evenly by 675 and in rising order: the last entry is taken as the biggest town.
constexpr std::array TownSizes{300, 975, 1650, 2325, 3000};

using Answers = std::map<std::string, double, std::less<>>;

/// Starts the task in a process of its own.
class Child {
public:
    // The name is copied before the words are moved away, which holds because `name_` is declared
    // before `process_`.
    explicit Child(std::vector<std::string> task) : name_(task.at(0)), process_("tessara-bench", std::move(task)) {}

    /// Waits until it has ended, and gives what it measured.
    Answers Answer() {
        Answers answers;
        // A line such as `median_ms 4.2` is stored and any other shape throws; if a name comes
        // twice, the later value stays.
        while (const auto line = process_.ReadLine()) {
            const auto words = SplitWords(*line);
            const auto value = words.size() == 2 ? ParseDouble(words[1]) : std::nullopt;
            if (!value)
                throw std::runtime_error(Format("the {0} answered {1}", name_, *line));
            answers[words[0]] = *value;
        }
        // A child that ends without a line counts as failed, so a founding task has to print one
        // too, such as `founded 1`.
        if (answers.empty())
            throw std::runtime_error(Format("the {0} failed", name_));
        return answers;
    }

private:
    std::string name_;
    ChildProcess process_;
};

Answers Ask(std::vector<std::string> task) {
    return Child(std::move(task)).Answer();
}

// Sorts its own copy. Three values give index 1, the middle one; an even count gives the upper of
// the two, and the list must not be empty.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The slope of the least squares line, and the share of the variance that it explains.
std::pair<double, double> Fit(std::span<const double> x, std::span<const double> y) {
    const auto mean = [](std::span<const double> values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    };
    const double mx = mean(x), my = mean(y);
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    // x of 1, 2, 3 and y of 2, 4, 6 give sxy 4, sxx 2 and syy 8: slope 2 and share 16 / 16 = 1.
    // When all of y is equal, syy is 0 and the share is set to 1 instead of dividing by zero.
    return {sxy / sxx, syy > 0 ? sxy * sxy / (sxx * syy) : 1};
}

} // namespace

void ReportFigures() {
    // Making the towns is not measured, so they are made side by side.
    const TemporaryDirectory newPlayer;
    std::vector<std::unique_ptr<TemporaryDirectory>> towns;
    std::deque<Child> founding;
    founding.emplace_back(std::vector<std::string>{"found", newPlayer.Path, "0"});
    const TemporaryDirectory fleet;
    founding.emplace_back(std::vector<std::string>{"fleet", fleet.Path});
    for (const int size : TownSizes) {
        towns.push_back(std::make_unique<TemporaryDirectory>());
        founding.emplace_back(std::vector<std::string>{"found", towns.back()->Path, std::to_string(size)});
    }
    const TemporaryDirectory social;
    founding.emplace_back(std::vector<std::string>{"found-social", social.Path});
    // Waiting for every child here keeps the founding work from running beside the measurements.
    for (Child& child : founding)
        child.Answer();
    const std::string biggest = towns.back()->Path;

    // Every task starts the game afresh on a known account, so the starts are timed in those that go on at 1280 x 720
    // to figures of their own: the idle task's and the first two of the smaller towns'.
    std::vector<double> titles, readies;
    // Parent and child read the same clock, so a child started at 5000 that tells `title_at 6200`
    // took 1200 ms, the launch of its process included.
    const auto timeStart = [&](std::vector<std::string> task) {
        const double started = NowMs();
        Answers answers = Ask(std::move(task));
        titles.push_back(answers.at("title_at") - started);
        readies.push_back(answers.at("ready_at") - started);
        return answers;
    };
    const Answers idle = timeStart({"idle", newPlayer.Path});

    const Answers town = Ask({"town", biggest});
    if (town.at("objects") != TownSizes.back())
        throw std::runtime_error("the town is not as big as it should be");
    Report("screen_open_ms", town.at("screen_open_ms"));
    Report("chat_screen_open_ms", town.at("chat_screen_open_ms"));
    Report("town_main_ms", town.at("town_main_ms"));
    const Answers fullHd = Ask({"1080", biggest});
    Report("town_fps_1080", fullHd.at("town_fps_1080"));
    Report("town_gap_1080_ms", fullHd.at("town_gap_1080_ms"));

    Report("idle_cpu_title", idle.at("idle_cpu_title"));
    Report("idle_cpu_town", idle.at("idle_cpu_town"));
    Report("peak_title_mib", idle.at("peak_title_mib"));
    Report("peak_town_mib", town.at("peak_town_mib"));

    std::vector<double> objects, work;
    for (std::size_t i = 0; i < TownSizes.size(); ++i) {
        objects.push_back(TownSizes[i]);
        const std::vector<std::string> pan{"pan", towns[i]->Path};
        // The biggest town reuses the median of its own task. `titles` holds one start before the
        // loop, so i = 0 and 1 are timed starts; from i = 2 the count has reached 3 and the pans
        // are only asked.
        work.push_back(i + 1 == TownSizes.size() ? town.at("median_ms")
                       : titles.size() < Starts  ? timeStart(pan).at("median_ms")
                                                 : Ask(pan).at("median_ms"));
    }
    Report("title_ms", Median(titles));
    Report("ready_ms", Median(readies));
    const auto [slope, fit] = Fit(objects, work);
    // Work is in milliseconds per frame, so a slope of 0.002 per object becomes 2 microseconds.
    Report("per_object_us", slope * 1000);
    Report("per_object_r2", fit);
    Report("town_draw_calls", town.at("town_draw_calls"));
    Report("drag_work_ms", town.at("drag_work_ms"));
    Report("trade_map_open_ms", Ask({"trade", fleet.Path}).at("trade_map_open_ms"));
    // Made just before, so that the ship has not reached its port.
    const TemporaryDirectory pirates;
    Ask({"pirates", pirates.Path});
    Report("battle_main_ms", Ask({"battle", pirates.Path}).at("battle_main_ms"));
    // Leaves out `title_at` and `ready_at`, which are moments on the clock and not durations.
    for (const auto& [name, value] : Ask({"social", social.Path})) {
        if (!name.ends_with("_at"))
            Report(name, value);
    }
}

void MeasureInThisProcess(std::span<const std::string> task) {
    if (task.size() < 2 || (task[0] == "found" && task.size() < 3))
        throw std::runtime_error("a task needs a folder, and a town its size");
    const std::string& name = task[0];
    const std::string& folder = task[1];
    if (name == "found")
        task::Found(folder, ParseInt(task[2]).value());
    else if (name == "start")
        task::Start(folder);
    else if (name == "idle")
        task::Idle(folder);
    else if (name == "town")
        task::BiggestTown(folder);
    else if (name == "pan")
        task::Pan(folder);
    else if (name == "pirates")
        task::FoundBattle(folder);
    else if (name == "battle")
        task::Battle(folder);
    else if (name == "1080")
        task::FullHd(folder);
    else if (name == "fleet")
        task::FoundFleet(folder);
    else if (name == "trade")
        task::TradeMap(folder);
    else if (name == "social")
        task::Social(folder);
    else if (name == "found-social")
        task::FoundSocial(folder);
    else
        throw std::runtime_error("no such task: " + name);
}

} // namespace bench
