#pragma once

#include "core/Game.h"
#include "engine/canvas/ScrollView.h"
#include "ui/lists/LineSlots.h"

namespace game {

/// Where in the view a selected item is brought.
NAMED_ENUM(ScrollSelType, Start, Center, End);

/// A recycled list that is measured by pitches instead of cell sizes, centres a short list and can bring an item into
/// view. Its rows hang on the content's centre. The public members are template attributes.
class UIScroll : public ScrollView {
public:
    /// Before the first line and after the last.
    float m_Gap_SE = 0;
    /// From line to line, and from column to column.
    float m_ListGap = 100;
    float m_ColumGap = 0;
    int m_nColumCnt = 1;
    ScrollSelType m_ScrollSelType = ScrollSelType::Start;
    bool m_bShortCenter = true;

    /// Rows are recycled only when both callbacks are given.
    void init(int totalCount, MakeScrollObjDel del_ScrollMakeData = {}, RefreshScrollObjDel del_ScrollChgData = {});
    void reset_ContentLength(int totalCount);
    float get_ContentLength(int totalListNum) const;
    void set_ContentLength(int totalListNum);
    float VisibleAreaLength() const { return Viewport().Size()[Axis()]; }
    float ContentLength() const { return Content().Size()[Axis()]; }
    float Value() const { return NormalizedPosition()[Axis()]; }
    void SetValue(float value);

    Vec2 get_ListItemPos(int listIndex) const;
    Vec2 get_ScrollValuePos(float value) const;
    float get_SelectListScrollValue(int listIndex) const;
    void set_SelectListScrollValue(int listIndex);

    /// Fills every row again.
    void ResetRecycle();
    void testLog() const;

    void Configure(const Attributes& attributes) override;

protected:
    void LateUpdate() override;

private:
    int Axis() const { return Horizontal ? 0 : 1; }
    /// The way the lines run along the axis.
    float ListDirection() const { return Horizontal ? 1.0f : -1.0f; }
    float Scale() const { return Content().LocalScale()[Axis()]; }
    int Lines(int count) const { return (count + m_nColumCnt - 1) / m_nColumCnt; }
    Vec2 Place(float lines, float across) const;
    void Recycle();

    int totalCount_ = 0;
    float startValue_ = 0;
    LineSlots slots_;
};

} // namespace game
