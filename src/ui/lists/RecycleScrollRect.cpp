/*
 * Lays out any number of cells in a scrolling content with just enough row objects to cover the
 * viewport. `Init` stores the callbacks, prepares the measurements and sizes the content, and then
 * has `ResetScroll` fill the rows. From then on `LateUpdate` works out the lines in view and hands
 * that window to `slots_`, which calls back for the lines that entered. Places come from even
 * steps of cell size and spacing, or from `lineTops_` when lines differ in height.
 */
#include "ui/lists/RecycleScrollRect.h"

#include "core/ResourceManager.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/Attributes.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(RecycleScrollRect);

void RecycleScrollRect::Configure(const Attributes& attributes) {
    ScrollView::Configure(attributes);
    padding = attributes.GetInsets("cellPadding");
    spacing = attributes.GetVec2("spacing");
    cellSize = attributes.GetVec2("cellSize", cellSize);
    cellScale = attributes.GetFloat("cellScale", cellScale);
    contentAnchor = attributes.GetEnum("contentAnchor", contentAnchor);
    cellsPerLine = attributes.GetInt("cellsPerLine", cellsPerLine);
}

void RecycleScrollRect::OnCreate() {
    ScrollView::OnCreate();
    if (contentAnchor == ContentAnchor::Center && Content().Pivot().x != 0.5f)
        Faults::Report(GetNode().Path(), "a centred list needs its content centred on the viewport");
}

void RecycleScrollRect::ShowRows(int count, std::string_view rowName, std::string_view folder,
                                 std::function<void(ListItem&, int)> fill) {
    const auto make = [this, name = std::string(rowName), path = std::string(folder)](int more) {
        for (int i = 0; i < more; ++i) {
            const Handle<Node> row =
                ResourceManager::Instance().LoadPrefabs(PrefabsType::ListItem, &Content(), name, path);
            // Anchored to the content's top left corner, the origin that `GetListItemPos` measures
            // from.
            row->SetAnchors({0, 1}, {0, 1});
            rows_.emplace_back(row->Get<ListItem>());
        }
    };
    Init(count, make, [this, fill = std::move(fill)](int objIdx, int dataIdx) {
        ListItem& row = *rows_.at(objIdx);
        // Slots are filled by whole lines, so the last can ask for cells past the data: 10 items
        // in lines of 4 leave cells 10 and 11 hidden, and the early return keeps such an index
        // from the caller's `fill`.
        row.SetActive(dataIdx < dataListCnt);
        if (!row.IsView())
            return;
        // The row keeps its own pivot, about which it shrinks when pressed.
        Node& node = row.GetNode();
        const Vec2 size = CellSizeOf(dataIdx);
        node.SetSize(size);
        // Shifts from the cell's top left corner to the row's pivot: a centred pivot and a size of
        // (100, 40) add (50, -20).
        node.SetAnchoredPosition(GetListItemPos(dataIdx) + (node.Pivot() - Vec2(0, 1)) * size);
        fill(row, dataIdx);
    });
}

void RecycleScrollRect::Init(int count, MakeScrollObjDel makeScrollObjDel, RefreshScrollObjDel refreshScrollObjDel) {
    dataListCnt = count;
    slots_.Make = std::move(makeScrollObjDel);
    slots_.Fill = std::move(refreshScrollObjDel);
    // The line tops come first, as the content's size and the rows' places are read from them. The
    // layout is rebuilt before `ResetScroll`, because the viewport's size decides how many rows
    // are made.
    MeasureLines();
    Layout::Rebuild(GetNode());
    SetContentSize();
    ResetScroll();
}

void RecycleScrollRect::ResetScroll() {
    // The start has to be set before the refill, which places rows by it. Forgetting the slots
    // makes every line count as new, even if the window hasn't moved.
    SetStartPos();
    slots_.Forget();
    Refresh();
}

void RecycleScrollRect::Refresh() {
    const auto [firstLine, viewLineMax] = LinesInView();
    slots_.Show(firstLine, viewLineMax, cellsPerLine);
}

std::pair<int, int> RecycleScrollRect::LinesInView() const {
    const int axis = Vertical ? 1 : 0;
    // The distance scrolled into the content, positive as the list moves on: a vertical content
    // travels up, a horizontal one to the left.
    const float scrolled = Vertical ? Content().AnchoredPosition().y : -Content().AnchoredPosition().x;
    const float view = Viewport().Size()[axis];
    if (!HasLineHeights()) {
        const int firstLine = std::max(ToInt(scrolled / (cellSize + spacing)[axis]), 0);
        return {firstLine, std::max(CeilToInt(view / cellSize[axis]), 0) + 1};
    }
    // The last line that starts above the view's top, and every line that starts before its bottom.
    const auto lines = std::ssize(lineTops_) - 1;
    const auto first = std::ranges::upper_bound(lineTops_.begin(), lineTops_.end() - 1, scrolled);
    const int firstLine = static_cast<int>(std::max<std::ptrdiff_t>(first - lineTops_.begin() - 1, 0));
    int end = firstLine;
    while (end < lines && lineTops_[end] < scrolled + view)
        ++end;
    return {firstLine, end - firstLine + 1};
}

