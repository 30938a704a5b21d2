#pragma once

#include <string_view>

/// The preferences that record what the player has agreed to. The declared age is under `JsonKey::Over16Age`.
namespace game::ConsentKeys {

/// 1 once a player in Europe has consented.
inline constexpr std::string_view IsAgreeGDPR = "IsAgreeGDPR";
/// Present once a player in Korea has agreed to the terms.
inline constexpr std::string_view IsAgreeProvision = "IsAgreeProvision";

} // namespace game::ConsentKeys
