// Building, arranging and working the player's own town. The rules are in server/town.
#include "server/frame/Commands.h"
#include "server/town/BuildTree.h"
#include "server/town/Placement.h"
#include "server/town/Production.h"
#include "server/town/Town.h"

#include <set>

namespace server {
namespace {

// The client sends these numbers: 1 to sell, 2 to put into storage.
NAMED_ENUM(RemoveBuildType, Sell = 1, PutIn);

/// More than any town holds.
constexpr std::size_t LongestList = 5000;
constexpr int DoubleProduction = 1;

Spot ReadSpot(const Param& params) {
    return {params["XPos"].Int(), params["YPos"].Int(), params["Course"].Flag()};
}

// The type selects one of the player's collections and the index is looked up within it, so an
// index means nothing without its type.
Placed& EditPlaced(Call& call, const Param& type, const Param& idx) {
    return call.Player.PlacedOf(type.As<ItemType>()).Edit(idx.Int());
}

Placed& EditPlaced(Call& call, const Param& params) {
    return EditPlaced(call, params["BdTp"], params["BdIdx"]);
}

// Reads a list of pairs, type first and index second. The pointers lead into the player's own
// records, so what StartRuns and Collect change is the real state. A building listed twice appears
// twice in the result.
std::vector<Placed*> EditListed(Call& call) {
    std::vector<Placed*> listed;
    for (const Param& entry : call.Params["BdInfoLst"].List(1, LongestList)) {
        const std::vector<Param> pair = entry.List(2, 2);
        listed.push_back(&EditPlaced(call, pair[0], pair[1]));
    }
    return listed;
}

void MakeBuild(Call& call) {
    const Param& params = call.Params;
    BuyBuilding(call, params["BdTp"].As<ItemType>(), params["BdTbIdx"].Int(), params["BuyItIdx"].As<GoodsType>(),
                params["LandKnd"].As<LandKind>(), ReadSpot(params));
}

void RemoveBuild(Call& call) {
    const Param& params = call.Params;
    const auto type = params["BdTp"].As<ItemType>();
    // Selling and storing take the same arguments, so the choice is made once and holds for the
    // whole list.
    const auto remove = params["RmvTp"].As<RemoveBuildType>() == RemoveBuildType::Sell ? SellBuilding : StoreBuilding;
    // The client sends either a list or a single index, and both end up as a list. An empty list
    // removes nothing.
    const auto indexes =
        params.Has("BdIdxList") ? params["BdIdxList"].List(0, LongestList) : std::vector{params["BdIdx"]};
    for (const Param& idx : indexes)
        remove(call, type, idx.Int());
}

void MoveBuild(Call& call) {
    const Param& params = call.Params;
    // Without a BuildList the parameters themselves are the one move, as they have the same fields
    // as an entry of the list.
    const auto moves = params.Has("BuildList") ? params["BuildList"].List(0, LongestList) : std::vector{params};
    std::set<LandKind> lands;
    for (const Param& move : moves) {
        Placed& placed = EditPlaced(call, move);
        MoveTo(placed, ReadSpot(move));
        lands.insert(placed.Land);
    }
    // Checked only after all the moves, so two buildings can trade places although they overlap
    // halfway. The set has each land checked once, however many buildings moved on it.
    for (const LandKind land : lands)
        CheckLayout(call, land);
}

void BuildLvUp(Call& call) {
    // Here BdIdx is a kind of building and not a running number, unlike in the commands that go
    // through EditPlaced.
    Upgrade(call, call.Params["BdIdx"].As<EtcBuildingType>());
}

void BdTreeUp(Call& call) {
    RaiseNode(call, call.Params["BdTbIdx"].Int());
}

void BuyLand(Call& call) {
    const Param& params = call.Params;
    ExpandLand(call, params["LandKnd"].As<LandKind>(), params["LandSize"].Int(), params["BuyItIdx"].As<GoodsType>());
}

void BuildTmStart(Call& call) {
    StartRuns(call, EditListed(call));
}

void BuildTmCpt(Call& call) {
    Collect(call, EditListed(call));
}

void SetBdPdtMthd(Call& call) {
    // Doubling is the one method accepted, and another number is refused before the building is
    // looked up.
    Require(call.Params["MthdIdx"].Int() == DoubleProduction, Code::BadRequest, "MthdIdx");
    DoubleRun(call, EditPlaced(call, call.Params));
}

void GetLuckSpin(Call& call) {
    call.Reply.Set("LukRouletNum", SpinWheel(call, EditPlaced(call, call.Params)));
}

void SellStrgBuild(Call& call) {
    SellStored(call, call.Params["StrgIdx"].Int(), call.Params["BdCnt"].Int(1));
}

void TakeBuild(Call& call) {
    TakeStored(call, call.Params["StrgIdx"].Int(), call.Params["LandKnd"].As<LandKind>(), ReadSpot(call.Params));
}

} // namespace

// ResetTree needs nothing from the parameters here, so it stands in the table directly, without a
// wrapper like the others.
Commands BuildCommands() {
    return {
        {"Build/MakeBuild", MakeBuild},     {"Build/RemoveBuild", RemoveBuild},
        {"Build/MoveBuild", MoveBuild},     {"Build/BuildLvUp", BuildLvUp},
        {"Build/BdTreeUp", BdTreeUp},       {"Build/BdTreeReset", ResetTree},
        {"Build/BuyLand", BuyLand},         {"Build/BuildTmStart", BuildTmStart},
        {"Build/BuildTmCpt", BuildTmCpt},   {"Build/SetBdPdtMthd", SetBdPdtMthd},
        {"Build/GetLuckSpin", GetLuckSpin}, {"Build/SellStrgBuild", SellStrgBuild},
        {"Build/TakeBuild", TakeBuild},
    };
}

} // namespace server
