#pragma once

#include "core/Singleton.h"
#include "engine/canvas/Text.h"

namespace game {

/// One short line that pops up and hides itself. A new message replaces the shown one.
class ToastMsgManager : public Singleton<ToastMsgManager> {
public:
    void AddMsg(std::string_view msg);
    void Release() override { countDown_.Stop(); }

private:
    RoutineHandle countDown_;
    Bound<Node> RectTrMsg{this, "Toast"};
    Bound<Text> TxtMsg{this, "TxtToast"};
};

} // namespace game
