#include "ui/lists/UIScroll.h"

#include "core/MyDebug.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/Attributes.h"

namespace game {

REGISTER_COMPONENT(UIScroll);

void UIScroll::Configure(const Attributes& attributes) {
    ScrollView::Configure(attributes);
    m_Gap_SE = attributes.GetFloat("m_Gap_SE");
    m_ListGap = attributes.GetFloat("m_ListGap", m_ListGap);
    m_ColumGap = attributes.GetFloat("m_ColumGap");
    m_nColumCnt = attributes.GetInt("m_nColumCnt", m_nColumCnt);
    m_ScrollSelType = attributes.GetEnum("m_ScrollSelType", m_ScrollSelType);
    m_bShortCenter = attributes.GetBool("m_bShortCenter", m_bShortCenter);
}

void UIScroll::init(int totalCount, MakeScrollObjDel del_ScrollMakeData, RefreshScrollObjDel del_ScrollChgData) {
    slots_.Fill = del_ScrollMakeData ? std::move(del_ScrollChgData) : nullptr;
    slots_.Make = std::move(del_ScrollMakeData);
    Layout::Rebuild(GetNode());
    reset_ContentLength(totalCount);
    SetValue(Horizontal ? 0 : 1);
    ResetRecycle();
}

void UIScroll::reset_ContentLength(int totalCount) {
    totalCount_ = totalCount;
    set_ContentLength(totalCount);
    const float length = get_ContentLength(totalCount);
    if (m_bShortCenter && totalCount > 0 && length < VisibleAreaLength())
        startValue_ = -ListDirection() * m_ListGap * static_cast<float>(Lines(totalCount) - 1) / 2;
    else
        startValue_ = ListDirection() * (m_Gap_SE + m_ListGap / 2 - length / 2 / Scale());
}

float UIScroll::get_ContentLength(int totalListNum) const {
    const float length = Scale() * (2 * m_Gap_SE + m_ListGap * static_cast<float>(Lines(totalListNum)));
    return m_bShortCenter ? length : std::max(length, VisibleAreaLength());
}

void UIScroll::set_ContentLength(int totalListNum) {
    // Content hangs on the viewport's corner, so a short list is centred by content that still fills the view.
    Vec2 size = Viewport().Size();
    size[Axis()] = std::max(get_ContentLength(totalListNum), size[Axis()]);
    Content().SetSize(size);
}

void UIScroll::SetValue(float value) {
    if (Horizontal)
        SetHorizontalNormalizedPosition(value);
    else
        SetVerticalNormalizedPosition(value);
}

Vec2 UIScroll::Place(float lines, float across) const {
    const float along = startValue_ + ListDirection() * m_ListGap * lines;
    return Horizontal ? Vec2(along, -across) : Vec2(across, along);
}

Vec2 UIScroll::get_ListItemPos(int listIndex) const {
    const auto [line, column] = std::div(listIndex, m_nColumCnt);
    return Place(static_cast<float>(line), m_ColumGap * static_cast<float>(2 * column - (m_nColumCnt - 1)) / 2);
}

Vec2 UIScroll::get_ScrollValuePos(float value) const {
    return Place(static_cast<float>(totalCount_ - 1) * value, 0);
}

float UIScroll::get_SelectListScrollValue(int listIndex) const {
    const float pitch = m_ListGap * Scale();
    const int line = listIndex / m_nColumCnt;
    const float alignment = static_cast<float>(m_ScrollSelType) / 2;
    const float offset =
        m_Gap_SE * Scale() + pitch * static_cast<float>(line) + (pitch - VisibleAreaLength()) * alignment;
    const float range = ContentLength() - VisibleAreaLength();
    const float value = range > 0 ? offset / range : 0;
    return Horizontal ? value : 1 - value;
}

void UIScroll::set_SelectListScrollValue(int listIndex) {
    SetValue(get_SelectListScrollValue(listIndex));
    ResetRecycle();
}

void UIScroll::ResetRecycle() {
    slots_.Forget();
    Recycle();
}

void UIScroll::LateUpdate() {
    ScrollView::LateUpdate();
    Recycle();
}

void UIScroll::Recycle() {
    const float pitch = m_ListGap * Scale();
    const float scrolled = -ListDirection() * Content().AnchoredPosition()[Axis()];
    const int firstLine = std::max(ToInt((scrolled - m_Gap_SE * Scale()) / pitch), 0);
    slots_.Show(firstLine, std::max(CeilToInt(VisibleAreaLength() / pitch), 0) + 1, m_nColumCnt);
}

void UIScroll::testLog() const {
    const Rect content = Content().LocalRect();
    const std::pair<const char*, Vec2> lines[] = {
        {"viewRect.sizeDelta:", Viewport().SizeDelta()},
        {"content.transform.localPosition:", Content().LocalPosition()},
        {"content.rect.position:", content.Min()},
        {"content.rect.min:", content.Min()},
        {"content.rect.max:", content.Max()},
        {"content.rect.size:", content.Size()},
    };
    for (const auto& [label, value] : lines)
        MyDebug::LogError(Format("{0}({1:0.0}, {2:0.0})", label, value.x, value.y));
}

} // namespace game
