#pragma once

#include "base/Json.h"
#include "platform/Billing.h"

#include <filesystem>

namespace platform {

/// The desktop's store. It sells from a short catalogue of its own, asks on a sheet of its own, and takes no money.
/// What is paid for is kept on disk until the game confirms it. A receipt is signed with the key that the game server
/// checks it with.
class LocalStore final : public Billing {
public:
    LocalStore(const std::filesystem::path& folder, std::string key)
        : file_(folder / "pending.json"), key_(std::move(key)) {}

    void Initialize(std::vector<std::string> productIds, Callback<std::vector<StoreProduct>> done) override;
    void Shutdown() override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<StoreProduct> Products() const override { return products_; }
    void Purchase(const std::string& productId) override;
    std::vector<StorePurchase> Pending() const override;
    void Confirm(const std::string& transactionId) override;

    /// The text that a receipt carries, and its signature, which the game server recomputes.
    static std::string Sign(std::string_view key, std::string_view productId, std::string_view transactionId,
                            std::string_view time);

private:
    friend class PurchaseSheet;

    /// The sheet's answer.
    void Pay(const std::string& productId);
    void Cancel(const std::string& productId);
    const StoreProduct* Find(std::string_view productId) const;
    Json Load() const;

    std::filesystem::path file_;
    std::string key_;
    std::vector<StoreProduct> products_;
    bool initialized_ = false;
    bool asking_ = false;
};

} // namespace platform
