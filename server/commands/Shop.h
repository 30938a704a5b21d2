#pragma once

#include "server/frame/Call.h"

namespace server {

/// Puts the next pop-up offer before the player when none runs. The login and the start of a day call it.
void OfferPopupShop(Call& call);
/// Starts the purchase counts afresh whose period has ended.
void CatchUpShopLimits(Call& call);

void BuyShopIdx(Call& call);
void ChkShopIdx(Call& call);
void NextPopShop(Call& call);

} // namespace server
