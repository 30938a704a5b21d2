#pragma once

#include "core/TextData.h"
#include "data/rows/BuildingBaseData.h"

/// The wording that the town's market pages share.
namespace game::market_texts {

inline constexpr Color RedColor{1, 0, 0, 1};

/// The text of that index, with its placeholders filled.
template <class... Args>
std::string Market(int idx, const Args&... args) {
    return Format(TextData::GetText(TextCategory::Market, idx), args...);
}
template <class... Args>
std::string Common(int idx, const Args&... args) {
    return Format(TextData::GetText(TextCategory::Common, idx), args...);
}

inline std::string RedIf(bool red, const std::string& text) {
    return red ? TextData::GetColorText(TextData::ColorCodes[1], text) : text;
}

inline std::string SizeOf(const BuildingBaseData& row) {
    return Format("{0}x{1}", row.Width, row.Height);
}

inline std::string DevLevelName(int level) {
    return TextData::GetItemTypeText(ItemType::DevLvNm, level);
}

/// The player's level is below what the row asks.
inline constexpr int LevelTooLowText = 24;
/// In the common texts: the question that offers the market.
inline constexpr int GoToMarketText = 30;
inline constexpr int NoneText = 74;
inline constexpr int LimitReachedText = 71;

} // namespace game::market_texts
