// The products in the warehouse.
#include "base/Numbers.h"
#include "server/frame/Call.h"
#include "server/frame/Commands.h"

namespace server {
namespace {

void DumpSellItem(Call& call) {
    const Row& item = call.Tables["Items"].Get(call.Params["ItIdx"].Int());
    const int count = call.Params["ItNum"].Int(1);
    call.Player.Products.Take(item.Int("Idx"), count, Code::NotEnoughProducts);
    const double gold =
        call.Tables.Formula(CalculusKind::TradeDumpingSellPrice, {item.Real("Price"), static_cast<double>(count)});
    call.Player.Goods.Add(GoodsType::Gold, base::RoundToInt(gold));
}

} // namespace

Commands InvenCommands() {
    return {{"Inven/DumpSellItem", DumpSellItem}};
}

} // namespace server
