#pragma once

#include <functional>
#include <vector>

namespace game {

/// Makes that many more row objects under the list's content.
using MakeScrollObjDel = std::function<void(int count)>;
/// Shows a data item in a row object and places it; an index past the data hides the row.
using RefreshScrollObjDel = std::function<void(int objIdx, int dataIdx)>;

/// Which line of a recycled list's data each line of row objects (a slot) shows.
class LineSlots {
public:
    MakeScrollObjDel Make;
    RefreshScrollObjDel Fill;
    /// The first line of the window; -1 makes the next `Show` look again.
    int FirstLine = -1;

    int RowCount() const { return rowCount_; }
    /// Makes the next `Show` fill every slot.
    void Forget();
    /// Moves the window, and fills only the lines that enter it. The pool grows when the window does, and never
    /// shrinks.
    void Show(int firstLine, int lineCount, int cellsPerLine);

private:
    static constexpr int Free = -1;

    std::vector<int> lines_;
    int rowCount_ = 0;
};

} // namespace game
