#pragma once

#include "core/TimeManager.h"
#include "town/market/MarketTexts.h"

/// The wording that the shop's pages and popups share.
namespace game::shop_texts {

inline constexpr int ThanksText = 110;
/// In the common texts: the package cannot be had again.
inline constexpr int NotAgainText = 210;
/// In the time texts: "{0} left".
inline constexpr int LeftText = 9;

using market_texts::Common;
using market_texts::Market;

/// The name of a package.
inline std::string PackageName(int shopIdx) {
    return TextData::GetText(TextCategory::Package, shopIdx);
}
/// How long is left, in days while a day or more is.
inline std::string TimeLeftLine(TimeSpan left) {
    return Format(TextData::GetText(TextCategory::Time, LeftText), TimeManager::GetTimeText(left, left.Days() >= 1));
}
/// A purchase or viewing limit: its caption, then "done/limit".
inline std::string LimitLine(int captionText, int done, int limit) {
    return Format(TextData::Formats[10], Market(captionText), Format(TextData::Formats[2], done, limit));
}
/// "Gold x1,000".
inline std::string RewardLine(const ItemData& item) {
    return Format(TextData::Formats[36], item.ItemName(), Format(TextData::CommaFormat, item.Cnt));
}

} // namespace game::shop_texts
