// The products in the warehouse.
#include "base/Numbers.h"
#include "server/frame/Call.h"
#include "server/frame/Commands.h"
#include "server/town/Layout.h"

namespace server {
namespace {

// Sells products from the warehouse at the dumping price. Taking them comes first and refuses when
// there are too few, so gold is added only for products that were there.
void DumpSellItem(Call& call) {
    const Row& item = call.Tables["Items"].Get(call.Params["ItIdx"].Int());
    const int count = call.Params["ItNum"].Int(1);
    call.Player.Products.Take(item.Int("Idx"), count, Code::NotEnoughProducts);
    const double gold =
        call.Tables.Formula(CalculusKind::TradeDumpingSellPrice, {item.Real("Price"), static_cast<double>(count)});
    // The formula covers the whole count, so rounding happens once per sale and not once per
    // piece.
    call.Player.Goods.Add(GoodsType::Gold, base::RoundToInt(gold));
}

/// Products that research has opened are sold for gold, as far as the warehouse holds them.
void BuyNdItem(Call& call) {
    const Row& item = call.Tables["Items"].Get(call.Params["ItIdx"].Int());
    const int count = call.Params["ItNum"].Int(1, std::numeric_limits<int>::max());
    // An item that names no research node is never for sale here; one that does needs that node
    // above level 0.
    const int node = item.Int("NeedBuildTreeIdx");
    Require(node != 0, Code::NotAllowed, "not sold");
    Require(call.Player.BuildTree[node] > 0, Code::Locked);
    // Multiplied in 64 bits, since the count may be as high as an int goes and would overflow at a
    // price of 2.
    call.Player.Pay(GoodsType::Gold, std::int64_t{count} * item.Int("Price"));
    call.Player.Products.Add(item.Int("Idx"), count);
    const Row& warehouse = RowOf(call.Tables, call.Player.EtcBuilds.Get(EtcBuildingType::Storage));
    // The total already includes the purchase. With room for 100 and 95 held, buying 5 passes and
    // buying 6 is refused.
    Require(call.Player.Products.Total() <= warehouse.Int("StorageValue"), Code::WarehouseFull);
}

} // namespace

Commands InvenCommands() {
    return {{"Inven/DumpSellItem", DumpSellItem}, {"Inven/BuyNdItem", BuyNdItem}};
}

} // namespace server
