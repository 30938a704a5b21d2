#pragma once

#include "server/frame/Call.h"

namespace server {

/// Gives the player the request's "NkNm". Refuses one that is malformed, forbidden or another player's.
void TakeNickname(Call& call);

/// The form under which a nickname is taken and looked up.
std::string FoldNickname(std::string_view nickname);

} // namespace server
