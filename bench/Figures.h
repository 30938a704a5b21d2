#pragma once

#include <span>
#include <string>

namespace bench {

/// Each figure is taken in a process of its own, started afresh as a player starts the game: this program starts
/// itself again for each, with the task and its arguments.
void ReportFigures();
/// What such a process does: it prints a `name value` line for each figure that it takes.
void MeasureInThisProcess(std::span<const std::string> task);

} // namespace bench

namespace bench {

/// The tasks, each in a process of its own. A folder is a data folder that `Found` has made.
namespace task {
/// A signed-in account with a new player's town, or that town grown to so many objects, all with a notice.
void Found(const std::string& folder, int objects);
/// The moments, on the clock of `NowMs`, at which the title is drawn and something can first be touched.
void Start(const std::string& folder);
/// The same moments, then at the still title, then in the town, nothing touched.
void Idle(const std::string& folder);
/// Panning, opening screens and dragging a building in the biggest town.
void BiggestTown(const std::string& folder);
/// The median work of a frame while panning.
void Pan(const std::string& folder);
void FullHd(const std::string& folder);
/// A new player's town with ten ships at sea; the chart opened over it.
void FoundFleet(const std::string& folder);
void TradeMap(const std::string& folder);
/// A new player's ship, past the point where its pirates wait; then the work of a frame while the battle is replayed.
void FoundBattle(const std::string& folder);
void Battle(const std::string& folder);
/// A player with a friend list of 200 in a world of 500 traders; both lists scrolled.
void FoundSocial(const std::string& folder);
void Social(const std::string& folder);
} // namespace task

} // namespace bench
