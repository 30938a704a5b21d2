#pragma once

#include "core/Game.h"

namespace game {

/// One mail.
// TODO(social): only what others read is declared.
class PostData {
public:
    /// With the month of `CreateTime`, it names the mail to the server.
    int PostIdx = 0;
    DateTime CreateTime;
};

} // namespace game
