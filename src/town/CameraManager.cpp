/*
 * Fits the town camera to the land on show and the battle camera to the window, and switches
 * between the two. Init sets the town's zoom, pan limits and position; later zoom changes arrive
 * in OnZoomSet, which stores them for the current land and rescales overlays and icons. The battle
 * camera is fitted anew when a battle begins, and LateUpdate repeats that when the window's size
 * changes during it.
 */
#include "town/CameraManager.h"

#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/Util.h"
#include "data/UserDataManager.h"
#include "engine/canvas/EventSystem.h"
#include "engine/host/Screen.h"
#include "engine/prefs/Preferences.h"
#include "story/StoryManager.h"
#include "town/GridManager.h"
#include "town/WorldUIManager.h"
#include "voyage/BattleManager.h"

namespace game {
namespace {

constexpr std::int64_t WidestZoomBase = 140;
constexpr std::int64_t WidestZoomPerCell = 12;
constexpr float DefaultZoomBase = 80;
constexpr float DefaultZoomShare = 0.6f;
/// The overlay layer is scaled by the sine of this over the zoom. With the icon scale, which grows with the zoom, that
/// keeps a notice at nearly one size on the screen.
constexpr float OverlayZoom = 180;
/// The battle camera always shows the whole width of the field, with both fleets' panels; a squarer window sees more
/// sea above and below, as far as the battle's water reaches.
constexpr float BattleViewWidth = 1728;
constexpr float BattleWaterHeight = 1500;
constexpr float BattleCameraDepth = -1000;

std::string ZoomKey() {
    // Each land keeps its own zoom; any land other than Tessara uses the second key.
    const bool isTessara = GridManager::Instance().SelectLandKind == LandKind::Tessara;
    return Util::GetSaveKey(isTessara ? JsonKey::CameraZoomSizeTessaraKey : JsonKey::CameraZoomSizeLidoKey);
}

/// The battle camera's half-height that shows the whole battle in a window of that size.
float BattleFit(Vec2 screen) {
    // In a 1920 by 1080 window this is 1728 * 1080 / 1920 / 2 = 486; it never exceeds 1500 / 2 =
    // 750.
    return std::min(BattleViewWidth * screen.y / screen.x, BattleWaterHeight) / 2;
}

} // namespace

REGISTER_COMPONENT(CameraManager);

void CameraManager::OnCreate() {
    if (!TouchCamera)
        return;
    TouchCamera->OnZoomSet.Add(this, [this](float before, float zoom) { OnZoomSet(before, zoom); });
    TouchCamera->IsFrozen = [] { return StoryManager::instance().isPlay(); };
    TouchCamera->IsCovered = [](Vec2 point) {
        return WorldUIManager::Instance().IsInFront(EventSystem::Raycast(point));
    };
}

void CameraManager::Init() {
    Singleton::Init();
    if (TouchCamera)
        FitMainCamera();
    if (BattleCamera)
        FitBattleCamera();
}

void CameraManager::FitMainCamera() {
    GridManager& grid = GridManager::Instance();
    const std::int64_t landSize = UserDataManager::Instance().GetUserLand(grid.SelectLandKind)->Cnt;
    // With a Cnt of 20 the widest zoom is 12 * 20 + 140 = 380. It has to be set first, as
    // get_CameraZoomSize builds its default on it: 80 + 0.6 * 380 = 308.
    TouchCamera->CamZoomMax = WidestZoomPerCell * static_cast<float>(landSize) + WidestZoomBase;
    TouchCamera->SetCamZoom(get_CameraZoomSize());
    if (const Cell* centre = grid.GetCell(grid.CellWidth / 2, grid.CellHeight / 2)) {
        FitPanLimits();
        MoveMainCamera(centre->Position());
    }
}

void CameraManager::FitPanLimits() {
    const GridManager& grid = GridManager::Instance();
    const SpriteRenderer* sea = grid.BackgroundSprite;
    if (!sea || !sea->GetSprite())
        return;
    const float middle = grid.BackgroundTr->LocalPosition().x;
    const float half = sea->GetNode().LocalToWorld().A * sea->GetSprite()->Size.x / 2;
    const float top = grid.BackGroundRectPosYTr->Position().y;
    // Left and right lie around the background's middle, bottom and top around 0: a middle of 50,
    // a half of 1000 and a top of 800 give x from -950 to 1050 and y from -800 to 800.
    TouchCamera->BoundaryMin = {middle - half, -top};
    TouchCamera->BoundaryMax = {middle + half, top};
}

float CameraManager::BattlePixelsPerUnit() {
    // At least 1 by 1, so that BattleFit does not divide by a zero width.
    const Vec2 screen = glm::max(Screen::Get().Size(), Vec2(1));
    return screen.y / (2 * BattleFit(screen));
}

void CameraManager::FitBattleCamera() {
    const Vec2 screen = glm::max(Screen::Get().Size(), Vec2(1));
    battleScreen_ = screen;
    // The second value is a floor: a battle begun at 486 keeps 486 even if the window is later
    // resized to 2400 by 1000, which alone would give 360.
    BattleCamera->OrthographicSize = std::max(BattleFit(screen), fleetHalfHeight_);
}

void CameraManager::LateUpdate() {
    if (BattleCamera && BattleCamera->GetNode().ActiveSelf() && Screen::Get().Size() != battleScreen_)
        FitBattleCamera();
}

float CameraManager::get_CameraZoomSize() const {
    const float widest = TouchCamera ? TouchCamera->CamZoomMax : 0;
    return Preferences::Get().GetFloat(ZoomKey(), DefaultZoomBase + DefaultZoomShare * widest);
}

void CameraManager::save_CameraZoomSize(float value) {
    Preferences::Get().SetFloat(ZoomKey(), value);
}

void CameraManager::OnZoomSet(float before, float zoom) {
    // A zoom set while visiting is not stored, so the player's own setting for that land survives
    // the visit.
    if (zoom != before && UserDataManager::Instance().UserMode)
        save_CameraZoomSize(zoom);
    // The angle is in radians: a zoom of 180 gives sin(1), about 0.84, and one of 360 gives
    // sin(0.5), about 0.48.
    WorldUIManager::Instance().GetNode().SetLocalScale(std::sin(OverlayZoom / zoom));
    Main::Instance().reset_IconScale(zoom);
}

void CameraManager::MoveMainCamera(Vec3 movePos) {
    if (!TouchCamera)
        return;
    MainCamera->GetNode().SetPosition(Vec2(movePos));
    TouchCamera->ResetMotion();
}

Vec3 CameraManager::GetCameraCenterPos() const {
    return MainCamera ? MainCamera->GetNode().LocalPosition() : Vec3(0);
}

std::vector<Handle<PolygonCollider>> CameraManager::GetRaycastHit2Ds(Vec2 worldPoint) {
    return PolygonCollider::At(worldPoint);
}

void CameraManager::SetCameraMode(MainState mainState) {
    if (!MainCamera || !BattleCamera)
        return;
    const bool isBattle = mainState == MainState::Battle;
    MainCamera->GetNode().SetActive(!isBattle);
    BattleCamera->GetNode().SetActive(isBattle);
    if (isBattle) {
        // Cleared so that the floor of an earlier battle does not affect this fit, whose result
        // then becomes the floor for the new one.
        fleetHalfHeight_ = 0;
        FitBattleCamera();
        fleetHalfHeight_ = BattleCamera->OrthographicSize;
        const Vec2 scene = BattleManager::Instance().GetNode().Position();
        BattleCamera->GetNode().SetPosition(Vec3(scene, BattleCameraDepth));
    }
}

} // namespace game
