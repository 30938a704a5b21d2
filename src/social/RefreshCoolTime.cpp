/*
 * Counts the refresh wait down by frame time and goes back to the clock when the count runs out.
 */
#include "social/RefreshCoolTime.h"

#include "base/Clock.h"
#include "core/Define.h"

namespace game {

float RefreshCoolTime::SecondsSinceRefresh() {
    return static_cast<float>((Clock::UtcNow() - Define::RefreshCheckTime).TotalSeconds());
}

void RefreshCoolTime::CheckCoolTime(Text& text) {
    const float elapsed = SecondsSinceRefresh();
    m_bShowCoolTime = elapsed < WaitSeconds;
    text.GetNode().SetActive(m_bShowCoolTime);
    if (m_bShowCoolTime)
        SetCoolTimeText(text, WaitSeconds - elapsed);
}

void RefreshCoolTime::SetCoolTimeText(Text& text, float seconds) {
    CoolTimeCheckNum = seconds;
    CoolTimeNum = ToInt(seconds);
    text.SetText(std::to_string(CoolTimeNum));
}

void RefreshCoolTime::Update(Text& text) {
    if (!m_bShowCoolTime)
        return;
    CoolTimeCheckNum -= Time::Delta;
    // The clock decides whether the wait is over. If a refresh 5 seconds ago moved the shared
    // start time, the countdown resumes from 15 instead of hiding.
    if (CoolTimeCheckNum <= 0)
        CheckCoolTime(text);
    else if (ToInt(CoolTimeCheckNum) != CoolTimeNum)
        SetCoolTimeText(text, CoolTimeCheckNum);
}

} // namespace game
