#pragma once

#include "core/Singleton.h"

namespace game {

NAMED_ENUM(TitleState, Init, LoadTableData = 10, UserInfo);

/// The steps from the title screen into the town.
// TODO(shell): only what others call is declared, and it does nothing yet.
class TitleManager : public Singleton<TitleManager> {
public:
    void SetState(TitleState state) { State = state; }

    TitleState State = TitleState::Init;
};

} // namespace game
