/*
 * Builds the square grid of the selected land from the size in the player's data, then fits the
 * scenery, the grid lines and the camera to it. RefreshLand keeps that order because the scenery
 * reads the new cells. The cells lie in one vector ordered by key, which the lookups and the
 * marking of footprints rely on. A rebuild clears that vector, so Cell pointers taken earlier no
 * longer hold and footprints have to be marked again.
 */
#include "town/GridManager.h"

#include "base/Log.h"
#include "core/Define.h"
#include "core/Main.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/LandTableData.h"
#include "ships/ShipManager.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/PathManager.h"
#include "town/scenery/BackgroundDrift.h"
#include "town/scenery/LandScenery.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

REGISTER_COMPONENT(GridManager);

namespace {

/// The sea grows with the land, so that there is always open water around it.
float SeaScale(Vec3 landCentre) {
    // The scale stays at 1 up to a centre x of about 457 and at 2.5 from about 1143; in between,
    // 640 gives 640 * 0.7 / 320 = 1.4.
    return std::clamp(landCentre.x * 0.7f / 320, 1.0f, 2.5f);
}

bool CanExpand(LandKind land) {
    auto& user = UserDataManager::Instance();
    const std::int64_t size = user.GetUserLand(land)->Cnt;
    const std::int64_t devLevel = user.GetUserGoods(GoodsType::DevLevel)->Cnt;
    const auto rows = TableDataManager::Instance().GetBuildingBaseDataList(ItemType::Lands);
    return std::ranges::any_of(rows, [&](const RowPtr<BuildingBaseData>& row) {
        // A larger size counts only once DevLevel has reached its OpenDevLevel, and one such row
        // is enough.
        return row->LandKind == land && row->Width > size && row.As<LandTableData>()->OpenDevLevel <= devLevel;
    });
}

} // namespace

void GridManager::Init() {
    Singleton::Init();
    // The last player may have signed out on a land that this one does not have, and could not leave.
    if (UserDataManager::Instance().GetUserLand(SelectLandKind)->Cnt == 0)
        SelectLandKind = LandKind::Tessara;
    RefreshLand();
}

void GridManager::RefreshLand() {
    const std::int64_t size = UserDataManager::Instance().GetUserLand(SelectLandKind)->Cnt;
    if (size > LandSizeMax)
        return Log::Error(Format("A land of size {0} is refused: the largest is {1}", size, LandSizeMax));
    // Less than one zone would round down to a grid without cells, so the previous land stays as
    // it is.
    if (size < Define::CellsPerZone)
        return;

    InitCell(static_cast<int>(size));
    if (BackgroundTr)
        RefreshScenery();
    RefreshGridRender();
    CameraManager::Instance().Init();
}

void GridManager::RefreshLandKind(LandKind landKind) {
    SelectLandKind = landKind;
    RefreshLand();
    ShipManager::Instance().RefreshPort();
    ShipManager::Instance().RefreshShip();
    BuildingManager::Instance().Init();
}

void GridManager::InitCell(int size) {
    // Only whole zones are kept: if a zone were 4 cells wide, a size of 10 would give 8.
    CellWidth = CellHeight = size - size % Define::CellsPerZone;
    cells_.clear();
    for (int x = 0; x < CellWidth; ++x) {
        // Filling y within x makes the key equal to the index in the vector: at width 8, cell (2,
        // 3) has key 3 + 2 * 8 = 19.
        for (int y = 0; y < CellHeight; ++y)
            cells_.emplace_back(y + x * CellWidth, CellLocation(x, y));
    }
}

void GridManager::RefreshScenery() {
    const int zones = CellWidth / Define::CellsPerZone;
    cellGridRender->Init(CellWidth, CellHeight, Define::CellSize);
    zoneGridRender->Init(zones, zones, Define::ZoneSize);
    GetNode().GetInChildren<LandScenery>()->Rebuild(SelectLandKind, CellWidth);

    // RefreshLand has ensured at least one zone, so this cell exists. With an even width its left
    // corner is the exact middle of the diamond, at y = 0.
    const Vec3 centre = GetCell(CellWidth / 2, CellHeight / 2)->Position();
    const float scale = SeaScale(centre);
    BackgroundTr->SetActive(true);
    BackgroundTr->SetLocalPosition(Vec2(centre));
    BackgroundSprite->GetNode().SetLocalScale(scale);
    const SpritePtr& sea = BackgroundSprite->GetSprite();
    const float seaHalfWidth = sea ? scale * sea->Size.x / 2 : 0;
    BackgroundTr->Get<BackgroundDrift>()->Fit(seaHalfWidth, CellHeight * Define::CellHalfSize.y);
}

void GridManager::RefreshGridRender() {
    for (GridMeshRender* lines : {zoneGridRender.Get(), cellGridRender.Get()}) {
        if (lines)
            lines->GetNode().SetActive(Main::Instance().State == MainState::Build);
    }
}

Cell* GridManager::GetCell(int x, int y) {
    return x >= 0 && y >= 0 && x < CellWidth && y < CellHeight ? GetCell(y + x * CellWidth) : nullptr;
}

Cell* GridManager::GetCell(int key) {
    return key >= 0 && key < std::ssize(cells_) ? &cells_[key] : nullptr;
}

Cell* GridManager::GetCellByLocation(const CellLocation& location, bool isCorrection) {
    // An empty grid would give clamp an upper bound of -1, below its lower bound, which is
    // undefined.
    if (!isCorrection || cells_.empty())
        return GetCell(location.x, location.y);
    return GetCell(std::clamp(location.x, 0, CellWidth - 1), std::clamp(location.y, 0, CellHeight - 1));
}

void GridManager::UpdateCellState(const Cell* start, int width, int height, CellState state) {
    if (!start)
        return;
    const CellLocation& from = start->CellLocation;
    // Clips the footprint at the border without adding a large width to a coordinate: on a grid of
    // 8, start 6 and width 4 end at 6 + min(4, 2) = 8.
    const int endX = from.x + std::min(width, CellWidth - from.x);
    const int endY = from.y + std::min(height, CellHeight - from.y);
    for (int x = from.x; x < endX; ++x) {
        for (int y = from.y; y < endY; ++y)
            GetCell(x, y)->SetState(state, start);
    }
}

Vec3 GridManager::GetGridVector(int x, int y, float sizeX, float sizeY) {
    const Vec2 at(x, y);
    return {(at.x + at.y) * sizeX / 2, (at.y - at.x) * sizeY / 2, 0};
}

int GridManager::GetSortingOrder(int xPos, int yPos) const {
    // Nearer means lower on the screen, where x - y is greater: on a grid of 8, (3, 2) gets 72 and
    // (2, 3) behind it 56. Summing as double keeps coordinates far outside the grid from
    // overflowing an int.
    return ToInt(CellWidth * (static_cast<double>(xPos) + CellHeight - yPos));
}

Cell* GridManager::FindCreateBuildCell(int xPos, int yPos, int width, int height) {
    return PathManager::Instance().FindNearestPlace({xPos, yPos}, width, height, PathManager::Tie::SmallerX);
}

void GridManager::OpenLackLand(PopupResultDel onResult) {
    const bool canExpand = CanExpand(SelectLandKind);
    std::string message = TextData::GetText(TextCategory::Market, 25);
    if (canExpand)
        message = Format(TextData::Formats[11], message, TextData::GetText(TextCategory::Market, 26));
    PopupManager::Instance().Open<PopupNormal>(
        PopupData(canExpand ? PopupType::Two : PopupType::One, message, std::move(onResult)));
}

} // namespace game
