#pragma once

#include "server/frame/Call.h"

namespace server {

/// The kinds of mail that the server sends. A package's mail is titled by the package, which its icon index names.
enum class Passage { Package = 0, Gift = 1, FromFriend = 2 };

/// What a mail brings; a count of 0 is none.
struct MailReward {
    ItemType Type = ItemType::UserGoods;
    int Idx = 0;
    std::int64_t Cnt = 0;
};

/// Puts a mail into the player's box. A full box loses its oldest mail.
Mail& SendMail(const Call& call, Player& to, const Player& from, Passage passage, std::vector<MailReward> rewards);

/// Welcomes a new player with a mail from the game, once.
void Welcome(Call& call);

/// "user_posts": the mails that have not expired, and forgets those that have.
base::Json MailList(Call& call);

/// Receives the mails that the list names by month and number, and pays what they bring.
void ReceiveMails(Call& call, const std::vector<std::pair<int, int>>& monthsAndIdxs);

/// The newest mail's time, the number of mails: for "post_last_times".
std::pair<base::DateTime, int> MailCounts(const Player& player);

} // namespace server
