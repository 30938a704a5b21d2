/*
 * Tracks which data line each slot shows, so that moving the window refills just the slots whose
 * line changed. `Show` first frees the slots that left the window, then gives them to the lines
 * that entered, and calls the owner's `Fill` last, when the bookkeeping is complete.
 */
#include "ui/lists/LineSlots.h"

#include <algorithm>

namespace game {

void LineSlots::Forget() {
    FirstLine = -1;
    lines_.clear();
}

void LineSlots::Show(int firstLine, int lineCount, int cellsPerLine) {
    // Every row that exists must be told what to show, or it would keep old data in view.
    lineCount = std::max(lineCount, (rowCount_ + cellsPerLine - 1) / cellsPerLine);
    if (!Fill || (firstLine == FirstLine && lineCount == std::ssize(lines_)))
        return;
    FirstLine = firstLine;
    lines_.resize(lineCount, Free);
    if (const int missing = lineCount * cellsPerLine - rowCount_; missing > 0 && Make) {
        rowCount_ += missing;
        const MakeScrollObjDel make = Make;
        make(missing);
    }

    const int endLine = firstLine + lineCount;
    std::ranges::replace_if(
        lines_, [=](int line) { return line < firstLine || line >= endLine; }, Free);
    std::vector<std::pair<int, int>> entering;
    for (int line = firstLine; line < endLine; ++line) {
        if (std::ranges::count(lines_, line) > 0)
            continue;
        const auto slot = std::ranges::find(lines_, Free);
        *slot = line;
        entering.emplace_back(slot - lines_.begin(), line);
    }

    const RefreshScrollObjDel fill = Fill;
    for (const auto& [slot, line] : entering) {
        for (int cell = 0; cell < cellsPerLine; ++cell)
            fill(slot * cellsPerLine + cell, line * cellsPerLine + cell);
    }
}

} // namespace game
