#pragma once

#include "platform/Platform.h"

#include <vector>

namespace platform {

/// A product as the store sells it.
struct StoreProduct {
    std::string Id;
    /// The price as the store words it, with its currency.
    std::string PriceText;
    double Price = 0;
    std::string CurrencyCode;
    bool AvailableToPurchase = true;
};

/// A product that was paid for and is not yet confirmed. The receipt is handed to the game server as it is.
struct StorePurchase {
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;
};

/// The store that sells the game's consumable products. A purchase stays pending, with its receipt, until the game
/// confirms it, across restarts of the program. Its events come on the main thread, never from inside a call.
class Billing : public Service<Billing> {
public:
    virtual ~Billing() = default;

    /// Offers the products of those ids; the answer lists those that the store knows. A second call replaces the first.
    virtual void Initialize(std::vector<std::string> productIds, Callback<std::vector<StoreProduct>> done) = 0;
    /// Forgets the products until the next `Initialize`. Pending purchases stay.
    virtual void Shutdown() = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;

    /// Asks the player to pay. Ends in `OnPurchased` or `OnPurchaseFailed`.
    virtual void Purchase(const std::string& productId) = 0;
    /// Purchases paid for and not yet confirmed, the oldest first.
    virtual std::vector<StorePurchase> Pending() const = 0;
    /// Ends a pending purchase for good. Unknown transactions are ignored.
    virtual void Confirm(const std::string& transactionId) = 0;

    Event<const StorePurchase&> OnPurchased;
    /// The product, and why; empty when the player cancelled.
    Event<const std::string&, const std::string&> OnPurchaseFailed;
};

} // namespace platform
