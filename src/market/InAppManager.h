#pragma once

#include "core/Singleton.h"

namespace game {

/// Purchases from the store.
// TODO(market): only what others call is declared, and it does nothing yet.
class InAppManager : public Singleton<InAppManager> {
public:
    void RemoveAllProductIDs() {}
    void AddProductID(const std::string& /*productId*/) {}
    void InitPlugin() {}
    std::string GetProductPrice(const std::string& /*productId*/) const { return {}; }
    double GetProductPriceNotCurrency(const std::string& /*productId*/) const { return 0; }
    void CheckConsumePayment() {}
    void LogOut() {}
};

} // namespace game
