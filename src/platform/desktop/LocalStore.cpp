#include "platform/desktop/LocalStore.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Format.h"
#include "engine/canvas/Text.h"
#include "platform/Identity.h"
#include "platform/desktop/SystemDialog.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <stdexcept>

namespace platform {
namespace {

/// What the store sells: the product, its price in cents, and the text that names it.
struct CatalogueEntry {
    std::string_view Id;
    int Cents;
    std::string_view Title;
};

constexpr CatalogueEntry Catalogue[] = {
    {"tessara.dia_100", 99, "Popup/971"},        {"tessara.dia_300", 299, "Popup/972"},
    {"tessara.dia_500", 499, "Popup/973"},       {"tessara.dia_1000", 999, "Popup/974"},
    {"tessara.dia_3000", 2999, "Popup/975"},     {"tessara.starter", 499, "Popup/976"},
    {"tessara.monthly_dia", 499, "Popup/977"},   {"tessara.monthly_coin", 499, "Popup/978"},
    {"tessara.ad_skip", 999, "Popup/979"},       {"tessara.admiral", 1999, "Popup/980"},
    {"tessara.offer_builder", 299, "Popup/981"}, {"tessara.offer_captain", 999, "Popup/982"},
};

constexpr std::string_view Currency = "USD";

const CatalogueEntry* EntryOf(std::string_view productId) {
    for (const CatalogueEntry& entry : Catalogue) {
        if (entry.Id == productId)
            return &entry;
    }
    return nullptr;
}

std::string Hexadecimal(std::span<const unsigned char> bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {Digits[byte / 16], Digits[byte % 16]};
    return text;
}

const std::string* TextIn(const Json& record, std::string_view key) {
    return record[key].IfText();
}

} // namespace

/// Names the product and its price, and says that nothing is paid.
class PurchaseSheet final : public SystemDialog {
public:
    void Ask(LocalStore& store, const StoreProduct& product, std::string_view title) {
        store_ = &store;
        productId_ = product.Id;
        TxtProduct->SetText(Localize(title));
        TxtPrice->SetText(product.PriceText);
        OnTap("BtnPay", [this] { Answer(true); });
        OnTap("BtnCancel", [this] { Answer(false); });
    }

private:
    void Answer(bool pay) {
        Close();
        pay ? store_->Pay(productId_) : store_->Cancel(productId_);
    }
    void Cancel() override { Answer(false); }

    Bound<Text> TxtProduct{this, "TxtProduct"};
    Bound<Text> TxtPrice{this, "TxtPrice"};
    LocalStore* store_ = nullptr;
    std::string productId_;
};

REGISTER_COMPONENT(PurchaseSheet);

std::string LocalStore::Sign(std::string_view key, std::string_view productId, std::string_view transactionId,
                             std::string_view time) {
    const std::string message = Format("{0}\n{1}\n{2}", productId, transactionId, time);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length))
        throw std::runtime_error("cannot sign a receipt");
    return Hexadecimal(std::span(digest).first(length));
}

void LocalStore::Initialize(std::vector<std::string> productIds, Callback<std::vector<StoreProduct>> done) {
    products_.clear();
    for (const std::string& id : productIds) {
        if (const CatalogueEntry* entry = EntryOf(id); entry && !Find(id)) {
            products_.push_back({.Id = id,
                                 .PriceText = Format("US${0}.{1:00}", entry->Cents / 100, entry->Cents % 100),
                                 .Price = entry->Cents / 100.0,
                                 .CurrencyCode = std::string(Currency)});
        }
    }
    initialized_ = true;
    Post([done = std::move(done), products = products_] {
        done(Result<std::vector<StoreProduct>>::Completed(products));
    });
}

void LocalStore::Shutdown() {
    initialized_ = false;
    products_.clear();
}

const StoreProduct* LocalStore::Find(std::string_view productId) const {
    for (const StoreProduct& product : products_) {
        if (product.Id == productId)
            return &product;
    }
    return nullptr;
}

void LocalStore::Purchase(const std::string& productId) {
    const StoreProduct* product = initialized_ ? Find(productId) : nullptr;
    if (!product || std::exchange(asking_, true))
        return Post([this, productId] { OnPurchaseFailed.Invoke(productId, "The store cannot sell this now"); });
    Post([this, product = *product] {
        SystemDialog::Open<PurchaseSheet>().Ask(*this, product, EntryOf(product.Id)->Title);
    });
}

void LocalStore::Pay(const std::string& productId) {
    asking_ = false;
    const std::string transaction = RandomId();
    const std::string time = base::Clock::UtcNow().ToString();
    Json receipt = Json::Map({{"Store", "Tessara"},
                              {"ProductID", productId},
                              {"TransactionID", transaction},
                              {"PurchaseTime", time},
                              {"Signature", Sign(key_, productId, transaction, time)}});
    // On disk before anyone hears of it, so that a purchase that is paid for is never lost.
    Json pending = Load();
    pending.Append(Json::Map({{"ProductID", productId}, {"TransactionID", transaction}, {"Receipt", receipt.Dump()}}));
    base::WriteFile(file_, pending.Dump());
    const StorePurchase purchase{productId, transaction, receipt.Dump()};
    Post([this, purchase] { OnPurchased.Invoke(purchase); });
}

void LocalStore::Cancel(const std::string& productId) {
    asking_ = false;
    Post([this, productId] { OnPurchaseFailed.Invoke(productId, ""); });
}

std::vector<StorePurchase> LocalStore::Pending() const {
    std::vector<StorePurchase> purchases;
    const Json pending = Load();
    for (const Json& record : pending.Items()) {
        const std::string* product = TextIn(record, "ProductID");
        const std::string* transaction = TextIn(record, "TransactionID");
        const std::string* receipt = TextIn(record, "Receipt");
        if (product && transaction && receipt)
            purchases.push_back({*product, *transaction, *receipt});
    }
    return purchases;
}

void LocalStore::Confirm(const std::string& transactionId) {
    Json pending = Load();
    auto& items = pending.EditItems();
    const auto before = items.size();
    std::erase_if(items, [&](const Json& record) {
        const std::string* transaction = TextIn(record, "TransactionID");
        return transaction && *transaction == transactionId;
    });
    if (items.size() != before)
        base::WriteFile(file_, pending.Dump());
}

Json LocalStore::Load() const {
    const auto text = base::ReadFile(file_);
    auto parsed = text ? Json::Parse(*text) : std::nullopt;
    return parsed && parsed->IsList() ? *parsed : Json::List();
}

} // namespace platform
