#pragma once

#include "core/Singleton.h"

namespace game {

/// Purchases from the store.
// TODO(market): only what others call is declared, and it does nothing yet.
class InAppManager : public Singleton<InAppManager> {
public:
    void CheckConsumePayment() {}
    void LogOut() {}
};

} // namespace game
