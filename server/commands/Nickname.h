#pragma once

#include "server/frame/Call.h"

namespace server {

/// A ship's name is shorter or longer than a player's, in UTF-16 units as the client counts them.
inline constexpr int MinShipNameLength = 1;
inline constexpr int MaxShipNameLength = 19;

/// Refuses a ship's name that is malformed or forbidden; other players see it on a visit.
void CheckShipName(const Call& call, const std::string& name);

/// Gives the player the request's "NkNm". Refuses one that is malformed, forbidden or another player's.
void TakeNickname(Call& call);

/// Refuses a guild's name that is malformed or forbidden, and answers the form under which it is taken. Unlike a
/// nickname it may have single spaces between its words.
std::string CheckGuildName(const Call& call, const std::string& name);
/// Refuses an introduction that is empty, too long or holds control characters.
void CheckGuildIntroduction(const std::string& text);

/// The form under which a nickname is taken and looked up.
std::string FoldNickname(std::string_view nickname);

} // namespace server
