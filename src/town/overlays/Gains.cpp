// Which icons leave a building when the player gains something there.

#include "data/rows/BuildingTableData.h"
#include "net/NetManager.h"
#include "town/Building.h"
#include "town/WorldUIManager.h"
#include "town/overlays/UIGetItem.h"

namespace game {
namespace {

// Directions handed to MoveAni: the sign picks the side, and zero favours neither.
constexpr float Left = -1;
constexpr float Straight = 0;
constexpr float Right = 1;
/// A waiting ticket does not leap, so its side changes nothing that can be seen.
constexpr float TicketSide = 0.2f;

} // namespace

// Shows what was produced, then adds a ticket if the building has the lucky spin method.
// Decorations never get one.
void WorldUIManager::PlayGetProduction(Building* building) {
    FlyYield(*building);
    const BuildingData& record = *building->BuildingData;
    if (record.ItemType == ItemType::Builds && record.HasProductionMethod(ProductionMethodKind::LuckySpin))
        AddLuckySpinTicket(*building);
}

// Picks the icons by the kind of gain. Creation shows experience, of the user for a building and
// of the town's development for anything else; production shows the yield and perhaps a ticket; a
// friend's help shows the given rewards. Other kinds show nothing.
void WorldUIManager::PlayGetItem(GetItemKind kind, Building* building, const std::vector<ItemData>& rewards) {
    const BuildingData& record = *building->BuildingData;
    const bool produces = record.ItemType == ItemType::Builds;
    if (kind == GetItemKind::Create) {
        if (const int points = record.BaseData->BuildingExp; points > 0)
            Fly({produces ? GoodsType::UserExp : GoodsType::DevExp, points}, *building, Straight, false);
    } else if (kind == GetItemKind::Production) {
        FlyYield(*building);
        // uiGetItem holds the tickets still waiting on the building. With RltCnt at 2 and one
        // waiting, another is added; with two waiting, none is. std::ssize keeps the comparison
        // signed.
        if (produces && record.RltCnt != 0 && std::ssize(building->uiGetItem) != record.RltCnt)
            AddLuckySpinTicket(*building);
    } else if (kind == GetItemKind::SetFriendHelp) {
        // The side is flipped before each icon, so a start of Right sends three rewards left,
        // right, left. The random start varies which side goes first.
        float side = RandomInt(0, 2) == 1 ? Right : Left;
        for (const ItemData& reward : rewards) {
            side = -side;
            Fly(reward, *building, side);
        }
    }
}

void WorldUIManager::FlyYield(Building& building) {
    const BuildingData& record = *building.BuildingData;
    // The cast yields null for a row that is not a building, which leaves the decorations to the
    // other branch. Of those, only the kind that produces stars sends up an icon.
    if (const auto row = record.BaseData.As<BuildingTableData>()) {
        Fly({row->ProductItem.ItemType, row->ProductItem.Idx, row->GetUserProductCnt(record)}, building, Right);
        if (row->ProductExp > 0)
            Fly({GoodsType::UserExp, row->ProductExp}, building, Left);
    } else if (record.DecoKind() == DecoKind::DevPointProduction) {
        if (const float stars = record.BaseData.As<DecoTableData>()->DecoValue; stars > 0)
            Fly({GoodsType::DevExp, ToInt(stars)}, building, Straight);
    }
}

// MakeGetItem may give no icon; the gain is then simply not shown, as these icons are display
// only.
void WorldUIManager::Fly(const ItemData& gain, Building& building, float dir, bool isDevUp) {
    if (UIGetItem* icon = MakeGetItem()) {
        icon->Init(gain, isDevUp);
        icon->MoveAni(building, dir);
    }
}

void WorldUIManager::AddLuckySpinTicket(Building& building) {
    UIGetItem* ticket = MakeGetItem();
    if (!ticket)
        return;
    ticket->GetNode().SetParent(*UiRectTr);
    // The tap handler and the reply handler both hold a plain reference to the building and may
    // run much later, so each is wrapped by the building before it is handed over.
    ticket->LuckySpinItemInit({GoodsType::LuckySpinTicket, 1}, building.WhileAlive([this, ticket, &building] {
        // Taken off the list before it is released, so uiGetItem never keeps a pointer to a
        // released icon. The request follows, so the ticket is gone before the reply comes.
        std::erase(building.uiGetItem, ticket);
        ReleaseGetItem(ticket);
        NetManager::Instance().GetLuckSpin(*building.BuildingData, building.KeepAlive([&building](const Json& reply) {
            building.RecvLucSpinServerData(reply);
        }));
    }));
    ticket->MoveAni(building, TicketSide);
    // Listed so that PlayGetItem can count it; without this entry each further production would
    // add another ticket.
    building.uiGetItem.emplace_back(ticket);
}

} // namespace game
