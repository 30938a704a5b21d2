#pragma once

#include "core/Game.h"
#include "engine/canvas/ScrollView.h"
#include "ui/lists/LineSlots.h"
#include "ui/lists/ListItem.h"

namespace game {

/// Where the first cell starts in the content. A list that is to stand in the middle of its viewport while it is
/// narrower has its content centred there by its template (`content="top"`).
NAMED_ENUM(ContentAnchor, Left, Center, Right);

/// A grid of any length on a small pool of rows: those that scroll out are handed the data that scrolls in.
/// Template attributes: cellPadding, spacing, cellSize, cellScale, contentAnchor, cellsPerLine.
class RecycleScrollRect : public ScrollView {
public:
    /// Beware that the top padding raises the first line.
    Insets padding;
    Vec2 spacing{0};
    Vec2 cellSize{210};
    /// Enters the content's size only.
    float cellScale = 1;
    ContentAnchor contentAnchor = ContentAnchor::Left;
    /// The columns of a vertical list, the rows of a horizontal one.
    int cellsPerLine = 1;
    /// For a vertical list of one column whose lines are not all of one height: the height of the line that shows a
    /// data index, asked again by every `Show` and `Init`. Without it every line is `cellSize` high.
    std::function<float(int dataIdx)> LineHeight;

    /// The usual way to use the list: it makes rows from `Row`'s list-item template, sizes, places and hides them, and
    /// asks `fill` to show a data index in one. Call it again when the data changes.
    template <class Row>
    void Show(int count, std::function<void(Row&, int index)> fill, std::string_view folder = {}) {
        ShowRows(count, TypeName<Row>(), folder,
                 [fill](ListItem& row, int index) { fill(dynamic_cast<Row&>(row), index); });
    }
    /// The rows that `Show` has made, hidden ones included.
    template <class Row>
    std::vector<Row*> Rows() const {
        std::vector<Row*> rows;
        rows.reserve(rows_.size());
        for (const auto& row : rows_)
            rows.push_back(&dynamic_cast<Row&>(*row));
        return rows;
    }

    /// For an owner that keeps its rows itself. `make` is called again only when a larger window needs more rows.
    void Init(int count, MakeScrollObjDel makeScrollObjDel, RefreshScrollObjDel refreshScrollObjDel);
    /// Fills the lines that have come into view. The list does so itself every frame.
    void Refresh();
    /// Fills every row again.
    void ResetScroll();

    /// Makes a vertical list as tall as that many lines of cells, one at least, so that a short list leaves no empty
    /// room below it.
    void FitLines(std::size_t lines);
    /// Whether the lines reach the bottom of the viewport.
    bool FillsView() const;
    /// Whether that many cells side by side are wider than the viewport.
    bool IsWiderThanView(int count) const;
    /// Turns the list into a strip that starts at the left and springs back at its ends, its viewport inset by the
    /// margins from its frame. For a list that `IsWiderThanView`.
    void MakeStrip(Insets margins);

    /// Where a cell's top left corner is, from the content's.
    Vec2 GetListItemPos(int dataListIdx) const;
    /// Scrolls a horizontal list so that the cell is at the left edge.
    void set_SelectListScrollValue(int listIndex);
    /// The normalized position along the axis that scrolls.
    float Value() const { return NormalizedPosition()[Horizontal ? 0 : 1]; }
    void SetValue(float value);
    bool isScrolling() const { return Velocity != Vec2(0); }
    int objListCnt() const { return slots_.RowCount(); }

    void SetContentSize();
    void SetStartPos();
    void SetDataStartIdx(int nStartIdx) { slots_.FirstLine = nStartIdx; }

    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void ShowRows(int count, std::string_view rowName, std::string_view folder,
                  std::function<void(ListItem&, int)> fill);
    bool HasLineHeights() const { return !lineTops_.empty(); }
    void MeasureLines();
    /// The size of the cell that shows a data index.
    Vec2 CellSizeOf(int dataListIdx) const;
    /// The first line in view and how many lines the view holds from there.
    std::pair<int, int> LinesInView() const;

    int dataListCnt = 0;
    Vec2 startPos{0};
    /// With `LineHeight`: where each line starts below the first, and after them where the last one ends.
    std::vector<float> lineTops_;
    LineSlots slots_;
    std::vector<Handle<ListItem>> rows_;
};

} // namespace game
