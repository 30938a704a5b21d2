#pragma once

#include "core/Singleton.h"
#include "shell/NotificationKind.h"

namespace game {

/// Local notifications for the player's timers.
// TODO(shell): only what others call is declared, and it does nothing yet.
class NotificationManager : public Singleton<NotificationManager> {
public:
    void addLocalTimeNoti() {}
    void clearNoti() {}
};

} // namespace game
