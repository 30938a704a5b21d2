#pragma once

#include <string>
#include <string_view>

namespace game {

/// The text as the log may show it: the values of "LgnToken", "LgnKey" and "Payment" are replaced by stars. The text
/// need not be valid JSON.
std::string MaskSecrets(std::string_view text);

} // namespace game
