#pragma once

#include "server/frame/Call.h"

namespace server {

/// The lists that "user_friends" carries, by the bits of "GetFlgBit".
enum FriendLists { MyFriends = 1, Requests = 2, Recommended = 4, AllLists = 7 };

/// A player's profile as lists of other players show it.
base::Json ProfileOf(const Player& player);

const Friendship* FindFriendship(const Player& player, int userId);
/// Whether a request between the two is pending, either way.
bool HasRequest(const Player& player, int userId);
/// The player's friendship with the other, which must exist. Refuses the command otherwise.
Friendship& EditFriendship(Player& player, int userId);
/// The level of a friendship of that experience, from 1.
int FriendshipLevel(const Tables& tables, int exp);
/// The hearts that the friendship holds now, with those grown back since they were counted.
int HeartsNow(const Call& call, const Friendship& friendship);
/// When the heart that is growing back began to: the next one comes a charging period later. Now, when none is.
base::DateTime NextHeartCountedFrom(const Call& call, const Friendship& friendship);

/// Makes the two friends. Refuses when either has no room for another.
void Befriend(Call& call, Player& one, Player& other);
void Unfriend(Player& one, Player& other);
/// Withdraws the requests between the two, either way.
void Forget(Player& one, Player& other);
/// A gift from one to the other: the friendship grows on both sides.
void AddFriendship(Player& giver, Player& receiver);

/// The profiles of the friends who help the player's buildings now, as "user_build_help_infos" lists them.
base::Json HelpersOf(Call& call, const Player& player);

/// Adds "user_chat_block_lists": the profiles of those whom the player has blocked, with the index of each block.
void SendChatBlocks(Call& call);

/// Adds the counts that the marks of the mailbox and the friends show: "post_last_times" and "user_visits".
void SendSocialCounts(Call& call);

/// Adds "user_friends" with the lists asked for and what the player has given today, and with the requests the counts
/// above.
void SendFriendLists(Call& call, int lists);

} // namespace server
