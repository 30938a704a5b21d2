#pragma once

#include "town/market/MarketTexts.h"

/// The wording that the shop's pages and popups share.
namespace game::shop_texts {

/// The product id of a row that the store does not sell.
inline constexpr std::string_view NotInStore = "0";

using market_texts::Common;
using market_texts::Market;

/// The name of a package.
inline std::string PackageName(int shopIdx) {
    return TextData::GetText(TextCategory::Package, shopIdx);
}
/// "Gold x1,000".
inline std::string RewardLine(const ItemData& item) {
    return Format(TextData::Formats[36], item.ItemName(), Format(TextData::CommaFormat, item.Cnt));
}

} // namespace game::shop_texts
