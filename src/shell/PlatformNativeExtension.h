#pragma once

#include <string>

namespace game {

/// The sign-in providers' side of the account.
// TODO(shell): only what others call is declared, and it does nothing yet.
class PlatformNativeExtension {
public:
    /// Empty when the provider has none.
    static std::string getEmail() { return {}; }
};

} // namespace game
