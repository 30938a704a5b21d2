/*
 * Runs one store payment at a time through a billing plugin and the game server. `RequestPayment`
 * sets the wait and locks the game, and the plugin's answer comes back to `PaymentResult`. A
 * failure ends the wait there, while a success leaves it on until `SendReceipt` has the server's
 * reply. A granted receipt is then confirmed at the store, and a refused one is released.
 */
#include "market/InAppManager.h"

#include "core/Main.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "market/InAppPluginIAP.h"
#include "net/NetManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

std::string MaskReceipt(std::string_view receipt) {
    constexpr std::size_t Shown = 12;
    // A receipt of up to 12 characters becomes all stars, as its beginning would give it away
    // whole. One of 2000 shows its first 12, then "*** (2000 bytes)".
    return receipt.size() <= Shown ? std::string(receipt.size(), '*')
                                   : Format("{0}*** ({1} bytes)", receipt.substr(0, Shown), receipt.size());
}

void InAppManager::Init() {
    Singleton::Init();
    Plugin();
}

InAppPluginBase& InAppManager::Plugin() {
    // Made on first use, so product IDs can be added before `Init`. Methods that test `plugin`
    // themselves do not create it, and give an empty price or 0 without it.
    if (!plugin)
        plugin = std::make_unique<InAppPluginIAP>(*this);
    return *plugin;
}

void InAppManager::RemoveAllProductIDs() {
    Plugin().RemoveAllProductIDs();
}

void InAppManager::AddProductID(const std::string& productID) {
    Plugin().AddProductID(productID);
}

void InAppManager::InitPlugin() {
    Plugin().Init();
}

void InAppManager::RequestPayment(const std::string& productID, InAppResultDel del) {
    // Only the new caller is told; the running payment keeps its callback and its lock.
    if (IsPaymentWait)
        return del(false, "Payment is in progress.");
    // All of this is set before the plugin is called, so that even an immediate answer finds the
    // callback and can undo the lock.
    resultDel = std::move(del);
    IsPaymentWait = true;
    Main::Instance().set_InAppLock(true);
    Plugin().RequestPayment(
        productID, WhileAlive([this](bool success, const std::string& param) { PaymentResult(success, param); }));
}

void InAppManager::PaymentResult(bool success, const std::string& param) {
    MyDebug::Log(Format("PaymentResult => {0}", success));
    // Taken out first, so each callback is answered at most once. After `LogOut` there is none,
    // and a late result skips this.
    if (const InAppResultDel del = std::exchange(resultDel, nullptr))
        del(success, param);
    // The lock stays on after a success, because the server has yet to grant the receipt.
    if (success)
        return;
    EndPaymentWait();
    PopupNormal::Tell(param.empty() ? TextData::GetText(TextCategory::Market, 98) : param);
}

void InAppManager::EndPaymentWait() {
    MyDebug::Log("EndPaymentWait");
    IsPaymentWait = false;
    Main::Instance().set_InAppLock(false);
}

void InAppManager::RequestConsumeProduct() {
    MyDebug::Log("InAppManager.RequestComsumeProduct");
    EndPaymentWait();
    Plugin().RequestConsumeProduct();
}

void InAppManager::SendReceipt(int shopIdx, const std::string& receipt, NetReceiveDel granted) {
    NetManager::Instance()
        .BuyShopIdx(shopIdx, receipt,
                    [granted = std::move(granted)](const Json& reply) {
                        Instance().RequestConsumeProduct();
                        granted(reply);
                    })
        .OnFailure([] {
            // The store keeps the purchase, and the next check sends it again.
            Instance().Plugin().ReleaseProduct();
            Instance().EndPaymentWait();
        });
}

void InAppManager::CheckConsumePayment() {
    if (plugin)
        plugin->CheckConsumePayment();
}

std::string InAppManager::GetProductPrice(const std::string& productID) {
    return plugin ? plugin->GetProductPrice(productID) : "";
}

double InAppManager::GetProductPriceNotCurrency(const std::string& productID) {
    return plugin ? plugin->GetProductPriceNotCurrency(productID) : 0;
}

void InAppManager::LogOut() {
    // The restart drops the reply that would have ended a running payment; its purchase stays pending at the store.
    resultDel = nullptr;
    // Otherwise the lock would outlive the log-out, and `RequestPayment` would turn away every
    // later payment.
    if (IsPaymentWait)
        EndPaymentWait();
    if (plugin)
        plugin->LogOut();
}

} // namespace game