void RecycleScrollRect::MeasureLines() {
    lineTops_.clear();
    // Leaving `lineTops_` empty is what switches the other methods to the even grid.
    if (!LineHeight || !Vertical || cellsPerLine != 1)
        return;
    lineTops_.reserve(dataListCnt + 1);
    float top = 0;
    for (int line = 0; line < dataListCnt; ++line) {
        lineTops_.push_back(top);
        top += LineHeight(line) + spacing.y;
    }
    // The closing entry gives the last line an end to be measured against: heights 40 and 70 with
    // spacing 10 make 0, 50, 130. An empty list still gets one entry, so it counts as having line
    // heights.
    lineTops_.push_back(top);
}

Vec2 RecycleScrollRect::CellSizeOf(int dataListIdx) const {
    if (!HasLineHeights() || dataListIdx >= dataListCnt)
        return cellSize;
    return {cellSize.x, lineTops_[dataListIdx + 1] - lineTops_[dataListIdx] - spacing.y};
}

void RecycleScrollRect::FitLines(std::size_t lines) {
    const auto count = static_cast<float>(std::max<std::size_t>(lines, 1));
    Node& node = GetNode();
    // The viewport sits inside the frame by its margins: as it fills the frame, its size delta is less their sum.
    const float frame = -Viewport().SizeDelta().y;
    // Three cells of 100 with spacing 10 need 320, and a frame of 40 makes 360.
    node.SetSize({node.Size().x, count * cellSize.y + (count - 1) * spacing.y + frame});
    node.InvalidateLayout();
}

bool RecycleScrollRect::FillsView() const {
    return Content().Size()[Vertical ? 1 : 0] >= Viewport().Size()[Vertical ? 1 : 0];
}

void RecycleScrollRect::LateUpdate() {
    ScrollView::LateUpdate();
    Refresh();
}

void RecycleScrollRect::SetContentSize() {
    if (HasLineHeights()) {
        // The closing entry includes a spacing after the last line, which is taken off here.
        const float lines = dataListCnt > 0 ? lineTops_.back() - spacing.y : 0;
        Content().SetSize(
            {padding.Left + padding.Right + cellSize.x * cellScale, padding.Top + padding.Bottom + lines * cellScale});
        return;
    }
    // Rounded up so that a part-filled line counts: 10 items, 4 to a line, make 3 lines. Those
    // have 2 gaps between them, hence the one less below.
    const int lines = (dataListCnt + cellsPerLine - 1) / cellsPerLine;
    const Vec2 cells = Vertical ? Vec2(cellsPerLine, lines) : Vec2(lines, cellsPerLine);
    const Vec2 margins(padding.Left + padding.Right, padding.Top + padding.Bottom);
    Content().SetSize(margins + spacing * (cells - 1.0f) + cellSize * cells * cellScale);
}

void RecycleScrollRect::SetStartPos() {
    const float x = contentAnchor == ContentAnchor::Left     ? padding.Left
                    : contentAnchor == ContentAnchor::Center ? padding.Left - padding.Right
                                                             : padding.Right;
    startPos = {x, -padding.Top};
}

Vec2 RecycleScrollRect::GetListItemPos(int dataListIdx) const {
    if (HasLineHeights()) {
        // The clamp lets an index equal to the count through, which gives the place just after the
        // last line.
        const float top = lineTops_.at(std::clamp(dataListIdx, 0, dataListCnt));
        return {startPos.x, -(startPos.y + top)};
    }
    const int line = dataListIdx / cellsPerLine;
    const int place = dataListIdx % cellsPerLine;
    const Vec2 offset = startPos + (cellSize + spacing) * (Vertical ? Vec2(place, line) : Vec2(line, place));
    return {offset.x, -offset.y};
}

bool RecycleScrollRect::IsWiderThanView(int count) const {
    const auto cells = static_cast<float>(count);
    // Five cells of 100 with spacing 10 need 540; the padding isn't counted.
    return spacing.x * (cells - 1) + cellSize.x * cells > Viewport().Size().x;
}

void RecycleScrollRect::MakeStrip(Insets margins) {
    constexpr Vec2 TopLeft(0, 1);
    Elastic = true;
    contentAnchor = ContentAnchor::Left;
    Node& viewport = Viewport();
    viewport.SetPivot(TopLeft);
    viewport.SetSizeDelta({-margins.Left - margins.Right, -margins.Bottom - margins.Top});
    viewport.SetAnchoredPosition({margins.Left, -margins.Top});
    Content().SetAnchors(TopLeft, TopLeft);
    Content().SetPivot(TopLeft);
    // Anchor and pivot are both the top left corner by now, so zero lays the content's corner on
    // the viewport's.
    Content().SetAnchoredPosition(Vec2(0));
    for (const auto& row : rows_)
        row->GetNode().SetPivot(TopLeft);
}

void RecycleScrollRect::set_SelectListScrollValue(int listIndex) {
    // Cells of 100 with spacing 10 and a left padding of 20 put index 3 at -350. The result isn't
    // clamped here to the content's end.
    const float x = -padding.Left - (cellSize.x + spacing.x) * static_cast<float>(listIndex);
    Content().SetAnchoredPosition({x, Content().AnchoredPosition().y});
}

void RecycleScrollRect::SetValue(float value) {
    if (Horizontal)
        SetHorizontalNormalizedPosition(value);
    else
        SetVerticalNormalizedPosition(value);
}

} // namespace game
