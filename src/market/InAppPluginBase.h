#pragma once

#include "core/Game.h"

#include <functional>

namespace game {

/// The end of a payment: on success the store's receipt, on failure why, or nothing.
using InAppResultDel = std::function<void(bool success, const std::string& param)>;

/// What the store purchases ask of a billing service.
class InAppPluginBase {
public:
    virtual ~InAppPluginBase() = default;

    virtual void Init() = 0;
    /// Retries an initialisation that failed.
    virtual bool IsInitialized() = 0;
    virtual void RequestPayment(const std::string& productId, InAppResultDel del) = 0;
    /// Confirms the purchase of the running payment at the store.
    virtual void RequestConsumeProduct() = 0;
    /// Forgets the running payment's purchase without confirming it, which the store keeps pending.
    virtual void ReleaseProduct() = 0;
    /// Sends every pending purchase to the game server again.
    virtual void CheckConsumePayment() = 0;
    virtual std::string GetProductPrice(const std::string& /*productId*/) { return {}; }
    virtual double GetProductPriceNotCurrency(const std::string& /*productId*/) { return 0; }
    virtual std::vector<std::string> GetPriceInfos(const std::string& /*productId*/) { return basePriceInfos; }
    virtual void LogOut() {}

    void RemoveAllProductIDs() { productIDs.clear(); }
    void AddProductID(const std::string& productID) {
        if (std::ranges::find(productIDs, productID) == productIDs.end())
            productIDs.push_back(productID);
    }

protected:
    std::vector<std::string> productIDs;
    bool initEnd = false;
    bool initFail = false;
    const std::vector<std::string> basePriceInfos{"Null", "0"};
};

} // namespace game
