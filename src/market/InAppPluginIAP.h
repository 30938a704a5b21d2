#pragma once

#include "market/InAppPluginBase.h"
#include "platform/Billing.h"

namespace game {

/// Buys through the platform's store. Events arrive through the owner, whose life bounds the subscriptions.
class InAppPluginIAP final : public InAppPluginBase {
public:
    explicit InAppPluginIAP(const Object& owner);

    void Init() override;
    bool IsInitialized() override;
    void RequestPayment(const std::string& productId, InAppResultDel del) override;
    void RequestConsumeProduct() override;
    void ReleaseProduct() override { buyProduct.reset(); }
    void CheckConsumePayment() override;
    std::string GetProductPrice(const std::string& productId) override;
    double GetProductPriceNotCurrency(const std::string& productId) override;
    std::vector<std::string> GetPriceInfos(const std::string& productId) override;
    void LogOut() override;

private:
    void OnPurchased(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    const platform::StoreProduct* FindProduct(const std::string& productId) const;

    /// Present once the store has answered the initialisation.
    std::optional<std::vector<platform::StoreProduct>> controller;
    /// Counts initialisations, so that the answer to an earlier one is ignored.
    int initialising = 0;
    InAppResultDel inAppResultDel;
    /// The product that the running payment asked for.
    std::string requestedProduct;
    std::optional<platform::StorePurchase> buyProduct;
    std::vector<platform::StorePurchase> consumeProducts;
};

} // namespace game
