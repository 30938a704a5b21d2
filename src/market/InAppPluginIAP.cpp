/*
 * Keeps the store's product list, remembers one payment at a time and sees purchases through to
 * their confirmation. `Init` fetches the list; until it has arrived, payments fail at once and
 * price queries give their fallbacks. `RequestPayment` records the callback and the product, and a
 * store event for that product answers it. The caller then settles the purchase with
 * `RequestConsumeProduct`, while `CheckConsumePayment` settles those that the store still reports
 * as pending.
 */
#include "market/InAppPluginIAP.h"

#include "core/MyDebug.h"
#include "data/TableDataManager.h"
#include "market/InAppManager.h"
#include "net/NetManager.h"
#include "quests/PopupGetItem.h"

namespace game {
namespace {

/// Only once `HasStore`.
platform::Billing& Store() {
    return platform::Billing::Get();
}

/// A program without the platform's services has no store, and buys nothing.
bool HasStore() {
    return platform::Billing::Exists();
}

} // namespace

InAppPluginIAP::InAppPluginIAP(const Object& owner) {
    if (!HasStore())
        return;
    // Both handlers hold a bare `this`, so the plugin must stay in place as long as these
    // subscriptions do.
    Store().OnPurchased.Add(&owner, [this](const platform::StorePurchase& purchase) { OnPurchased(purchase); });
    Store().OnPurchaseFailed.Add(&owner, [this](const std::string& productId, const std::string& reason) {
        OnPurchaseFailed(productId, reason);
    });
}

void InAppPluginIAP::Init() {
    if (controller)
        return;
    // Cleared before the attempt starts, or each `IsInitialized` during it would start another.
    initFail = false;
    if (!HasStore()) {
        // Ended but not failed, so `IsInitialized` says no without trying again.
        initEnd = true;
        return;
    }
    // The answer compares its own number with the counter: if attempt 1 is running and `LogOut`
    // raises the counter to 2, the answer to 1 is dropped and cannot bring `controller` back.
    const int attempt = ++initialising;
    Store().Initialize(
        productIDs, [this, attempt](const platform::Result<std::vector<platform::StoreProduct>>& result) {
            if (attempt != initialising)
                return;
            initEnd = true;
            if (!result.IsCompleted()) {
                initFail = true;
                return MyDebug::LogWarning("OnInitializeFailed: " + result.Error);
            }
            controller = result.Value;
            MyDebug::Log("OnInitialized");
            for (const auto& product : *controller)
                MyDebug::Log(Format("Product Info\n{0} {1} {2}", product.Id, product.PriceText, product.CurrencyCode));
        });
}

// Not a plain query: after a failed attempt it starts a new one, and so can the price getters and
// `RequestPayment`, which call it.
bool InAppPluginIAP::IsInitialized() {
    if (initFail)
        Init();
    return controller && HasStore() && Store().IsInitialized();
}

// The pointer leads into `controller`, so it must not be kept past `LogOut`, which empties the
// list.
const platform::StoreProduct* InAppPluginIAP::FindProduct(const std::string& productId) const {
    if (!controller)
        return nullptr;
    const auto found = std::ranges::find(*controller, productId, &platform::StoreProduct::Id);
    return found == controller->end() ? nullptr : &*found;
}

void InAppPluginIAP::RequestPayment(const std::string& productId, InAppResultDel del) {
    const auto fail = [&](std::string_view why, std::string_view log) {
        MyDebug::LogError(std::string(log));
        del(false, std::string(why));
    };
    if (!IsInitialized())
        return fail("PurchaseProduct fail not initialized", "PurchaseProduct fail not initialized");
    const platform::StoreProduct* product = FindProduct(productId);
    if (!product)
        return fail("PurchaseProduct fail product is null", "PurchaseProduct Fail product is null : " + productId);
    if (!product->AvailableToPurchase) {
        return fail("PurchaseProduct not available To Purchase",
                    "PurchaseProduct not available To Purchase : " + productId);
    }
    // Set before `Purchase`, because the event handlers read these members. Dropping the earlier
    // `buyProduct` keeps a later `RequestConsumeProduct` from confirming a previous transaction.
    inAppResultDel = std::move(del);
    requestedProduct = productId;
    buyProduct.reset();
    MyDebug::LogError("PurchaseProduct " + productId);
    Store().Purchase(productId);
}

void InAppPluginIAP::OnPurchased(const platform::StorePurchase& purchase) {
    MyDebug::Log(Format("ProcessPurchase {0} {1}", purchase.ProductId, purchase.TransactionId));
    // A report of another product is no answer to this payment: the store keeps it, and the next check sends it.
    if (!inAppResultDel || purchase.ProductId != requestedProduct)
        return;
    // Stored before the callback runs, so that the callback can already call
    // `RequestConsumeProduct`. The callback leaves its member before it is called, so it may start
    // another payment, and a repeated event finds nothing to answer.
    buyProduct = purchase;
    std::exchange(inAppResultDel, nullptr)(true, purchase.Receipt);
}

void InAppPluginIAP::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    MyDebug::LogWarning(Format("OnPurchaseFailed {0}: {1}", productId, reason));
    // A failure of another product is only logged, and the running payment goes on waiting.
    if (inAppResultDel && productId == requestedProduct)
        std::exchange(inAppResultDel, nullptr)(false, "");
}

