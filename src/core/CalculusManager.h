#pragma once

#include "core/JsonDecode.h"
#include "core/Singleton.h"

#include <map>

namespace game {

NAMED_ENUM(CalculusKind, ShipTradeReduceDurability = 201, ShipRepairPriceGold, ShipRepairPriceDia, ShipUpgradePriceGold,
           TradeTimeSec = 301, TradeStoreGoodsProfit, TradeExStoreGoodsProfit, TradeStoreGoodsAddProfit,
           TradeExStoreGoodsAddProfit, TradeFinalProfit, TradeDumpingSellPrice, GpsDistanceReward = 501,
           GpsBuyItemPrice, GpsSellItemPrice);

/// Evaluates the formulas that the server sends with the design tables, in which A to D stand for up to four numbers.
class CalculusManager : public Singleton<CalculusManager> {
public:
    /// Replaces all formulas with these rows of [kind, formula].
    void RecvServerData(const JsonList& rows);

    /// The numbers count as floats of seven digits. An integer result is rounded, halves to the even neighbour. A kind
    /// without a formula gives 0; a formula that does not evaluate, or a result out of range, throws.
    template <class T = int, class... Numbers>
    requires(sizeof...(Numbers) >= 1 && sizeof...(Numbers) <= 4) T
        GetCalculusValue(CalculusKind kind, Numbers... numbers)
    const { return JsonDecode::Convert<T>(Evaluate(kind, {static_cast<float>(numbers)...})); }

private:
    double Evaluate(CalculusKind kind, std::initializer_list<float> numbers) const;

    std::map<CalculusKind, std::string> calculusTableDataDic;
};

} // namespace game
