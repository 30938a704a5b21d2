#pragma once

#include "core/Game.h"
#include "engine/canvas/Text.h"

namespace game {

/// The wait of the friend screen's and the guild screen's refresh: 20 seconds from the last refresh of either, counted
/// down in whole seconds on a text that shows only while the wait runs.
class RefreshCoolTime {
public:
    static constexpr float WaitSeconds = 20;

    /// By the device's clock, from `Define::RefreshCheckTime`.
    static float SecondsSinceRefresh();

    /// Shows the text while the wait runs, and hides it once it is over.
    void CheckCoolTime(Text& text);
    /// Each frame.
    void Update(Text& text);

private:
    void SetCoolTimeText(Text& text, float seconds);

    bool m_bShowCoolTime = false;
    float CoolTimeCheckNum = 0;
    int CoolTimeNum = 0;
};

} // namespace game
