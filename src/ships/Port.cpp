/*
 * Draws one dock of the harbour: picture, collider, place and pier. SetPortData runs its steps in
 * a fixed order, because the pier needs portSlot from RefreshSpriteRenderer and the sorting order
 * from RefreshPosition. Pier pieces are kept by handle and reused; those not needed are hidden.
 */
#include "ships/Port.h"

#include "core/Define.h"
#include "core/ResourceManager.h"
#include "data/UserData.h"
#include "data/UserDataManager.h"
#include "town/GridManager.h"

namespace game {
namespace {

constexpr int BerthsPerDock = 5;

/// The docks of the town on show: the player's, or the host's on a visit.
std::int64_t DocksOnShow() {
    auto& user = UserDataManager::Instance();
    UserData* host = user.UserMode ? nullptr : user.OtherUserData.get();
    // A visit without host data falls back to the player's own count.
    return (host ? host->GetUserGoods(GoodsType::PortOpenSlot) : user.GetUserGoods(GoodsType::PortOpenSlot))->Cnt;
}

SpritePtr BuildSprite(std::string_view name) {
    return ResourceManager::Instance().GetSprite(AtlasName::Build, name);
}

} // namespace

REGISTER_COMPONENT(Port);

void Port::SetPortData(int portIdx) {
    PortIdx = portIdx;
    RefreshSpriteRenderer();
    RefreshPosition();
    RefreshOtherObj();
    GetNode().SetActive(true);
}

void Port::RefreshSpriteRenderer() {
    // With 7 berths open, dock 0 has 7, cut to 5, and dock 1 has 7 - 5 = 2. With 3 open, dock 1
    // would have -2 and is raised to 1.
    portSlot = static_cast<int>(std::clamp<std::int64_t>(DocksOnShow() - PortIdx * BerthsPerDock, 1, BerthsPerDock));
    const SpritePtr sprite = BuildSprite(portSlot < BerthsPerDock ? "B1_1" : "B2_1");
    SpriteRenderer->SetSprite(sprite);
    PolygonCollider2D->SetFromSprite(sprite);
}

void Port::RefreshPosition() {
    const ItemDataPtr land = UserDataManager::Instance().GetUserLand(GridManager::Instance().SelectLandKind);
    const auto places = Define::TileSizePortDataDic.find(static_cast<int>(land->Cnt));
    if (places == Define::TileSizePortDataDic.end())
        return;
    const Define::DockPlace& place = places->second.at(PortIdx);
    GetNode().SetPosition(Vec3(place.Position, 0));
    GetNode().SetLocalScale(Vec3(place.ScaleX, 1, 1));
    SpriteRenderer->SortingOrder = place.SortingOrder;
}

void Port::RefreshOtherObj() {
    const Vec2 start = portSlot <= 4 ? Vec2(71, -48) : Vec2(78, -55);
    for (engine::SpriteRenderer* piece : dockyardSpriteRendererList) {
        if (piece)
            piece->GetNode().SetActive(false);
    }
    // Integer division rounds odd counts up: 1 or 2 berths give 3 pieces, 3 or 4 give 6, and 5
    // gives 9.
    const int count = 3 * ((portSlot + 1) / 2);
    const SpritePtr sprite = BuildSprite(portSlot < BerthsPerDock ? "B1_2" : "B2_2");
    Node& dock = SpriteRenderer->GetNode();
    for (int d = 0; d < count; ++d) {
        if (d >= std::ssize(dockyardSpriteRendererList) || !dockyardSpriteRendererList[d]) {
            Node& node = dock.CreateChild(Format("Pier{0}", d));
            auto& renderer = node.Add<engine::SpriteRenderer>();
            renderer.SortingOrder = SpriteRenderer->SortingOrder + d + 1;
            if (d < std::ssize(dockyardSpriteRendererList))
                dockyardSpriteRendererList[d] = &renderer;
            else
                dockyardSpriteRendererList.emplace_back(&renderer);
        }
        engine::SpriteRenderer& piece = *dockyardSpriteRendererList[d];
        // Set again for reused pieces, as the dock's own order may have changed since they were
        // made.
        piece.SortingOrder = SpriteRenderer->SortingOrder + d + 1;
        piece.SetSprite(sprite);
        // Each piece lies 37 right and 18 down from the last: the third, from (71, -48), is at
        // (145, -84).
        piece.GetNode().SetLocalPosition(
            Vec3(start.x + 37.0f * static_cast<float>(d), start.y - 18.0f * static_cast<float>(d), 0));
        piece.GetNode().SetActive(true);
    }
}

} // namespace game
