// The shop: goods, packages and the pop-up offer, paid with goods or through the store.
#include "server/commands/Shop.h"

#include "base/Format.h"
#include "server/commands/Fleet.h"
#include "server/commands/Rewards.h"
#include "server/frame/Refusal.h"
#include "server/frame/Secrets.h"
#include "server/social/Mailbox.h"
#include "server/social/Residents.h"
#include "server/state/Store.h"
#include "server/town/Levels.h"

namespace server {
namespace {

using base::DateTime;
using base::Json;

NAMED_ENUM(ShopType, Dia = 1, Gold, Luck, Package = 6, RndPopPackage);
NAMED_ENUM(PurLimitTp, NONE, ONCE, DAYLY, WEEKLY, MONTHLY);

constexpr std::string_view NotInStore = "0";
constexpr std::size_t MaxReceiptBytes = 4096;
constexpr int FreePackage = 60001;
constexpr int TradeTutorial = 6;
constexpr double OfferHours = 24;
/// The market that this server sells for.
constexpr int MarketId = 1;

ShopType KindOf(int shopIdx) {
    return static_cast<ShopType>(shopIdx / 10000);
}

const Row* LimitsOf(const Call& call, int shopIdx) {
    return KindOf(shopIdx) == ShopType::RndPopPackage ? nullptr : call.Tables["ShopsLimits"].Find(shopIdx);
}

/// Where the current period of the row's limit began.
DateTime PeriodStart(const Call& call, int shopIdx) {
    const Row* limits = LimitsOf(call, shopIdx);
    const DateTime today = call.Now.Date();
    switch (limits ? limits->As<PurLimitTp>("PurchaseType") : PurLimitTp::NONE) {
    case PurLimitTp::DAYLY:
        return today;
    case PurLimitTp::WEEKLY:
        return today.AddDays(-((today.DayOfWeek() + 6) % 7));
    case PurLimitTp::MONTHLY:
        return DateTime::From(today.Year(), today.Month(), 1);
    default:
        return DateTime::MinValue();
    }
}

int BoughtNow(const Call& call, int shopIdx) {
    const ShopLimit* bought = call.Player.ShopLimits.Find(shopIdx);
    return bought && bought->Since == PeriodStart(call, shopIdx) ? bought->Cnt : 0;
}

/// How often the row may be bought in a period; none for a row without a limit.
std::optional<int> LimitOf(const Call& call, int shopIdx) {
    if (KindOf(shopIdx) == ShopType::RndPopPackage)
        return call.Tables["PopupShops"].Get(shopIdx).Int("LimitCnt");
    const Row* limits = LimitsOf(call, shopIdx);
    if (!limits || limits->As<PurLimitTp>("PurchaseType") == PurLimitTp::NONE)
        return std::nullopt;
    return limits->Int("LimitCnt");
}

int DayNumber(DateTime day) {
    return (day.Year() * 100 + day.Month()) * 100 + day.Day();
}

bool TermRuns(const Call& call, int shopIdx) {
    const TermReward* term = call.Player.TermRewards.Find(shopIdx);
    return term && term->LastDay >= DayNumber(call.Now);
}

const PopupOffer* RunningOffer(const Call& call) {
    const PopupOffer* offer = call.Player.PopupShop.Find();
    return offer && offer->ShopIdx != 0 && call.Now <= offer->End ? offer : nullptr;
}

/// How many ships the row gives.
int ShipsOf(const Call& call, int shopIdx) {
    int ships = 0;
    for (const Row* reward : call.Tables["Shop_Rwds"].Where({{"ShopIdx", shopIdx}}))
        ships += reward->As<ItemType>("ItemType") == ItemType::Ships ? reward->Int("Cnt") : 0;
    return ships;
}

/// The chances of the grades of the row's ships; a row without any gives normal ones.
GradeOdds ShipOddsOf(const Call& call, const Row& shop) {
    return LuckOdds(call.Tables, shop.Int("ShipLukIdx"));
}

/// Everything that decides whether the row may be bought now, before the price. A store purchase that was paid for
/// is still granted when its pop-up offer ended while the buyer was on the store's sheet.
void CheckOnSale(const Call& call, const Row& shop, bool paid = false) {
    const int idx = shop.Int("Idx");
    const ShopType kind = KindOf(idx);
    Require(kind != ShopType::Package || LimitsOf(call, idx), Code::NotOnSale);
    if (const Row* limits = LimitsOf(call, idx)) {
        Require(limits->Time("BuyStartTime") <= call.Now && call.Now <= limits->Time("BuyEndTime"), Code::NotOnSale);
        Require(call.Player.Goods[GoodsType::UserLevel] >= limits->Int("UnlockLevel"), Code::Locked);
    }
    if (kind == ShopType::RndPopPackage && !paid) {
        const PopupOffer* offer = RunningOffer(call);
        Require(offer && offer->ShopIdx == idx, Code::NotOnSale);
    }
    if (const auto limit = LimitOf(call, idx))
        Require(BoughtNow(call, idx) < *limit, Code::LimitReached);
    Require(!TermRuns(call, idx), Code::TermRunning);
    if (idx == FreePackage)
        Require(call.Player.Goods[GoodsType::TutoBit] >> (TradeTutorial - 1) & 1, Code::Locked);
    Require(ShipsOf(call, idx) <= RoomForShips(call), Code::LimitReached, "docks");
}

std::string ProductOf(const Call& call, int shopIdx) {
    for (const Row* id : call.Tables["ShopProductIds"].Where({{"ShopIdx", shopIdx}, {"MarketId", MarketId}}))
        return id->Text("ProductID");
    return std::string(NotInStore);
}

const std::string& TextOf(const Json& receipt, std::string_view key) {
    const std::string* text = receipt[key].IfText();
    Require(text && !text->empty(), Code::BadReceipt, key);
    return *text;
}

/// Mails each day of the running terms that has not been paid yet, up to today.
void PayTerms(Call& call) {
    std::vector<int> due;
    for (const TermReward& term : call.Player.TermRewards.All()) {
        if (DayNumber(term.PaidUntil) < std::min(DayNumber(call.Now), term.LastDay))
            due.push_back(term.Idx);
    }
    const Player& game = call.Store.Open(GameAccount);
    for (const int idx : due) {
        TermReward& term = call.Player.TermRewards.Edit(idx);
        const Row& daily = call.Tables["TermRewardData"].Get(idx);
        const MailReward reward{daily.As<ItemType>("ItemType"), daily.Int("ItemIdx"), daily.Int("Cnt")};
        // A term is paid from its first day on, whatever was noted before.
        const DateTime lastDay = DateTime::From(term.LastDay / 10000, term.LastDay / 100 % 100, term.LastDay % 100);
        term.PaidUntil = std::max(term.PaidUntil, lastDay.AddDays(-daily.Int("TotalDays")));
        while (DayNumber(term.PaidUntil) < std::min(DayNumber(call.Now), term.LastDay)) {
            term.PaidUntil = term.PaidUntil.AddDays(1);
            SendMail(call, call.Player, game, Passage::Package, {reward}).IconIdx = idx;
        }
    }
}

void CountPurchase(Call& call, int idx) {
    ShopLimit& bought = call.Player.ShopLimits.Put(idx);
    const DateTime since = PeriodStart(call, idx);
    bought.Cnt = bought.Since == since ? bought.Cnt + 1 : 1;
    bought.Since = since;
}

void Deliver(Call& call, const Row& shop, bool throughStore) {
    const int idx = shop.Int("Idx");
    // A store's first purchase of a bundle of diamonds gives it twice.
    const bool doubled = throughStore && KindOf(idx) == ShopType::Dia && !call.Player.ShopLimits.Find(idx);
    for (const Row* reward : call.Tables["Shop_Rwds"].Where({{"ShopIdx", idx}})) {
        if (reward->As<ItemType>("ItemType") == ItemType::Ships) {
            for (int n = 0; n < reward->Int("Cnt"); ++n)
                GiveShip(call, reward->Int("ItemIdx"), ShipOddsOf(call, shop));
        } else {
            Grant(call, reward->As<ItemType>("ItemType"), reward->Int("ItemIdx"),
                  reward->Int("Cnt") * (doubled ? 2 : 1));
        }
    }
    CountPurchase(call, idx);

    if (const Row* term = call.Tables["TermRewardData"].Find(idx)) {
        TermReward& reward = call.Player.TermRewards.Put(idx);
        reward.LastDay = DayNumber(call.Now.AddDays(term->Int("TotalDays") - 1));
        reward.PaidUntil = call.Now.Date().AddDays(-1);
        PayTerms(call);
    }
    if (const PopupOffer* offer = RunningOffer(call); offer && offer->ShopIdx == idx) {
        if (BoughtNow(call, idx) >= *LimitOf(call, idx))
            call.Player.PopupShop.Edit().ShopIdx = 0;
    }
}

/// The first pop-up row after `after`, in table order and round again, that the player has not bought up.
int NextOffer(const Call& call, int after) {
    const auto& rows = call.Tables["PopupShops"].Rows;
    const auto start = std::ranges::find_if(rows, [&](const Row& row) { return row.Int("ShopIdx") == after; });
    const std::size_t first = start == rows.end() ? 0 : (start - rows.begin() + 1) % rows.size();
    for (std::size_t step = 0; step < rows.size(); ++step) {
        const Row& row = rows[(first + step) % rows.size()];
        if (BoughtNow(call, row.Int("ShopIdx")) < row.Int("LimitCnt"))
            return row.Int("ShopIdx");
    }
    return 0;
}

void PutOffer(Call& call, int shopIdx) {
    PopupOffer& offer = call.Player.PopupShop.Edit();
    offer.ShopIdx = shopIdx;
    offer.End = shopIdx == 0 ? DateTime::MinValue() : call.Now.AddHours(OfferHours);
    if (shopIdx != 0)
        offer.Day = call.Now.Date();
}

} // namespace

void OfferPopupShop(Call& call) {
    const PopupOffer* offer = call.Player.PopupShop.Find();
    if (!offer)
        return PutOffer(call, NextOffer(call, 0));
    // A new day brings a new offer once the last one is over; an offer that ran out today leaves none until then.
    if (!RunningOffer(call) && offer->Day < call.Now.Date())
        return PutOffer(call, NextOffer(call, offer->ShopIdx));
    if (offer->ShopIdx != 0 && call.Now > offer->End)
        PutOffer(call, 0);
}

void CatchUpShopLimits(Call& call) {
    std::vector<int> ended;
    for (const ShopLimit& bought : call.Player.ShopLimits.All()) {
        if (bought.Cnt != 0 && bought.Since != PeriodStart(call, bought.Idx))
            ended.push_back(bought.Idx);
    }
    for (const int idx : ended) {
        ShopLimit& bought = call.Player.ShopLimits.Edit(idx);
        bought.Cnt = 0;
        bought.Since = PeriodStart(call, idx);
    }
    PayTerms(call);
}

void ChkShopIdx(Call& call) {
    CheckOnSale(call, call.Tables["Shops"].Get(call.Params["ShopIdx"].Int()));
}

void BuyShopIdx(Call& call) {
    const std::string* payment =
        call.Params.Has("Payment") ? &call.Params["Payment"].Text(0, MaxReceiptBytes) : nullptr;
    if (payment && !payment->empty()) {
        const auto receipt = Json::Parse(*payment);
        Require(receipt && receipt->IsMap(), Code::BadReceipt);
        const std::string& transaction = TextOf(*receipt, "TransactionID");
        // A receipt that was granted before is one whose reply was lost: it is answered as it was, and gives nothing,
        // whichever account brings it again.
        if (call.Store.IsReceiptGranted(transaction))
            return;
        const std::string& product = TextOf(*receipt, "ProductID");
        const std::string& time = TextOf(*receipt, "PurchaseTime");
        Require(TextOf(*receipt, "Signature") == ReceiptSignature(call.StoreKey, product, transaction, time),
                Code::BadReceipt, "Signature");
        int idx = call.Params["ShopIdx"].Int();
        if (idx == 0) {
            // A pending purchase that the client could not match to a row.
            const auto rows = call.Tables["ShopProductIds"].Where({{"MarketId", MarketId}});
            const auto row =
                std::ranges::find_if(rows, [&](const Row* id) { return id->Text("ProductID") == product; });
            Require(row != rows.end(), Code::BadReceipt, "ProductID");
            idx = (*row)->Int("ShopIdx");
        }
        const Row& shop = call.Tables["Shops"].Get(idx);
        Require(ProductOf(call, idx) == product, Code::BadReceipt, "ProductID");
        CheckOnSale(call, shop, true);
        GrantedReceipt& granted = call.Player.Receipts.Add(std::numeric_limits<int>::max());
        granted.Transaction = transaction;
        granted.ShopIdx = idx;
        return Deliver(call, shop, true);
    }

    const Row& shop = call.Tables["Shops"].Get(call.Params["ShopIdx"].Int());
    const int idx = shop.Int("Idx");
    Require(ProductOf(call, idx) == NotInStore && shop.Text("ProductID") == NotInStore, Code::NotAllowed, "store");
    // The free diamonds are paid for with a video.
    Require(KindOf(idx) != ShopType::Dia, Code::NotAllowed, "video");
    CheckOnSale(call, shop);
    call.Player.Pay(shop.As<GoodsType>("PriceGoods"), shop.Int("Price"));
    Deliver(call, shop, false);
}

void NextPopShop(Call& call) {
    const PopupOffer* offer = call.Player.PopupShop.Find();
    PutOffer(call, NextOffer(call, offer ? offer->ShopIdx : 0));
}

} // namespace server
