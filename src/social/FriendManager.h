#pragma once

#include "core/Singleton.h"

namespace game {

/// Friends, visits and help.
// TODO(social): only what others call is declared, and it does nothing yet.
class FriendManager : public Singleton<FriendManager> {};

} // namespace game
