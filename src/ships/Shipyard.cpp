/*
 * Places the shipyard beside the land, keeps a notice bound to it and answers taps on it. SetData
 * has to run for the position, touch outline and notice point to fit the land, while ShipManager
 * calls UpdateActiveState again after docked ships arrive.
 */
#include "ships/Shipyard.h"

#include "core/Define.h"
#include "data/UserDataManager.h"
#include "ships/ShipManager.h"
#include "ships/UIShipyardNotice.h"
#include "ships/screens/UIShip.h"
#include "ships/screens/UIShipContentManagement.h"
#include "story/StoryManager.h"
#include "town/GridManager.h"
#include "town/WorldUIManager.h"

namespace game {

REGISTER_COMPONENT(Shipyard);

void Shipyard::SetData() {
    SpriteMain->SortingOrder = 10;
    const auto& grid = GridManager::Instance();
    const float w = static_cast<float>(grid.CellWidth);
    const float h = static_cast<float>(grid.CellHeight);
    // A land of 16 by 16 cells gives exactly (480, -250). Each further column shifts x by half a
    // cell width, and each further row shifts y by half a cell height the other way.
    const Vec2 position =
        Vec2(480, -250) + Vec2(Define::CellSize.x * 0.5f * (w - 16), Define::CellSize.y * 0.5f * (16 - h));
    GetNode().SetLocalPosition(Vec3(position, 0));
    PolygonCollider2D->SetFromSprite(SpriteMain->GetSprite());
    const SpritePtr& sprite = SpriteMain->GetSprite();
    // Read from the world position, so it must follow the move above; the point is half the
    // sprite's height over the node.
    NotiPos = GetNode().Position() + Vec3(0, sprite ? sprite->Size.y * 0.5f : 0, 0);
    UpdateActiveState();
}

void Shipyard::UpdateActiveState() {
    if (!uiShipyardNotice)
        uiShipyardNotice = WorldUIManager::Instance().MakeShipyarNotice();
    if (uiShipyardNotice)
        uiShipyardNotice->SetNotice(this);
}

void Shipyard::set_IconScale(Vec3 scale) {
    if (uiShipyardNotice)
        uiShipyardNotice->GetNode().SetLocalScale(scale);
}

void Shipyard::OnClickAction() {
    if (!UserDataManager::Instance().UserMode ||
        !StoryManager::instance().Chk_QuestClear(StoryManager::HarbourTutorial))
        return;
    const ShipDataPtr building = ShipManager::Instance().GetBuildShipData();
    // A build still running opens the shop too; only a finished one leads to Management.
    if (!building || !building->TimeKindComplete())
        UIShip::OpenOn(ShipTab::Shop);
    else if (UIShip* screen = UIShip::OpenOn(ShipTab::Management))
        screen->GetPage<UIShipContentManagement>(ShipTab::Management).RefreshBuildShipInfo();
}

} // namespace game
