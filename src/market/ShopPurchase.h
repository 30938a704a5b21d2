#pragma once

#include "data/rows/RowFwd.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "net/NetCommand.h"

namespace game {

class ShopTableData;

/// Pays for a row in the store, and hands its receipt to the game server; `granted` gets the reply, unapplied, once
/// the purchase has been confirmed at the store. A failed payment ends here.
void BuyInStore(const ShopTableData& row, NetReceiveDel granted);

/// Buys a package or an offer: asks the game server whether it may be bought, then pays through the store or with
/// goods. `granted` gets the reply of the purchase, unapplied; a store purchase is confirmed before it runs.
void BuyShopPackage(const ShopTableData& row, NetReceiveDel granted);

/// The badge of a package's ship grade, shown above grade 1.
void ShowGrade(Image& icon, Text& text, int shipLukIdx);

/// Tells about the ship that a package holds.
void OpenShipInfo(const RowPtr<ShopTableData>& row);

} // namespace game
