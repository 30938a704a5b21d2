#pragma once

#include "core/Singleton.h"
#include "market/InAppPluginBase.h"
#include "net/NetCommand.h"

namespace game {

/// Store purchases: one payment at a time, with the game locked while it runs. A purchase is confirmed at the store
/// only once the game server has granted it, so that one interrupted anywhere is sent again and granted once.
class InAppManager : public Singleton<InAppManager> {
public:
    void Init() override;
    void RemoveAllProductIDs();
    void AddProductID(const std::string& productID);
    void InitPlugin();

    /// A failure is told to `del` and shown here, except that of a payment asked for while one runs.
    void RequestPayment(const std::string& productID, InAppResultDel del);
    /// The game server has granted the running payment's receipt: ends the wait and confirms it at the store.
    void RequestConsumeProduct();
    /// Sends every purchase that the store still holds to the game server again.
    void CheckConsumePayment();
    /// Delivers a receipt of the running payment with `BuyShopIdx`. A granted one is confirmed before `granted` runs;
    /// a refused one ends the wait and stays pending at the store.
    void SendReceipt(int shopIdx, const std::string& receipt, NetReceiveDel granted);

    std::string GetProductPrice(const std::string& productID);
    double GetProductPriceNotCurrency(const std::string& productID);
    void LogOut();
    void EndPaymentWait();

    /// From a payment's request until it failed or the game server granted it.
    bool IsPaymentWait = false;

private:
    InAppPluginBase& Plugin();
    void PaymentResult(bool success, const std::string& param);

    std::unique_ptr<InAppPluginBase> plugin;
    InAppResultDel resultDel;
};

/// A receipt as the log may show it.
std::string MaskReceipt(std::string_view receipt);

} // namespace game
