#pragma once

namespace game {

/// Puts into the chat's history what a player hears in a while: a channel, others' lines and whispers, the player's
/// own, an emoticon, an announcement and the server's notice; and blocks one speaker.
void HearChat();

} // namespace game