void InAppPluginIAP::RequestConsumeProduct() {
    if (!buyProduct)
        return MyDebug::Log("RequestConsumeProduct buyProduct == null");
    MyDebug::Log("ConfirmPendingPurchase " + MaskReceipt(buyProduct->Receipt));
    // Confirmed by transaction and then forgotten, so a second call only logs.
    Store().Confirm(buyProduct->TransactionId);
    buyProduct.reset();
}

void InAppPluginIAP::CheckConsumePayment() {
    if (!IsInitialized())
        return;
    MyDebug::Log("CheckConsumePayment");
    consumeProducts.clear();
    for (const platform::StorePurchase& purchase : Store().Pending()) {
        consumeProducts.push_back(purchase);
        const int shopIdx = TableDataManager::Instance().getCashShopIDXByProducID(purchase.ProductId);
        // The store is told only once the game server has replied; until then the purchase stays
        // unconfirmed and a later check can send it again. The transaction is copied into the
        // callback, since `purchase` is gone by the time a late reply comes.
        NetManager::Instance().BuyShopIdx(
            shopIdx, purchase.Receipt, [this, transaction = purchase.TransactionId](const Json& reply) {
                PopupGetItem::Receive(reply);
                Store().Confirm(transaction);
                std::erase_if(consumeProducts,
                              [&](const auto& product) { return product.TransactionId == transaction; });
            });
        MyDebug::Log(Format("nShopIDX:{0}product.receipt:{1}", shopIdx, MaskReceipt(purchase.Receipt)));
    }
}

std::string InAppPluginIAP::GetProductPrice(const std::string& productId) {
    const platform::StoreProduct* product = IsInitialized() ? FindProduct(productId) : nullptr;
    return product ? product->PriceText : "";
}

double InAppPluginIAP::GetProductPriceNotCurrency(const std::string& productId) {
    const platform::StoreProduct* product = IsInitialized() ? FindProduct(productId) : nullptr;
    return product ? product->Price : 0;
}

// The currency code comes first, then the bare number; an unknown product gives the base's default
// pair instead.
std::vector<std::string> InAppPluginIAP::GetPriceInfos(const std::string& productId) {
    const platform::StoreProduct* product = IsInitialized() ? FindProduct(productId) : nullptr;
    return product ? std::vector<std::string>{product->CurrencyCode, Format("{0}", product->Price)} : basePriceInfos;
}

void InAppPluginIAP::LogOut() {
    controller.reset();
    // Makes the answer to an initialisation that is still running out of date.
    ++initialising;
    if (HasStore())
        Store().Shutdown();
}

} // namespace game
