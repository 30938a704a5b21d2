#pragma once

#include "base/EnumNames.h"

#include <functional>
#include <string>

namespace game {

/// The sign-in channels. Only `Guest`, `Google` and `Facebook` can be signed in with.
NAMED_ENUM(LgnChnID, None, Guest, Google, Facebook, Apple, Max, Dev = 99);
NAMED_ENUM(MarketID, None, Google, Apple, OneStore, Dev);

/// The text is a message on failure. After a sign-in or a binding it is the platform id, which is never to be logged.
using PlatformResultDel = std::function<void(bool success, const std::string& text)>;

} // namespace game
