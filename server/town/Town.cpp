/*
 * Sets up a new town and carries out the changes to its land, warehouse, exchange and skills.
 * Sizes, levels and prices come from the design tables, and payment goes through the player's
 * goods. Changes that could break the layout, as in FoundTown and Upgrade, are made first and then
 * judged by CheckLayout.
 */
#include "server/town/Town.h"

#include "server/town/Decorations.h"
#include "server/town/Layout.h"
#include "server/town/Placement.h"

namespace server {
namespace {

/// The smallest size beyond the player's; null when there is none.
const Row* FindNextSize(const Call& call, LandKind land) {
    const Row* next = nullptr;
    for (const Row* row : call.Tables["Grounds"].Where({{"LandKind", land}})) {
        // The rows may come in any order. With sizes 30, 10 and 20 and a land of 10, this passes
        // from 30 to 20.
        if (row->Int("Size") > call.Player.Lands[land] && (!next || row->Int("Size") < next->Int("Size")))
            next = row;
    }
    return next;
}

} // namespace

void FoundTown(Call& call) {
    // The land gets its size before the layout is checked, because everything must lie inside it.
    call.Player.Lands.Set(LandKind::Tessara, call.Tables["Grounds"].Get(LandKind::Tessara).Int("Size"));
    for (const Row& row : call.Tables["Start_Town"].Rows) {
        const Spot spot{row.Int("XPos"), row.Int("YPos"), row.Int("Course") == 1};
        Place(call, row.As<ItemType>("BdTp"), row.Int("BdTbIdx"), LandKind::Tessara, spot);
    }
    CheckLayout(call, LandKind::Tessara);
}

void OpenExchange(Call& call) {
    Player& player = call.Player;
    // A second call finds the exchange and changes nothing.
    if (player.EtcBuilds.Find(EtcBuildingType::Exchange) || player.Lands[LandKind::Tessara] == 0)
        return;
    // Built apart from the player's records, so that nothing is stored when no place is found.
    // Type and level must be set already, as SizeOf works from them.
    Placed exchange{.Type = ItemType::Etc_Builds, .Idx = static_cast<int>(EtcBuildingType::Exchange), .TableIdx = 1};
    std::optional<Spot> spot;
    try {
        spot = FindRoom(call, LandKind::Tessara, SizeOf(call.Tables, exchange));
    } catch (const Refusal&) {
        // A land whose buildings overlap is not this command's to mend: the login goes on without the exchange.
        return;
    }
    if (spot) {
        MoveTo(exchange, *spot);
        player.EtcBuilds.Put(EtcBuildingType::Exchange) = exchange;
    }
}

void ExpandLand(Call& call, LandKind land, int size, GoodsType payment) {
    const Row* next = FindNextSize(call, land);
    // Sizes are bought in order, and a repeated request is refused because the next size has moved
    // on.
    Require(next && next->Int("Size") == size, Code::NotAllowed);
    Require(payment == next->As<GoodsType>("PriceGoods"), Code::BadRequest, "BuyItIdx");
    Require(call.Player.Goods[GoodsType::DevLevel] >= next->Int("OpenDevLevel"), Code::Locked);
    call.Player.Pay(payment, next->Int("Price"));
    call.Player.Lands.Set(land, size);
}

void Upgrade(Call& call, EtcBuildingType type) {
    const bool isWarehouse = type == EtcBuildingType::Storage;
    Placed& building = call.Player.EtcBuilds.Edit(type);
    // The level is raised before the lookup, so one Find gives the price and shows whether the
    // level exists. CheckLayout below then sees the building at its new size.
    const Row* next = call.Tables[isWarehouse ? "Storages" : "Exchanges"].Find(++building.TableIdx);
    Require(next, Code::LimitReached);
    call.Player.Pay(isWarehouse ? GoodsType::Gold : GoodsType::Dia, next->Int(isWarehouse ? "PriceGold" : "PriceDia"));
    CheckLayout(call, building.Land);
}

void ExtendSkillForAd(Call& call, ADKind kind) {
    const DecoKind skill =
        kind == ADKind::GorvalumpExtendTime ? DecoKind::AutomaticProduction : DecoKind::AutomaticHarvesting;
    ExtendSkill(call, skill, call.Tables.Const(ConstValueKind::SpecialDecoFreeExtendTime));
}

} // namespace server
